/*
 * Answers the three show calls and supplies the empty settings behind them. Each of these calls
 * passes its outcome through Report, which keeps exceptions from the callback or the signal
 * handlers away from the code that asked for the show.
 */
#include "corbelin_services/ads/no_ad_services.h"

#include <exception>
#include <utility>

#include "corbelin_services/ads/ad_signals.h"
#include "corbelin_services/configs/ad_network_settings.h"
#include "platform/core/log_console.h"

namespace corbelin {
namespace {

class NoNetworkSettings final : public AdNetworkSettings {
 public:
  const Dictionary_AdPlacement_AdId& CustomBannerAdIds() const override { return none_; }
  const Dictionary_AdPlacement_AdId& CustomInterstitialAdIds() const override { return none_; }
  const Dictionary_AdPlacement_AdId& CustomRewardedAdIds() const override { return none_; }
  void SetCustomBannerAdIds(Dictionary_AdPlacement_AdId) override {}
  void SetCustomInterstitialAdIds(Dictionary_AdPlacement_AdId) override {}
  void SetCustomRewardedAdIds(Dictionary_AdPlacement_AdId) override {}

 private:
  // The getters return references to this one map, so it has to be a member. The setters discard
  // their argument, which keeps it empty for good.
  Dictionary_AdPlacement_AdId none_;
};

// Runs `action`; a failure goes to the unhandled channel instead of the
// caller of the show.
template <class Action>
void Report(Action&& action) {
  try {
    action();
  } catch (...) {
    platform::LogConsole::Instance().ReportUnhandled(std::current_exception());
  }
}

}  // namespace

NoAdServices::NoAdServices(std::shared_ptr<platform::SignalBus> signalBus)
    : signalBus_(std::move(signalBus)), settings_(std::make_unique<NoNetworkSettings>()) {}

// Defined here, where the settings type held by settings_ is complete; the header only declares
// it.
NoAdServices::~NoAdServices() = default;

void NoAdServices::ShowInterstitialAd(const std::string& place) {
  if (signalBus_) Report([&] { signalBus_->TryFire(InterstitialAdDisplayedFailedSignal(place)); });
}

// The completion callback is left unnamed because it is not run. An empty onFailed makes the call
// a no-op.
void NoAdServices::ShowRewardedAd(const std::string&, std::function<void()>, std::function<void()> onFailed) {
  if (onFailed) Report(onFailed);
}

void NoAdServices::ShowAOAAds() {
  if (signalBus_) Report([&] { signalBus_->TryFire(AppOpenFullScreenContentFailedSignal()); });
}

const AdNetworkSettings& NoAdServices::AdNetworkSettings() const { return *settings_; }

}  // namespace corbelin
