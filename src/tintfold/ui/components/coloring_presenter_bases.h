#pragma once
// The bases of the coloring scene's screen and popup presenters, in one
// place: the template's presenters (every button of the view gets the
// template's click feedback when the view is ready), view form (signal bus)
// and view-and-model form (signal bus, log service).

#include "halvane/ui/halvane_base_screen_presenter.h"

namespace tintfold {

template <class TView, class TModel = void>
using ColoringScreenPresenter = halvane::HalvaneBaseScreenPresenter<TView, TModel>;

template <class TView, class TModel = void>
using ColoringPopupPresenter = halvane::HalvaneBasePopupPresenter<TView, TModel>;

}  // namespace tintfold
