#include "platform/ui/canvas_group.h"

#include <algorithm>

namespace platform {
namespace {

// Calls visit(group) for each enabled group from `object` upwards, stopping
// after a group that ignores its parents; visit returns false to stop early.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    bool stop = false;
    for (CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
      if (!group->Enabled()) continue;
      if (!visit(*group)) return;
      if (group->IgnoreParentGroups()) stop = true;
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0F, 1.0F); }

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1.0F;
  ForEachGroup(object, [&](const CanvasGroup& group) {
    alpha *= group.Alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
  bool result = true;
  ForEachGroup(object, [&](const CanvasGroup& group) {
    result = group.Interactable();
    return result;
  });
  return result;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
  bool result = true;
  ForEachGroup(object, [&](const CanvasGroup& group) {
    result = group.BlocksRaycasts();
    return result;
  });
  return result;
}

}  // namespace platform
