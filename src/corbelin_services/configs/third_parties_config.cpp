/*
 * Fills the third-party configuration from JSON and fetches it from the container for the
 * installers.
 */
#include <nlohmann/json.hpp>
#include "corbelin_services/configs/third_parties_config.h"

#include "platform/di/di_container.h"
#include "platform/json/json_members.h"

namespace corbelin {

void from_json(const nlohmann::json& json, ThirdPartiesConfig& value) {
  platform::RequireObject(json, "ThirdPartiesConfig");
  platform::ReadIfPresent(json, "mAdvertisingSettings", value.advertisingSettings_);
}

}  // namespace corbelin

namespace corbelin {

std::shared_ptr<ThirdPartiesConfig> ChosenThirdParties(platform::DiContainer& container) {
  // Resolve runs only when a binding exists, so callers must be ready for null.
  if (!container.HasBinding<ThirdPartiesConfig>()) return nullptr;
  return container.Resolve<ThirdPartiesConfig>();
}

}  // namespace corbelin
