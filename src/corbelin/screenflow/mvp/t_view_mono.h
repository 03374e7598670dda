#pragma once
// The base of list-item, grid-cell and small widget views: a plain UI
// component that is a view, without visibility or transition logic.

#include "corbelin/screenflow/mvp/ui_view.h"
#include "platform/scene/game_object.h"

namespace corbelin {

class TViewMono : public platform::Cloneable<TViewMono>, public IUIView {
 public:
  TViewMono() = default;
  TViewMono(const TViewMono&) = default;
};

}  // namespace corbelin
