/*
 * Plays a view's intro and outro through its UIScreenTransition and supplies the timed waits
 * around them. Awake settles which transition is used; Show and Hide then hand back its animation
 * task, or a finished task when there is none, so callers can await either case alike.
 */
#include "pellucor/main/ui/transition/base_transition_view.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/core/log_console.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

void BaseTransitionView::Awake() {
  BaseOverlayUIView::Awake();
  transition = corbelin::ReaimAtCopy(transition, GetGameObject());
  // Fallback only: a transition set on the template wins over one found on the view's own object.
  if (!transition) transition = GetGameObject().GetComponent<corbelin::UIScreenTransition>();
  if (!transition) {
    platform::LogConsole::Instance().Warning("The transition view " + ViewName() +
                                             " has no UIScreenTransition: it shows and hides without animation");
  }
}

platform::Task<> BaseTransitionView::Show() {
  corbelin::UIScreenTransition* screenTransition = transition.Get();
  return screenTransition ? screenTransition->PlayIntroAnim() : platform::Task<>::Completed();
}

platform::Task<> BaseTransitionView::Hide() {
  corbelin::UIScreenTransition* screenTransition = transition.Get();
  return screenTransition ? screenTransition->PlayOutroAnim() : platform::Task<>::Completed();
}

platform::Task<> BaseTransitionView::WaitToShowCompleted() {
  // With the default 0.25, a show lasts the intro plus a quarter second.
  co_await platform::Delay(delayShowCompletedTransition, platform::TimeKind::Unscaled);
}

platform::Task<> BaseTransitionView::WaitToHide() {
  co_await platform::Delay(delayHideTransition, platform::TimeKind::Unscaled);
}

}  // namespace pellucor
