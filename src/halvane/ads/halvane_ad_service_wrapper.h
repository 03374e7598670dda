#pragma once
// The one door to ads for template and game code. This form asks the ad
// networks directly for rewarded ads and medium rectangles, without the
// template's rules on intervals, levels or placements.
//
// ShowRewardedAd: with an ad ready for the placement it counts the ad and
// shows it; the completion callback runs when the player has earned the
// reward, the failure callback (when given) when the ad ended without it.
// With no ad ready the failure callback runs at once and the toast text
// "There is no Ads!" is logged as a warning. App-wide; main thread.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "corbelin/config/ad_types.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin_services/ads/i_ad_services.h"
#include "corbelin_services/ads/i_mrec_ad_service.h"
#include "platform/di/di_container.h"

namespace halvane {

class HalvaneAdsController;

class HalvaneAdServiceWrapper {
 public:
  static constexpr const char* NoAdsMessage = "There is no Ads!";

  // The ad network, every MREC service and the log; the ads counter when
  // bound.
  static std::shared_ptr<HalvaneAdServiceWrapper> Create(platform::DiContainer& container);
  HalvaneAdServiceWrapper(std::shared_ptr<corbelin::IAdServices> adServices,
                          std::vector<std::shared_ptr<corbelin::IMRECAdService>> mrecAdServices,
                          std::shared_ptr<corbelin::ILogService> logService,
                          std::shared_ptr<HalvaneAdsController> adsController = nullptr);

  bool IsRewardedAdReady(const std::string& place) const;
  void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                      std::function<void()> onFailed = {});

  // Shows an interstitial of the placement when one is ready (the template's
  // interval and level rules are not applied here) and calls back with
  // whether one was shown; with none ready it calls back at once with false.
  // `force` is accepted for the callers that pass it.
  bool ShowInterstitialAd(const std::string& place, std::function<void(bool)> onShowInterstitialFinished = {},
                          bool force = false);

  // Shows the MREC at `position` of the first service that has one ready
  // there, and remembers the calling screen's presenter type.
  template <class TPresenter>
  void ShowMREC(corbelin::AdViewPosition position) {
    ShowMREC(std::type_index(typeid(TPresenter)), position);
  }
  void ShowMREC(std::type_index presenterType, corbelin::AdViewPosition position);
  // Hides the MREC at `position` on every service that has one ready there.
  void HideMREC(corbelin::AdViewPosition position);
  // The presenter types that have asked for an MREC.
  const std::vector<std::type_index>& ScreensWithMREC() const { return screensWithMrec_; }

 private:
  std::shared_ptr<corbelin::IAdServices> adServices_;
  std::vector<std::shared_ptr<corbelin::IMRECAdService>> mrecAdServices_;
  std::shared_ptr<corbelin::ILogService> logService_;
  std::shared_ptr<HalvaneAdsController> adsController_;
  std::vector<std::type_index> screensWithMrec_;
};

}  // namespace halvane
