#pragma once
// The advertising part of the third-party configuration: the banner anchor,
// the app-open waiting threshold, the break-ads switch, when the first banner
// is requested, the collapsible-banner refresh rules and one record per
// mediation network with its enable flag.
//
// Stored fields: mBannerPosition, mAOAThreshHold, enableBreakAds,
// bannerLoadStrategy, mEnableCollapsibleBanner,
// mCollapsibleRefreshOnScreenShow, mCollapsibleIgnoreRefreshOnScreens,
// enableAdMob, mAdMob, enableAppLovin, mAppLovin, enableIronSource,
// mIronSource. Missing fields keep the defaults below.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "corbelin_services/ads/banner_ads_position.h"
#include "corbelin_services/configs/ad_network_settings.h"

namespace corbelin {

// When the loading screen requests the first banner.
enum class BannerLoadStrategy {
  Instantiate = 0,   // as soon as loading starts
  AfterLoading = 1,  // after the next scene has loaded
  Manually = 2,      // never: a banner shows only when other code asks
};

void to_json(nlohmann::json& json, BannerLoadStrategy value);
void from_json(const nlohmann::json& json, BannerLoadStrategy& value);

class AdSettings {
 public:
  BannerAdsPosition BannerPosition() const { return bannerPosition_; }
  // Seconds the first app open waits for an app-open ad.
  float AOAThreshHold() const { return aoaThreshHold_; }
  // True: a break-ads popup comes before each interstitial.
  bool EnableBreakAds() const { return enableBreakAds_; }
  corbelin::BannerLoadStrategy BannerLoadStrategy() const { return bannerLoadStrategy_; }
  bool EnableCollapsibleBanner() const { return enableCollapsibleBanner_; }
  bool CollapsibleRefreshOnScreenShow() const { return collapsibleRefreshOnScreenShow_; }
  const std::vector<std::string>& CollapsibleIgnoreRefreshOnScreens() const {
    return collapsibleIgnoreRefreshOnScreens_;
  }
  bool EnableAdMob() const { return enableAdMob_; }
  const AdMobSettings& AdMob() const { return adMob_; }
  bool EnableAppLovin() const { return enableAppLovin_; }
  const AppLovinSettings& AppLovin() const { return appLovin_; }
  bool EnableIronSource() const { return enableIronSource_; }
  const IronSourceSettings& IronSource() const { return ironSource_; }

 private:
  friend void from_json(const nlohmann::json& json, AdSettings& value);

  BannerAdsPosition bannerPosition_ = BannerAdsPosition::Bottom;
  float aoaThreshHold_ = 5.0F;
  bool enableBreakAds_ = false;
  corbelin::BannerLoadStrategy bannerLoadStrategy_ = corbelin::BannerLoadStrategy::Instantiate;
  bool enableCollapsibleBanner_ = false;
  bool collapsibleRefreshOnScreenShow_ = true;
  std::vector<std::string> collapsibleIgnoreRefreshOnScreens_;
  bool enableAdMob_ = false;
  AdMobSettings adMob_;
  bool enableAppLovin_ = false;
  AppLovinSettings appLovin_;
  bool enableIronSource_ = false;
  IronSourceSettings ironSource_;
};

void from_json(const nlohmann::json& json, AdSettings& value);

}  // namespace corbelin
