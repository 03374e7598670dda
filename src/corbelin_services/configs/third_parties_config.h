#pragma once
// The static third-party configuration asset, loaded from the resource
// "GameConfigs/ThirdPartiesConfig" and bound as one shared instance:
//   {"mAdvertisingSettings": { ...AdSettings... }}
// Read-only at run time.

#include <string_view>

#include <nlohmann/json.hpp>

#include "corbelin_services/configs/ad_settings.h"
#include "platform/resources/config_asset.h"

namespace corbelin {

class ThirdPartiesConfig : public platform::ConfigAsset {
 public:
  static constexpr std::string_view ResourcePath = "GameConfigs/ThirdPartiesConfig";

  const corbelin::AdSettings& AdSettings() const { return advertisingSettings_; }

 private:
  friend void from_json(const nlohmann::json& json, ThirdPartiesConfig& value);

  corbelin::AdSettings advertisingSettings_;
};

void from_json(const nlohmann::json& json, ThirdPartiesConfig& value);

}  // namespace corbelin
