#pragma once
// The template's screen presenter bases, from which every template and game
// screen presenter derives: HalvaneBaseScreenPresenter<TView> and the model
// form HalvaneBaseScreenPresenter<TView, TModel>. They add one behaviour to
// the screen-flow bases: when the view is ready, every button on an active
// object of it plays the click sound and tracks a ButtonClick when clicked
// (HalvaneBaseScreenUtils). A subclass that overrides OnViewReady calls
// this one, or its buttons stay silent and untracked; buttons made later
// are not wired.

#include <memory>

#include "corbelin/screenflow/mvp/base_screen_presenter.h"
#include "halvane/ui/base/halvane_base_screen_utils.h"

namespace halvane {

template <class TView, class TModel = void>
class HalvaneBaseScreenPresenter;

template <class TView>
class HalvaneBaseScreenPresenter<TView, void> : public corbelin::BaseScreenPresenter<TView> {
 public:
  explicit HalvaneBaseScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus)
      : corbelin::BaseScreenPresenter<TView>(std::move(signalBus)) {
    HalvaneBaseScreenUtils::Init();
  }

 protected:
  void OnViewReady() override {
    corbelin::BaseScreenPresenter<TView>::OnViewReady();
    if (TView* view = this->View()) detail::BindTemplateButtons(*view);
  }
};

// Constructed with the signal bus and the log service.
template <class TView, class TModel>
class HalvaneBaseScreenPresenter
    : public corbelin::detail::ModelPresenter<HalvaneBaseScreenPresenter<TView>, TModel> {
 public:
  using corbelin::detail::ModelPresenter<HalvaneBaseScreenPresenter<TView>, TModel>::ModelPresenter;
};

}  // namespace halvane
