#pragma once
// The static third-party configuration asset, loaded from the resource
// "GameConfigs/ThirdPartiesConfig" and bound as one shared instance:
//   {"mAdvertisingSettings": { ...AdSettings... }}
// Read-only at run time.
//
// It also chooses the services of the build: when its advertising settings
// enable a network (enableAppLovin, enableAdMob), the ad, analytics and
// remote-configuration installers bind the real services over the SDKs, each
// enabled network's adapters for its ad contracts; with every network off,
// the do-nothing services stand in for all of them (no ads, analytics
// written only to the data folder, remote values at their defaults).

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "corbelin_services/configs/ad_settings.h"
#include "platform/resources/config_asset.h"

namespace platform {
class DiContainer;
}  // namespace platform

namespace corbelin {

class ThirdPartiesConfig : public platform::ConfigAsset {
 public:
  static constexpr std::string_view ResourcePath = "GameConfigs/ThirdPartiesConfig";

  const corbelin::AdSettings& AdSettings() const { return advertisingSettings_; }
  // True when some ad network is enabled: the third-party services run.
  bool UsesThirdPartyServices() const {
    return advertisingSettings_.EnableAppLovin() || advertisingSettings_.EnableAdMob();
  }

 private:
  friend void from_json(const nlohmann::json& json, ThirdPartiesConfig& value);

// The configuration the installers choose by: the container's
// ThirdPartiesConfig, or null when it binds none (then the do-nothing
// services are bound).
std::shared_ptr<ThirdPartiesConfig> ChosenThirdParties(platform::DiContainer& container);

  corbelin::AdSettings advertisingSettings_;
};

void from_json(const nlohmann::json& json, ThirdPartiesConfig& value);

// The configuration the installers choose by: the container's
// ThirdPartiesConfig, or null when it binds none (then the do-nothing
// services are bound).
std::shared_ptr<ThirdPartiesConfig> ChosenThirdParties(platform::DiContainer& container);

}  // namespace corbelin
