#pragma once
// The base of transition views: a full-screen curtain whose object also
// carries a UIScreenTransition, played in by Show and out by Hide, with a
// hold after showing and a wait before hiding, both in real time (the game's
// time scale does not stretch them). Subclasses derive through
// platform::Cloneable<Derived, BaseTransitionView>.

#include "corbelin/screenflow/mvp/ui_screen_transition.h"
#include "pellucor/main/ui/overlay/base_overlay_ui_view.h"
#include "platform/scene/object.h"

namespace pellucor {

class BaseTransitionView : public platform::Cloneable<BaseTransitionView, BaseOverlayUIView>,
                           public ITransitionView {
 public:
  BaseTransitionView() = default;
  // A copy keeps the settings; the transition is re-aimed at the copy's own
  // when it wakes.
  BaseTransitionView(const BaseTransitionView& other) = default;

  // The intro of the transition; completes at once without one.
  platform::Task<> Show() override;
  // The outro of the transition; completes at once without one.
  platform::Task<> Hide() override;
  platform::Task<> WaitToShowCompleted() override;
  platform::Task<> WaitToHide() override;

  float delayHideTransition = 0.25F;
  float delayShowCompletedTransition = 0.25F;
  // When left empty, the transition on the view's own object.
  platform::ObjectRef<corbelin::UIScreenTransition> transition;

 protected:
  void Awake() override;
};

}  // namespace pellucor
