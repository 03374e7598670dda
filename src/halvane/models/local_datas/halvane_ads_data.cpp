/*
 * Stores the two watched-ad counters as JSON and ties this record to its controller type.
 */
#include <nlohmann/json.hpp>
#include "halvane/models/local_datas/halvane_ads_data.h"

#include "halvane/models/controllers/halvane_ads_controller.h"
#include "platform/json/json_members.h"

namespace halvane {

// Gives only the type's id; no controller is created or held here.
platform::TypeId HalvaneAdsData::ControllerType() const { return platform::TypeIdOf<HalvaneAdsController>(); }

void to_json(nlohmann::json& json, const HalvaneAdsData& value) {
  json = nlohmann::json{{"WatchedInterstitialAds", value.WatchedInterstitialAds},
                        {"WatchedRewardedAds", value.WatchedRewardedAds}};
}

// The counters are read separately under the keys to_json writes, so renaming a key loses its
// stored count.
void from_json(const nlohmann::json& json, HalvaneAdsData& value) {
  platform::RequireObject(json, "HalvaneAdsData");
  platform::ReadIfPresent(json, "WatchedInterstitialAds", value.WatchedInterstitialAds);
  platform::ReadIfPresent(json, "WatchedRewardedAds", value.WatchedRewardedAds);
}

}  // namespace halvane
