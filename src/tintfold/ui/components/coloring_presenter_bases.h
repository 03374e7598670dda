#pragma once
// The bases of the coloring scene's screen and popup presenters, in one
// place: the screen flow's presenters, view form (signal bus) and
// view-and-model form (signal bus, log service).

#include "corbelin/screenflow/mvp/base_popup_presenter.h"
#include "corbelin/screenflow/mvp/base_screen_presenter.h"

namespace tintfold {

template <class TView, class TModel = void>
using ColoringScreenPresenter = corbelin::BaseScreenPresenter<TView, TModel>;

template <class TView, class TModel = void>
using ColoringPopupPresenter = corbelin::BasePopupPresenter<TView, TModel>;

}  // namespace tintfold
