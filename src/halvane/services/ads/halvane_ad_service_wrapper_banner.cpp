// The banner, collapsible-banner, MREC and app-open rules of
// HalvaneAdServiceWrapper: one 320x50 banner (or a collapsible one) at the
// configured anchor; an MREC instead on the screens that ask for one, the
// banner back when such a screen is left; an app-open ad early in a later
// run and on every return to the app, but never on the return from one of
// the app's own full-screen ads.

#include <utility>

#include <fmt/format.h>

#include "corbelin/utilities/utils/date_time_extensions.h"
#include "corbelin_services/ads/ad_signals.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "platform/core/color.h"
#include "platform/di/type_name.h"
#include "platform/tasks/frame_awaiters.h"

namespace halvane {

// [SECTION] Banner

void HalvaneAdServiceWrapper::ShowBannerAd(int width, int height) {
  IsShowBannerAd = true;
  // Until the network has started, the request waits; Tick looks again
  // every frame (the last size asked for wins).
  pendingBanner_ = BannerSize{width, height};
  // Tries at once, so with the network already started the banner appears within this call.
  ShowPendingBannerWhenReady();
}

void HalvaneAdServiceWrapper::ShowPendingBannerWhenReady() {
  if (!pendingBanner_ || !adServices_->IsAdsInitialized()) return;
  // Emptying the request before showing means each one is acted on once, even when ShowBannerNow
  // then declines it.
  const BannerSize size = *std::exchange(pendingBanner_, std::nullopt);
  ShowBannerNow(size.width, size.height);
}

void HalvaneAdServiceWrapper::ShowBannerNow(int width, int height) {
  // Checked here rather than when the request is made: a HideBannerAd during the wait leaves
  // pendingBanner_ set, and the cleared IsShowBannerAd stops it at this line.
  if (IsCurrentScreenCanShowMREC() || !adServicesConfig_->EnableBannerAd || !IsShowBannerAd) return;
  // Both kinds are taken down first, so a plain banner and a collapsible one never stay up
  // together.
  if (collapsibleBannerAd_) collapsibleBannerAd_->DestroyCollapsibleBannerAd();
  adServices_->HideBannedAd();
  const corbelin::BannerAdsPosition position = AdSettings().BannerPosition();
  if (!adServicesConfig_->EnableCollapsibleBanner || PreviousCollapsibleBannerAdLoadedFail || !collapsibleBannerAd_) {
    adServices_->ShowBannerAd(position, width, height);
  } else {
    const platform::DateTime now = Now();
    // With an interval of 30, a show 20 seconds after the last change passes false and leaves the
    // stamp alone, so a show 10 seconds later reaches 30, passes true and restarts the count.
    // Moving the stamp on every show would let frequent calls put off the change forever.
    const bool fresh = corbelin::DateTimeExtensions::WallSecondsBetween(LastCollapsibleBannerChangeGuid, now) >=
                       adServicesConfig_->CollapsibleBannerADInterval;
    if (fresh) LastCollapsibleBannerChangeGuid = now;
    collapsibleBannerAd_->ShowCollapsibleBannerAd(fresh, position);
  }
  // The fallback to the plain banner lasts for one show; the next one may try the collapsible
  // banner again.
  PreviousCollapsibleBannerAdLoadedFail = false;
  logService_->Log("quirlog: ShowBannerAd", corbelin::LogLevel::LOG);
}

void HalvaneAdServiceWrapper::HideBannerAd() {
  IsShowBannerAd = false;
  if (collapsibleBannerAd_) collapsibleBannerAd_->DestroyCollapsibleBannerAd();
  adServices_->HideBannedAd();
  logService_->Log("quirlog: HideBannerAd", corbelin::LogLevel::LOG);
}

void HalvaneAdServiceWrapper::OnCollapsibleBannerLoadFailed() {
  if (!adServicesConfig_->EnableCollapsibleBannerFallback) return;
  // Must be set before ShowBannerAd, which can reach ShowBannerNow within the same call and reads
  // the flag there to choose the plain banner.
  PreviousCollapsibleBannerAdLoadedFail = true;
  ShowBannerAd(kBannerWidth, kBannerHeight);
}

void HalvaneAdServiceWrapper::OnBannerAdPresented() {
  // A banner can be presented after HideBannerAd has already run; it is taken down again here.
  if (!IsShowBannerAd) adServices_->HideBannedAd();
}

void HalvaneAdServiceWrapper::OnBannerLoaded() {
  if (IsCurrentScreenCanShowMREC()) HideBannerAd();
}

// [SECTION] MREC

void HalvaneAdServiceWrapper::ShowMREC(const std::type_info& screenType, corbelin::AdViewPosition position) {
  if (!adServicesConfig_->EnableMRECAd) return;
  corbelin::IMRECAdService* ready = nullptr;
  for (const auto& service : mrecAdServices_) {
    if (service->IsMRECReady(position)) {
      ready = service.get();
      break;
    }
  }
  // With no MREC ready, nothing has changed yet: the banner stays and the screen is not
  // registered.
  if (!ready) return;
  // HideBannerAd clears IsShowBannerAd, which is what later tells HideAllMREC to bring the banner
  // back.
  if (IsShowBannerAd) HideBannerAd();
  // From here on ShowBannerNow declines while a screen of this type is active. Types are never
  // removed from the set, so this holds for later visits too.
  AddScreenCanShowMREC(screenType);
  ready->ShowMREC(position);
}

void HalvaneAdServiceWrapper::HideMREC(corbelin::AdViewPosition position) {
  for (const auto& service : mrecAdServices_) {
    if (service->IsMRECReady(position)) service->HideMREC(position);
  }
}

void HalvaneAdServiceWrapper::HideAllMREC() {
  if (!IsShowBannerAd) ShowBannerAd(kBannerWidth, kBannerHeight);
  for (const auto& service : mrecAdServices_) service->HideAllMREC();
}

void HalvaneAdServiceWrapper::AddScreenCanShowMREC(const std::type_info& screenType) {
  // The insert reports false for a type already present; the set is unchanged and ShowMREC carries
  // on, so a repeat costs only a log line.
  if (!screenCanShowMREC_.insert(std::type_index(screenType)).second) {
    logService_->LogWithColor("Screen: " + platform::ShortTypeName(screenType) + " contained, can't add to collection!",
                              platform::Color{1.0F, 0.0F, 0.0F, 1.0F});
  }
}

bool HalvaneAdServiceWrapper::IsCurrentScreenCanShowMREC() const {
  // Without a screen manager or an active screen the answer is no, which leaves the banner
  // allowed.
  if (!screenManager_) return false;
  const std::shared_ptr<corbelin::IScreenPresenter>& active = screenManager_->CurrentActiveScreen().Value();
  if (!active) return false;
  return screenCanShowMREC_.contains(std::type_index(typeid(*active)));
}

void HalvaneAdServiceWrapper::OnScreenShow(const corbelin::ScreenShowSignal& signal) {
  // The first screen shown only sets the flag, so it never triggers HideAllMREC and the banner
  // request that can come with it.
  if (!IsCheckFirstScreenShow) {
    IsCheckFirstScreenShow = true;
    return;
  }
  if (!signal.ScreenPresenter) return;
  if (!screenCanShowMREC_.contains(std::type_index(typeid(*signal.ScreenPresenter)))) HideAllMREC();
}

void HalvaneAdServiceWrapper::OnScreenClose(const corbelin::ScreenCloseSignal& signal) {
  if (!signal.ScreenPresenter) return;
  if (screenCanShowMREC_.contains(std::type_index(typeid(*signal.ScreenPresenter)))) HideAllMREC();
}

void HalvaneAdServiceWrapper::OnMRECLoaded() {
  // An MREC may finish loading after the player has moved on to a screen that does not take one.
  if (!IsCurrentScreenCanShowMREC()) HideAllMREC();
}

// [SECTION] App-open

void HalvaneAdServiceWrapper::CheckShowFirstOpen() {
  if (!IsFiredFirstOpenEligibleSignal) {
    signalBus_->Fire(corbelin::AppOpenEligibleSignal(""));
    IsFiredFirstOpenEligibleSignal = true;
  }
  const double elapsed = corbelin::DateTimeExtensions::WallSecondsBetween(StartLoadingAOATime, Now());
  const double threshold = LoadingTimeToShowAOA();
  if (elapsed <= threshold) {
    // False because the eligible signal was already fired above. IsCheckedShowFirstOpen is set
    // there only if an ad is shown, so with none ready the check stays open until the threshold
    // passes: at 5 seconds, 5.0 still tries and 5.1 gives up.
    ShowAOAAdsIfAvailable(false);
    return;
  }
  logService_->Log(fmt::format("AOA loading time for first open over the threshold {} > {}!", elapsed, threshold),
                   corbelin::LogLevel::LOG);
  IsCheckedShowFirstOpen = true;
}

void HalvaneAdServiceWrapper::ShowAOAAdsIfAvailable(bool isFireEligibleSignal) {
  if (!adServicesConfig_->EnableAOAAd) return;
  if (isFireEligibleSignal) signalBus_->Fire(corbelin::AppOpenEligibleSignal(""));
  for (const auto& service : aoaAdServices_) {
    if (!service->IsAOAReady()) continue;
    signalBus_->Fire(corbelin::AppOpenCalledSignal(""));
    service->ShowAOAAds();
    IsCheckedShowFirstOpen = true;
    IsOpenedAOAFirstOpen = true;
    // The first ready service in list order wins; going on would open a second ad over the first.
    return;
  }
}

void HalvaneAdServiceWrapper::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) {
    StartBackgroundTime = Now();
    return;
  }
  const double away = corbelin::DateTimeExtensions::WallSecondsBetween(StartBackgroundTime, Now());
  // With a minimum of 10, an absence of 9 seconds is logged and ends here, while exactly 10 goes
  // on to the ad check.
  if (away < adServicesConfig_->MinPauseSecondToShowAoaAd) {
    logService_->Log(fmt::format("AOA background time: {}", away), corbelin::LogLevel::LOG);
    return;
  }
  if (!isResumedFromAds_) ShowAOAAdsIfAvailable(true);
}

}  // namespace halvane
