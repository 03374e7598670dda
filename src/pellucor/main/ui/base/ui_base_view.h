#pragma once
// The base view of the game's screens and popups. Opening and closing also
// show and hide its delayed-appear parts (UIDelayAppear), collected when the
// view is first created from its active objects. Subclasses derive through
// platform::Cloneable<Derived, UIBaseView> and call UIBaseView's
// AwakeEngineEvent from their own.

#include <vector>

#include "corbelin/screenflow/mvp/base_view.h"
#include "pellucor/main/ui/base/ui_delay_appear.h"

namespace pellucor {

class UIBaseView : public platform::Cloneable<UIBaseView, corbelin::BaseView> {
 public:
  UIBaseView() = default;
  UIBaseView(const UIBaseView&) = default;

  // The base open (visible, intro, open event), then Show on every
  // delayed-appear part, in order, without waiting for them.
  platform::Task<> Open() override;
  // The base close (outro, hidden, close event), then Hide on every part.
  platform::Task<> Close() override;

  // Whether the view's root canvas group takes pointer input: false while a
  // screen runs a step of its own, true to accept touches again. Opening and
  // closing the view set it again.
  void BlockRaycast(bool isBlock);

  std::vector<platform::ObjectRef<UIDelayAppear>> uiDelayAppears;

 protected:
  void AwakeEngineEvent() override;
};

}  // namespace pellucor
