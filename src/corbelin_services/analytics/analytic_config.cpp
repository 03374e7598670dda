#include "corbelin_services/analytics/analytic_config.h"

#include <nlohmann/json.hpp>

#include "corbelin_services/configs/config_json.h"
#include "platform/core/application.h"

namespace corbelin {

std::string AnalyticConfig::AppsflyerAppId() const { return platform::Application::Instance().Identifier(); }

void to_json(nlohmann::json& json, const AnalyticConfig& value) {
  json = {{"appsflyerDevKeyIos", value.appsflyerDevKeyIos},
          {"appsflyerDevKeyAndroid", value.appsflyerDevKeyAndroid},
          {"appsflyerAppIdIos", value.appsflyerAppIdIos},
          {"appsflyerIsDebug", value.appsflyerIsDebug}};
}

void from_json(const nlohmann::json& json, AnalyticConfig& value) {
  config_json::RequireObject(json, "AnalyticConfig");
  config_json::ReadOptional(json, "appsflyerDevKeyIos", value.appsflyerDevKeyIos);
  config_json::ReadOptional(json, "appsflyerDevKeyAndroid", value.appsflyerDevKeyAndroid);
  config_json::ReadOptional(json, "appsflyerAppIdIos", value.appsflyerAppIdIos);
  config_json::ReadOptional(json, "appsflyerIsDebug", value.appsflyerIsDebug);
}

}  // namespace corbelin
