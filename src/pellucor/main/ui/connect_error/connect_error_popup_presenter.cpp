/*
 * Turns an asynchronous translation into a string that can be read at once, by keeping the last
 * result of each text and starting a new lookup at every read.
 */
#include "pellucor/main/ui/connect_error/connect_error_popup_presenter.h"

namespace pellucor {

namespace {

// Everything is taken by value, so the key and both shared objects live until the lookup ends,
// even if the presenter goes first.
platform::Task<> Remember(std::shared_ptr<LocalizationSystem> localization, std::string key,
                          std::shared_ptr<std::string> remembered) {
  *remembered = co_await localization->ConvertToLocaleLanguage(key);
}

}  // namespace

ConnectErrorPopupPresenter::ConnectErrorPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                                       std::shared_ptr<corbelin::IScreenManager> screens,
                                                       std::shared_ptr<halvane::IInternetService> internet,
                                                       std::shared_ptr<LocalizationSystem> localizationSystem)
    : HalvaneConnectErrorPresenterOf(std::move(signalBus), std::move(screens), std::move(internet)),
      localizationSystem_(std::move(localizationSystem)) {}

std::string ConnectErrorPopupPresenter::Lookup(const std::shared_ptr<std::string>& remembered, const char* key) const {
  // Started before the read below; until a first lookup has completed, the result is an empty
  // string.
  Remember(localizationSystem_, key, remembered).Forget();
  return *remembered;
}

}  // namespace pellucor
