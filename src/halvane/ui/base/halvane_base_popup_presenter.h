#pragma once
// The template's popup presenter bases: HalvaneBasePopupPresenter<TView> and
// the model form HalvaneBasePopupPresenter<TView, TModel>, with the button
// wiring of HalvaneBaseScreenPresenter over the popup life cycle.

#include <memory>

#include "corbelin/screenflow/mvp/base_popup_presenter.h"
#include "halvane/ui/base/halvane_base_screen_utils.h"

namespace halvane {

template <class TView, class TModel = void>
class HalvaneBasePopupPresenter;

template <class TView>
class HalvaneBasePopupPresenter<TView, void> : public corbelin::BasePopupPresenter<TView> {
 public:
  explicit HalvaneBasePopupPresenter(std::shared_ptr<platform::SignalBus> signalBus)
      : corbelin::BasePopupPresenter<TView>(std::move(signalBus)) {
    HalvaneBaseScreenUtils::Init();
  }

 protected:
  void OnViewReady() override {
    corbelin::BasePopupPresenter<TView>::OnViewReady();
    if (TView* view = this->View()) detail::BindTemplateButtons(*view);
  }
};

// Constructed with the signal bus and the log service.
template <class TView, class TModel>
class HalvaneBasePopupPresenter : public corbelin::detail::ModelPresenter<HalvaneBasePopupPresenter<TView>, TModel> {
 public:
  using corbelin::detail::ModelPresenter<HalvaneBasePopupPresenter<TView>, TModel>::ModelPresenter;
};

}  // namespace halvane
