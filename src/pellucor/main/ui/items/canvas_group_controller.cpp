/*
 * Switches a canvas group's input and fades its alpha. Enable and Disable set the input first and
 * then go through FadeTo, which sets the alpha directly or starts ChangeAlpha without waiting for
 * it.
 */
#include "pellucor/main/ui/items/canvas_group_controller.h"

#include <cmath>

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/core/float_epsilon.h"
#include "platform/tweens/tween_shortcuts.h"

namespace pellucor {

CanvasGroupController::CanvasGroupController(const CanvasGroupController& other)
    : Cloneable(other), canvasGroup(other.canvasGroup), copiedFrom_(&other.GetGameObject()) {}

void CanvasGroupController::Awake() {
  canvasGroup = corbelin::ReaimFromSource(canvasGroup, copiedFrom_.Get(), GetGameObject());
  if (!canvasGroup) canvasGroup = GetComponent<platform::CanvasGroup>();
}

void CanvasGroupController::Enable(float duration, bool immediate) {
  // Input is switched outside FadeTo because FadeTo returns early when the alpha is already at its
  // goal.
  SetActiveCanvas(true);
  FadeTo(1.0F, duration, immediate);
}

void CanvasGroupController::Disable(float duration, bool immediate) {
  SetActiveCanvas(false);
  FadeTo(0.0F, duration, immediate);
}

void CanvasGroupController::FadeTo(float alpha, float duration, bool immediate) {
  platform::CanvasGroup* group = canvasGroup.Get();
  if (!group || std::abs(group->Alpha() - alpha) < platform::kFloatEpsilon) return;
  if (immediate) {
    group->SetAlpha(alpha);
  } else {
    // The fade starts from the current alpha, so going from 0.4 to 1 still takes the full
    // duration.
    ChangeAlpha(group->Alpha(), alpha, duration).Forget();
  }
}

platform::Task<float> CanvasGroupController::ChangeAlpha(float startAlpha, float target, float duration) {
  // This local copy lets the code after the wait avoid the controller's members, and shows whether
  // the group still exists; if it has gone, the target is returned.
  const platform::ObjectRef<platform::CanvasGroup> group = canvasGroup;
  if (!group) co_return target;
  group->SetAlpha(startAlpha);
  platform::Tween fade = platform::TweenFade(*group, target, duration).SetEase(platform::Ease::Linear);
  co_await fade.AwaitEnd();
  co_return group ? group->Alpha() : target;
}

void CanvasGroupController::SetActiveCanvas(bool isActive) {
  if (platform::CanvasGroup* group = canvasGroup.Get()) {
    group->SetInteractable(isActive);
    group->SetBlocksRaycasts(isActive);
  }
}

}  // namespace pellucor
