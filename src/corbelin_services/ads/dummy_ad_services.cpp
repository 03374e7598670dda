/*
 * Stands in for the ad services by writing a log line where an ad would be shown, hidden or
 * destroyed, so callers can run without an ad network. The rewarded call with callbacks also
 * completes at once, which lets the game's reward path go on.
 */
#include "corbelin_services/ads/dummy_ad_services.h"

#include <fmt/format.h>

namespace corbelin {
namespace {

const char* Described(bool callbackSet) { return callbackSet ? "a callback" : "nothing"; }

}  // namespace

// [SECTION] DummyAdServiceIml

void DummyAdServiceIml::Log(const std::string& text) {
  // A null logger only silences the text; the rest of the calling method still runs.
  if (logService_) logService_->Log(text, LogLevel::LOG);
}

// Width and height are unnamed because they have no effect; only the position reaches the log.
void DummyAdServiceIml::ShowBannerAd(BannerAdsPosition bannerAdsPosition, int, int) {
  Log(fmt::format("Dummy show banner ad ay {}", BannerAdsPositionName(bannerAdsPosition)));
}

void DummyAdServiceIml::HideBannedAd() { Log("Dummy hide banner ad"); }

void DummyAdServiceIml::DestroyBannerAd() { Log("Dummy destroy banner ad"); }

void DummyAdServiceIml::ShowInterstitialAd(const std::string& place) { Log("Dummy show Interstitial ad at " + place); }

// Success is the sole outcome here, so the failure callback is left unnamed and is never run.
void DummyAdServiceIml::ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                                       std::function<void()>) {
  const bool set = static_cast<bool>(onCompleted);
  // Runs inside this call, so the reward is handled before the caller gets control back and before
  // the line below is logged. The test is needed because calling an empty std::function throws;
  // with an empty one the text ends in "then do nothing".
  if (onCompleted) onCompleted();
  Log(fmt::format("Dummy show Reward ad at {} then do {}", place, Described(set)));
}

void DummyAdServiceIml::ShowRewardedAd(const std::string& place) { Log("Dummy show Reward ad at " + place); }

void DummyAdServiceIml::ShowRewardedInterstitialAd(const std::string& place) {
  Log("Dummy show Rewarded Interstitial ad at " + place);
}

void DummyAdServiceIml::ShowRewardedInterstitialAd(const std::string& place, const std::function<void()>& onCompleted) {
  Log(fmt::format("Dummy show Rewarded Interstitial ad at {} then do {}", place,
                  Described(static_cast<bool>(onCompleted))));
}

void DummyAdServiceIml::GrantDataPrivacyConsent() { Log("Dummy Grant consent"); }

void DummyAdServiceIml::RevokeDataPrivacyConsent() { Log("Dummy Revoke consent"); }

void DummyAdServiceIml::GrantDataPrivacyConsent(AdNetwork adNetwork) {
  Log(fmt::format("Dummy Grant consent {}", AdNetworkName(adNetwork)));
}

void DummyAdServiceIml::RevokeDataPrivacyConsent(AdNetwork adNetwork) {
  Log(fmt::format("Dummy revoke consent {}", AdNetworkName(adNetwork)));
}

// [SECTION] The others

void DummyAOAAdServiceIml::ShowAOAAds() {
  // Checks the logger itself, as this class does not share the Log helper above.
  if (logService_) logService_->Log("Dummy show app open ad", LogLevel::LOG);
}

// Both arguments are ignored, so every call logs the same text.
void DummyCollapsibleBannerAdAdService::ShowCollapsibleBannerAd(bool, BannerAdsPosition) {
  if (logService_) logService_->Log("Dummy show collapsible banner ad", LogLevel::LOG);
}

void DummyCollapsibleBannerAdAdService::HideCollapsibleBannerAd() {
  if (logService_) logService_->Log("Dummy hide collapsible banner ad", LogLevel::LOG);
}

void DummyCollapsibleBannerAdAdService::DestroyCollapsibleBannerAd() {
  if (logService_) logService_->Log("Dummy destroy collapsible banner ad", LogLevel::LOG);
}

}  // namespace corbelin
