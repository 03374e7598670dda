#include "corbelin_services/configs/ad_settings.h"

#include "corbelin_services/configs/config_json.h"

namespace corbelin {

using config_json::ReadOptional;

void to_json(nlohmann::json& json, BannerLoadStrategy value) { json = platform::EnumToJson(value); }

void from_json(const nlohmann::json& json, BannerLoadStrategy& value) {
  value = platform::EnumFromJson<BannerLoadStrategy>(json);
}

void from_json(const nlohmann::json& json, AdSettings& value) {
  config_json::RequireObject(json, "AdSettings");
  ReadOptional(json, "mBannerPosition", value.bannerPosition_);
  ReadOptional(json, "mAOAThreshHold", value.aoaThreshHold_);
  ReadOptional(json, "enableBreakAds", value.enableBreakAds_);
  ReadOptional(json, "bannerLoadStrategy", value.bannerLoadStrategy_);
  ReadOptional(json, "mEnableCollapsibleBanner", value.enableCollapsibleBanner_);
  ReadOptional(json, "mCollapsibleRefreshOnScreenShow", value.collapsibleRefreshOnScreenShow_);
  ReadOptional(json, "mCollapsibleIgnoreRefreshOnScreens", value.collapsibleIgnoreRefreshOnScreens_);
  ReadOptional(json, "enableAdMob", value.enableAdMob_);
  ReadOptional(json, "mAdMob", value.adMob_);
  ReadOptional(json, "enableAppLovin", value.enableAppLovin_);
  ReadOptional(json, "mAppLovin", value.appLovin_);
  ReadOptional(json, "enableIronSource", value.enableIronSource_);
  ReadOptional(json, "mIronSource", value.ironSource_);
}

}  // namespace corbelin
