#pragma once
// The template's base presenters, for every template and game screen and
// popup:
//
//   HalvaneBaseScreenPresenter<TView>          (signal bus)
//   HalvaneBaseScreenPresenter<TView, TModel>  (signal bus, log service)
//   HalvaneBasePopupPresenter<TView>           (signal bus)
//   HalvaneBasePopupPresenter<TView, TModel>   (signal bus, log service)
//
// Each adds one behaviour to its screen-flow base: when the view is ready,
// every button on an active object under the view gets the template's click
// feedback (HalvaneBaseScreenUtils: click sound and ButtonClick event). A
// subclass that overrides OnViewReady calls this one first, or its buttons
// stay silent; buttons made later are not wired.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "corbelin/screenflow/mvp/base_popup_presenter.h"
#include "corbelin/screenflow/mvp/base_screen_presenter.h"
#include "halvane/ui/halvane_base_screen_utils.h"
#include "platform/di/type_name.h"

namespace halvane {
namespace detail {

// Wires the click feedback of every active button under `view`, naming the
// screen after the view's class.
template <class TView>
void BindClickFeedback(TView& view) {
  HalvaneBaseScreenUtils::Init();
  std::vector<platform::Button*> buttons = view.GetGameObject().template GetComponentsInChildren<platform::Button>(false);
  HalvaneBaseScreenUtils::Instance()->BindOnClickButton(platform::ShortTypeName(typeid(view)), buttons);
}

template <class Base>
class WithClickFeedback : public Base {
 public:
  template <class... Args>
  explicit WithClickFeedback(Args&&... args) : Base(std::forward<Args>(args)...) {
    HalvaneBaseScreenUtils::Init();
  }

 protected:
  void OnViewReady() override {
    Base::OnViewReady();
    if (auto* view = this->View()) BindClickFeedback(*view);
  }
};

}  // namespace detail

template <class TView, class TModel = void>
class HalvaneBaseScreenPresenter
    : public detail::WithClickFeedback<corbelin::BaseScreenPresenter<TView, TModel>> {
 public:
  HalvaneBaseScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                             std::shared_ptr<corbelin::ILogService> logService)
      : detail::WithClickFeedback<corbelin::BaseScreenPresenter<TView, TModel>>(std::move(signalBus),
                                                                               std::move(logService)) {}
};

template <class TView>
class HalvaneBaseScreenPresenter<TView, void>
    : public detail::WithClickFeedback<corbelin::BaseScreenPresenter<TView>> {
 public:
  explicit HalvaneBaseScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus)
      : detail::WithClickFeedback<corbelin::BaseScreenPresenter<TView>>(std::move(signalBus)) {}
};

template <class TView, class TModel = void>
class HalvaneBasePopupPresenter : public detail::WithClickFeedback<corbelin::BasePopupPresenter<TView, TModel>> {
 public:
  HalvaneBasePopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                            std::shared_ptr<corbelin::ILogService> logService)
      : detail::WithClickFeedback<corbelin::BasePopupPresenter<TView, TModel>>(std::move(signalBus),
                                                                              std::move(logService)) {}
};

template <class TView>
class HalvaneBasePopupPresenter<TView, void> : public detail::WithClickFeedback<corbelin::BasePopupPresenter<TView>> {
 public:
  explicit HalvaneBasePopupPresenter(std::shared_ptr<platform::SignalBus> signalBus)
      : detail::WithClickFeedback<corbelin::BasePopupPresenter<TView>>(std::move(signalBus)) {}
};

}  // namespace halvane
