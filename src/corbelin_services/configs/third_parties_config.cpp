#include "corbelin_services/configs/third_parties_config.h"

#include "corbelin_services/configs/config_json.h"
#include "platform/di/di_container.h"

namespace corbelin {

void from_json(const nlohmann::json& json, ThirdPartiesConfig& value) {
  config_json::RequireObject(json, "ThirdPartiesConfig");
  config_json::ReadOptional(json, "mAdvertisingSettings", value.advertisingSettings_);
}

}  // namespace corbelin

namespace corbelin {

std::shared_ptr<ThirdPartiesConfig> ChosenThirdParties(platform::DiContainer& container) {
  if (!container.HasBinding<ThirdPartiesConfig>()) return nullptr;
  return container.Resolve<ThirdPartiesConfig>();
}

}  // namespace corbelin
