/*
 * Moves the four stored attribution settings to and from JSON under keys equal to the member
 * names, and takes the app id from the running application instead.
 */
#include "corbelin_services/analytics/analytic_config.h"

#include <nlohmann/json.hpp>

#include "platform/core/application.h"
#include "platform/json/json_members.h"

namespace corbelin {

std::string AnalyticConfig::AppsflyerAppId() const { return platform::Application::Instance().Identifier(); }

void to_json(nlohmann::json& json, const AnalyticConfig& value) {
  json = {{"appsflyerDevKeyIos", value.appsflyerDevKeyIos},
          {"appsflyerDevKeyAndroid", value.appsflyerDevKeyAndroid},
          {"appsflyerAppIdIos", value.appsflyerAppIdIos},
          {"appsflyerIsDebug", value.appsflyerIsDebug}};
}

// Reads the same four keys that to_json writes, so renaming one means changing both. The object
// check runs before any member is read.
void from_json(const nlohmann::json& json, AnalyticConfig& value) {
  platform::RequireObject(json, "AnalyticConfig");
  platform::ReadIfPresent(json, "appsflyerDevKeyIos", value.appsflyerDevKeyIos);
  platform::ReadIfPresent(json, "appsflyerDevKeyAndroid", value.appsflyerDevKeyAndroid);
  platform::ReadIfPresent(json, "appsflyerAppIdIos", value.appsflyerAppIdIos);
  platform::ReadIfPresent(json, "appsflyerIsDebug", value.appsflyerIsDebug);
}

}  // namespace corbelin
