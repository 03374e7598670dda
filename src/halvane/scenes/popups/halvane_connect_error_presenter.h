#pragma once
// The connection-lost popup. Its reconnect button checks reachability once a
// second (first after 0.9 s) on a worker thread for up to CheckTimeout
// seconds of real time, showing the connecting texts and picture with the
// button disabled meanwhile; it closes once connected, else shows the error
// state again. A game changes the texts and the time-out by overriding them.

#include <atomic>
#include <memory>
#include <string>

#include "corbelin/screenflow/mvp/base_view.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "halvane/services/internet_service.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace halvane {

class HalvaneConnectErrorPopupView : public platform::Cloneable<HalvaneConnectErrorPopupView, corbelin::BaseView> {
 public:
  HalvaneConnectErrorPopupView() = default;
  HalvaneConnectErrorPopupView(const HalvaneConnectErrorPopupView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::Button> Reconnect;
  platform::ObjectRef<platform::Text> Message;
  platform::ObjectRef<platform::Text> ButtonText;
  platform::ObjectRef<platform::Image> ConnectErrorImage;
  platform::ObjectRef<platform::Image> ConnectingImage;

 protected:
  void AwakeEngineEvent() override;
};

// TView: HalvaneConnectErrorPopupView or a view derived from it.
template <class TView = HalvaneConnectErrorPopupView>
class HalvaneConnectErrorPresenterOf : public HalvaneBasePopupPresenter<TView> {
 public:
  HalvaneConnectErrorPresenterOf(std::shared_ptr<platform::SignalBus> signalBus,
                                 std::shared_ptr<corbelin::IScreenManager> screens,
                                 std::shared_ptr<IInternetService> internet)
      : HalvaneBasePopupPresenter<TView>(std::move(signalBus)),
        screenManager(std::move(screens)),
        internetService(std::move(internet)) {}

  virtual double CheckTimeout() const { return 5; }
  virtual std::string ConnectingMessage() const { return "Trying to reconnect...\nPlease wait..."; }
  virtual std::string ConnectErrorMessage() const {
    return "Your connection has been lost!\nCheck your internet connection and try again";
  }
  virtual std::string ReconnectButtonMessage() const { return "Reconnect"; }
  virtual std::string ReconnectingButtonMessage() const { return "Reconnecting"; }
  virtual void OnConnectSuccess() { this->CloseView(); }

  platform::Task<> BindData() override {
    UpdateContent(false);
    return platform::Task<>::Completed();
  }

  void UpdateContent(bool isConnecting);
  void UpdateImage(bool isConnecting);
  // Fire and forget; see the header comment.
  void OnClickReconnect();

  std::shared_ptr<corbelin::IScreenManager> screenManager;
  std::shared_ptr<IInternetService> internetService;

 protected:
  void OnViewReady() override {
    HalvaneBasePopupPresenter<TView>::OnViewReady();
    if (TView* view = this->View()) {
      if (platform::Button* reconnect = view->Reconnect.Get()) {
        reconnectClicked_ = reconnect->OnClick().Subscribe([this] { OnClickReconnect(); });
      }
    }
  }

 private:
  platform::Task<> WaitForConnection();

  platform::Subscription reconnectClicked_;
};

class HalvaneConnectErrorPresenter : public HalvaneConnectErrorPresenterOf<> {
 public:
  static constexpr corbelin::PopupInfo<HalvaneConnectErrorPresenter> kPopupInfo{"HalvaneConnectErrorPopupView", true,
                                                                                false, false};
  using Inject = platform::Inject<platform::SignalBus, corbelin::IScreenManager, IInternetService>;
  using HalvaneConnectErrorPresenterOf::HalvaneConnectErrorPresenterOf;
};

namespace detail {
// Starts one reachability check on a worker thread that writes `connected`.
void CheckReachabilityOnWorker(std::shared_ptr<IInternetService> internetService,
                               std::shared_ptr<std::atomic<bool>> connected);
// Real seconds since the frame loop started.
double RealTimeSinceStartup();
// Waits one frame.
platform::Task<> NextFrame();
}  // namespace detail

template <class TView>
void HalvaneConnectErrorPresenterOf<TView>::UpdateContent(bool isConnecting) {
  TView* view = this->View();
  if (!view) return;
  if (platform::Text* text = view->Message.Get()) text->SetText(isConnecting ? ConnectingMessage() : ConnectErrorMessage());
  if (platform::Text* text = view->ButtonText.Get()) {
    text->SetText(isConnecting ? ReconnectingButtonMessage() : ReconnectButtonMessage());
  }
  if (platform::Button* button = view->Reconnect.Get()) button->SetInteractable(!isConnecting);
  UpdateImage(isConnecting);
}

template <class TView>
void HalvaneConnectErrorPresenterOf<TView>::UpdateImage(bool isConnecting) {
  TView* view = this->View();
  if (!view) return;
  if (platform::Image* image = view->ConnectingImage.Get()) image->GetGameObject().SetActive(isConnecting);
  if (platform::Image* image = view->ConnectErrorImage.Get()) image->GetGameObject().SetActive(!isConnecting);
}

template <class TView>
void HalvaneConnectErrorPresenterOf<TView>::OnClickReconnect() {
  WaitForConnection().Forget();
}

template <class TView>
platform::Task<> HalvaneConnectErrorPresenterOf<TView>::WaitForConnection() {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = this->shared_from_this();
  const double start = detail::RealTimeSinceStartup();
  double lastCheck = start - 0.1;
  UpdateContent(true);
  const auto connected = std::make_shared<std::atomic<bool>>(false);
  const double timeout = CheckTimeout();
  while (!connected->load() && detail::RealTimeSinceStartup() - start <= timeout) {
    const double now = detail::RealTimeSinceStartup();
    if (now - lastCheck >= 1.0) {
      detail::CheckReachabilityOnWorker(internetService, connected);
      lastCheck = now;
    }
    co_await detail::NextFrame();
  }
  if (connected->load()) {
    OnConnectSuccess();
  } else {
    UpdateContent(false);
  }
}

}  // namespace halvane
