/*
 * Reads the advertising settings from JSON, handing each network's record to its own reader and
 * the load strategy to a strict enum conversion.
 */
#include <nlohmann/json.hpp>
#include "corbelin_services/configs/ad_settings.h"

#include "platform/json/json_members.h"

namespace corbelin {

using platform::ReadIfPresent;

void to_json(nlohmann::json& json, BannerLoadStrategy value) { json = platform::EnumToJson(value); }

// Stored as a whole number: 1 reads as AfterLoading. Renumbering the enumerators would change the
// meaning of saved settings.
void from_json(const nlohmann::json& json, BannerLoadStrategy& value) {
  value = platform::EnumFromJson<BannerLoadStrategy>(json);
}

void from_json(const nlohmann::json& json, AdSettings& value) {
  platform::RequireObject(json, "AdSettings");
  ReadIfPresent(json, "mBannerPosition", value.bannerPosition_);
  ReadIfPresent(json, "mAOAThreshHold", value.aoaThreshHold_);
  ReadIfPresent(json, "enableBreakAds", value.enableBreakAds_);
  ReadIfPresent(json, "bannerLoadStrategy", value.bannerLoadStrategy_);
  ReadIfPresent(json, "mEnableCollapsibleBanner", value.enableCollapsibleBanner_);
  ReadIfPresent(json, "mCollapsibleRefreshOnScreenShow", value.collapsibleRefreshOnScreenShow_);
  ReadIfPresent(json, "mCollapsibleIgnoreRefreshOnScreens", value.collapsibleIgnoreRefreshOnScreens_);
  // Flag and record are read independently, so a network that is switched off still has its record
  // parsed, and a malformed one can fail the whole read.
  ReadIfPresent(json, "enableAdMob", value.enableAdMob_);
  ReadIfPresent(json, "mAdMob", value.adMob_);
  ReadIfPresent(json, "enableAppLovin", value.enableAppLovin_);
  ReadIfPresent(json, "mAppLovin", value.appLovin_);
  ReadIfPresent(json, "enableIronSource", value.enableIronSource_);
  ReadIfPresent(json, "mIronSource", value.ironSource_);
}

}  // namespace corbelin
