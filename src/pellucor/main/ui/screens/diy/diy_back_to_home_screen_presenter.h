#pragma once
// The base of the three DIY screens: a back button that asks "Quit" first
// and, when confirmed, closes the screen and leaves the DIY mode (the game
// goes home). A screen with coins earned but not collected yet pays them
// before it closes (BeforeLeave).

#include <functional>
#include <memory>

#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/ui/base/pellucor_base_screen_presenter.h"
#include "pellucor/main/ui/base/pellucor_base_screen_view.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"

namespace pellucor {

class EndState;

class DIYBackToHomeScreenView : public platform::Cloneable<DIYBackToHomeScreenView, PellucorBaseScreenView> {
 public:
  DIYBackToHomeScreenView() = default;
  DIYBackToHomeScreenView(const DIYBackToHomeScreenView&) = default;

  platform::ObjectRef<platform::Button> backBtn;
  platform::Button* BackBtn() const { return backBtn.Get(); }

 protected:
  void AwakeEngineEvent() override;
};

namespace detail {
// Fires ChangeDIYStateSignal(EndState).
void FireDIYEnd(platform::SignalBus& bus);
}  // namespace detail

template <class TView>
class DIYBackToHomeScreenPresenter : public PellucorBaseScreenPresenter<TView> {
  using Base = PellucorBaseScreenPresenter<TView>;

 public:
  using Base::Base;

  // Opens the quit confirmation (not awaited by the click).
  void OnClickBack() { QuitFlow().Forget(); }

 protected:
  void OnViewReady() override {
    Base::OnViewReady();
    TView* view = this->View();
    if (!view) return;
    if (platform::Button* back = view->BackBtn()) backClicked_ = back->OnClick().Subscribe([this] { OnClickBack(); });
  }

  // What the screen settles before the player leaves; nothing by default.
  virtual platform::Task<> BeforeLeave() { return platform::Task<>::Completed(); }

 private:
  platform::Task<> QuitFlow() {
    const std::shared_ptr<corbelin::IScreenPresenter> keep = this->shared_from_this();
    std::function<void()> onOk = [this] { OnQuitConfirmed().Forget(); };
    std::function<void()> onCancel = [this] { CloseQuitPopup(); };
    platform::Task<std::shared_ptr<NotificationPopupPresenter>> shown =
        this->Provider()->ShowNotify(std::string(NotifyId::Quit), true, std::move(onOk), std::move(onCancel));
    const std::shared_ptr<NotificationPopupPresenter> popup = co_await shown;
    quitPopup_ = popup;
  }
  void CloseQuitPopup() {
    if (const std::shared_ptr<NotificationPopupPresenter> popup = quitPopup_.lock()) popup->CloseView();
  }
  platform::Task<> OnQuitConfirmed() {
    const std::shared_ptr<corbelin::IScreenPresenter> keep = this->shared_from_this();
    CloseQuitPopup();
    co_await BeforeLeave();
    co_await this->CloseViewAsync();
    detail::FireDIYEnd(this->SignalBus());
  }

  platform::Subscription backClicked_;
  std::weak_ptr<NotificationPopupPresenter> quitPopup_;
};

}  // namespace pellucor
