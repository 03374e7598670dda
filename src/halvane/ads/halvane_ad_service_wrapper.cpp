/*
 * Interstitial and rewarded requests go to one ad service, while MREC requests go through a list
 * of services. Showing starts with a readiness check, so asking for an ad that is not there has no
 * effect on screen. For interstitial and rewarded ads the caller then learns of it through the
 * return value or a callback.
 */
#include "halvane/ads/halvane_ad_service_wrapper.h"

#include <algorithm>
#include <utility>

#include "halvane/models/controllers/halvane_ads_controller.h"

namespace halvane {

std::shared_ptr<HalvaneAdServiceWrapper> HalvaneAdServiceWrapper::Create(platform::DiContainer& container) {
  // The list order matters: ShowMREC takes the first ready service. The ads controller is asked
  // for with TryResolve, and its one use below tests it for null.
  return std::make_shared<HalvaneAdServiceWrapper>(
      container.Resolve<corbelin::IAdServices>(), container.ResolveAll<corbelin::IMRECAdService>(),
      container.Resolve<corbelin::ILogService>(), container.TryResolve<HalvaneAdsController>());
}

HalvaneAdServiceWrapper::HalvaneAdServiceWrapper(std::shared_ptr<corbelin::IAdServices> adServices,
                                                 std::vector<std::shared_ptr<corbelin::IMRECAdService>> mrecAdServices,
                                                 std::shared_ptr<corbelin::ILogService> logService,
                                                 std::shared_ptr<HalvaneAdsController> adsController)
    : adServices_(std::move(adServices)),
      mrecAdServices_(std::move(mrecAdServices)),
      logService_(std::move(logService)),
      adsController_(std::move(adsController)) {}

bool HalvaneAdServiceWrapper::IsRewardedAdReady(const std::string& place) const {
  return adServices_ && adServices_->IsRewardedAdReady(place);
}

bool HalvaneAdServiceWrapper::ShowInterstitialAd(const std::string& place,
                                                 std::function<void(bool)> onShowInterstitialFinished,
                                                 bool /*force*/) {
  // The force flag is ignored, so readiness alone decides. The callback runs before this method
  // returns and gets the returned value: false for a place that is not ready.
  const bool shown = adServices_ && adServices_->IsInterstitialAdReady(place);
  if (shown) adServices_->ShowInterstitialAd(place);
  if (onShowInterstitialFinished) onShowInterstitialFinished(shown);
  return shown;
}

void HalvaneAdServiceWrapper::ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                                             std::function<void()> onFailed) {
  // This check also covers a null adServices_, which makes the unchecked call at the end valid.
  if (!IsRewardedAdReady(place)) {
    if (onFailed) onFailed();
    if (logService_) logService_->Warning(NoAdsMessage);
    return;
  }
  if (adsController_) adsController_->UpdateWatchedRewardedAds();
  adServices_->ShowRewardedAd(place, std::move(onCompleted), std::move(onFailed));
}

void HalvaneAdServiceWrapper::ShowMREC(std::type_index presenterType, corbelin::AdViewPosition position) {
  for (const auto& service : mrecAdServices_) {
    if (!service || !service->IsMRECReady(position)) continue;
    // Records each presenter type once, and only when some service is ready.
    if (std::find(screensWithMrec_.begin(), screensWithMrec_.end(), presenterType) == screensWithMrec_.end()) {
      screensWithMrec_.push_back(presenterType);
    }
    service->ShowMREC(position);
    return;
  }
}

void HalvaneAdServiceWrapper::HideMREC(corbelin::AdViewPosition position) {
  // Unlike ShowMREC, this does not stop at the first match.
  for (const auto& service : mrecAdServices_) {
    if (service && service->IsMRECReady(position)) service->HideMREC(position);
  }
}

}  // namespace halvane
