#include "corbelin_services/configs/third_parties_config.h"

#include "corbelin_services/configs/config_json.h"

namespace corbelin {

void from_json(const nlohmann::json& json, ThirdPartiesConfig& value) {
  config_json::RequireObject(json, "ThirdPartiesConfig");
  config_json::ReadOptional(json, "mAdvertisingSettings", value.advertisingSettings_);
}

}  // namespace corbelin
