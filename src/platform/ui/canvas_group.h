#pragma once
// A group setting for a UI subtree: alpha, whether its widgets can be used
// (interactable) and whether it catches pointer hits at all (blocksRaycasts).
//
// The effective values of an object combine every enabled group on it and on
// its ancestors (alpha multiplied, the flags and-ed), stopping after a group
// that ignores its parent groups.

#include "platform/scene/game_object.h"

namespace platform {

class CanvasGroup : public Cloneable<CanvasGroup> {
 public:
  float Alpha() const { return alpha_; }
  // Clamped to [0, 1].
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

  // Effective values for `object` (1 / true when no group applies).
  static float EffectiveAlpha(const GameObject& object);
  static bool EffectiveInteractable(const GameObject& object);
  static bool EffectiveBlocksRaycasts(const GameObject& object);

 private:
  float alpha_ = 1.0F;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace platform
