/*
 * Drives one canvas group through a wait, a fade in and a fade out. Awake settles which group that
 * is; Show and Hide then work on it and do nothing while it is missing. One fade is held in fade_
 * at a time, and starting another first kills it, so two fades never pull at the same alpha.
 */
#include "pellucor/main/ui/base/ui_delay_appear.h"

#include <functional>

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tweens/tween_shortcuts.h"

namespace pellucor {
namespace {

platform::Task<> FadeInAfter(platform::ObjectRef<UIDelayAppear> element, double seconds,
                             platform::CancellationToken destroyed, std::function<void()> fadeIn) {
  // Unscaled time keeps the wait going while game time is slowed or stopped. The check after it
  // holds the callback back if the element went away meanwhile.
  co_await platform::Delay(seconds, platform::TimeKind::Unscaled, destroyed);
  if (element) fadeIn();
}

}  // namespace

// A clone takes the settings but neither the running fade nor the cancellation source, so
// destroying one element leaves the other's wait alone. The source object is noted for Awake.
UIDelayAppear::UIDelayAppear(const UIDelayAppear& other)
    : Cloneable(other),
      canvasGroup(other.canvasGroup),
      delay(other.delay),
      duration(other.duration),
      copiedFrom_(&other.GetGameObject()) {}

void UIDelayAppear::Awake() {
  // Must come before the null check: a group is looked for or added only when none is left after
  // this.
  canvasGroup = corbelin::ReaimFromSource(canvasGroup, copiedFrom_.Get(), GetGameObject());
  if (!canvasGroup) {
    platform::CanvasGroup* own = GetComponent<platform::CanvasGroup>();
    canvasGroup = own ? own : &GetGameObject().AddComponent<platform::CanvasGroup>();
    // Applies to the fallback group alone; one set in the editor keeps its alpha until Show.
    canvasGroup->SetAlpha(0);
  }
}

void UIDelayAppear::OnDestroy() {
  destroyed_.Cancel();
  fade_.Kill();
}

void UIDelayAppear::Show() {
  platform::CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  fade_.Kill();
  group->SetBlocksRaycasts(false);
  group->SetAlpha(0);
  const platform::ObjectRef<UIDelayAppear> self(this);
  FadeInAfter(self, delay, destroyed_.Token(), [self] {
    if (UIDelayAppear* element = self.Get()) element->FadeIn();
  }).Forget();
}

void UIDelayAppear::FadeIn() {
  platform::CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  fade_.Kill();
  group->SetAlpha(0);
  const platform::ObjectRef<platform::CanvasGroup> target(group);
  fade_ = platform::TweenFade(*group, 1.0F, duration).OnComplete([target] {
    if (platform::CanvasGroup* faded = target.Get()) faded->SetBlocksRaycasts(true);
  });
}

void UIDelayAppear::Hide() {
  platform::CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  fade_.Kill();
  // Touches stay caught while the element fades, so nothing under it is hit before it has gone.
  group->SetBlocksRaycasts(true);
  group->SetAlpha(1);
  const platform::ObjectRef<platform::CanvasGroup> target(group);
  fade_ = platform::TweenFade(*group, 0.0F, duration).OnComplete([target] {
    if (platform::CanvasGroup* faded = target.Get()) faded->SetBlocksRaycasts(false);
  });
}

}  // namespace pellucor
