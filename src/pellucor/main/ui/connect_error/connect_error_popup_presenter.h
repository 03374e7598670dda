#pragma once
// The game's connection-lost popup: the template's popup with the game's
// view and its four texts from the string table "Data" ("Please wait",
// "Error", "Load", "Loading"). Each text shows the last completed lookup of
// its own key; a lookup that completes at once shows at the same read.

#include <memory>
#include <string>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/scenes/popups/halvane_connect_error_presenter.h"
#include "pellucor/scenes/localization/localization_system.h"

namespace pellucor {

class ConnectErrorPopupView : public platform::Cloneable<ConnectErrorPopupView, halvane::HalvaneConnectErrorPopupView> {
 public:
  ConnectErrorPopupView() = default;
  ConnectErrorPopupView(const ConnectErrorPopupView&) = default;
};

class ConnectErrorPopupPresenter : public halvane::HalvaneConnectErrorPresenterOf<ConnectErrorPopupView> {
 public:
  static constexpr corbelin::PopupInfo<ConnectErrorPopupPresenter> kPopupInfo{"ConnectErrorPopupView", true, false,
                                                                              true};
  using Inject = platform::Inject<platform::SignalBus, corbelin::IScreenManager, halvane::IInternetService,
                                  LocalizationSystem>;
  ConnectErrorPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                             std::shared_ptr<corbelin::IScreenManager> screens,
                             std::shared_ptr<halvane::IInternetService> internet,
                             std::shared_ptr<LocalizationSystem> localizationSystem);

  std::string ConnectingMessage() const override { return Lookup(connectingMessage_, "Please wait"); }
  std::string ConnectErrorMessage() const override { return Lookup(connectErrorMessage_, "Error"); }
  std::string ReconnectButtonMessage() const override { return Lookup(reconnectButtonMessage_, "Load"); }
  std::string ReconnectingButtonMessage() const override { return Lookup(reconnectingButtonMessage_, "Loading"); }

 private:
  // Starts the lookup of `key` into `remembered` and returns what it holds.
  std::string Lookup(const std::shared_ptr<std::string>& remembered, const char* key) const;

  std::shared_ptr<LocalizationSystem> localizationSystem_;
  std::shared_ptr<std::string> connectingMessage_ = std::make_shared<std::string>();
  std::shared_ptr<std::string> connectErrorMessage_ = std::make_shared<std::string>();
  std::shared_ptr<std::string> reconnectButtonMessage_ = std::make_shared<std::string>();
  std::shared_ptr<std::string> reconnectingButtonMessage_ = std::make_shared<std::string>();
};

}  // namespace pellucor
