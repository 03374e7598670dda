#pragma once
// Fades a panel in and out and switches its input with it (the cooking
// screens' panels).

#include "platform/scene/game_object.h"
#include "platform/tasks/task.h"
#include "platform/ui/canvas_group.h"

namespace pellucor {

class CanvasGroupController : public platform::Cloneable<CanvasGroupController, platform::Behaviour> {
 public:
  CanvasGroupController() = default;
  CanvasGroupController(const CanvasGroupController& other);

  // Set in the editor; the group on the same object when left empty.
  platform::ObjectRef<platform::CanvasGroup> canvasGroup;

  // Input on, then alpha 1 at once or over `duration` seconds (nothing to
  // do when it is there already).
  void Enable(float duration, bool immediate);
  // Input off, then alpha 0 the same way.
  void Disable(float duration, bool immediate);
  // Alpha from `startAlpha` to `target` over `duration`, linearly; gives the
  // final alpha.
  platform::Task<float> ChangeAlpha(float startAlpha, float target, float duration);
  // Interactable and raycast-blocking together.
  void SetActiveCanvas(bool isActive);

 protected:
  void Awake() override;

 private:
  void FadeTo(float alpha, float duration, bool immediate);

  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

}  // namespace pellucor
