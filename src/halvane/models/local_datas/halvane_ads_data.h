#pragma once
// The counts of ads shown, stored under "LD-HalvaneAdsData".
// Owned by HalvaneAdsController.

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "halvane/models/local_datas/i_halvane_local_data.h"

namespace halvane {

class HalvaneAdsController;

class HalvaneAdsData : public corbelin::LocalData<HalvaneAdsData>, public IHalvaneLocalData {
 public:
  static constexpr std::string_view kTypeName = "HalvaneAdsData";
  using Controller = HalvaneAdsController;
  platform::TypeId ControllerType() const override;

  // Ads shown over the app's whole life.
  int WatchedInterstitialAds = 0;
  int WatchedRewardedAds = 0;
};

void to_json(nlohmann::json& json, const HalvaneAdsData& value);
void from_json(const nlohmann::json& json, HalvaneAdsData& value);

}  // namespace halvane
