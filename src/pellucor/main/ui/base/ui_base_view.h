#pragma once
// The base view of the game's screens and popups. Subclasses derive through
// platform::Cloneable<Derived, UIBaseView>.

#include "corbelin/screenflow/mvp/base_view.h"

namespace pellucor {

class UIBaseView : public platform::Cloneable<UIBaseView, corbelin::BaseView> {
 public:
  UIBaseView() = default;
  UIBaseView(const UIBaseView&) = default;

  // Whether the view's root canvas group takes pointer input: false while a
  // screen runs a step of its own, true to accept touches again. Opening and
  // closing the view set it again.
  void BlockRaycast(bool isBlock);
};

}  // namespace pellucor
