#pragma once
// The analytics entry of the foundation configuration ("$type":
// "AnalyticConfig" in "GameConfigs/VardoConfig"): the attribution service's
// settings. The developer keys are account credentials kept in the
// configuration; they are never logged.
//   {"$type": "AnalyticConfig", "appsflyerDevKeyIos": "...",
//    "appsflyerDevKeyAndroid": "...", "appsflyerAppIdIos": "...",
//    "appsflyerIsDebug": false}

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "corbelin/models/i_game_config.h"

namespace corbelin {

class AnalyticConfig : public IGameConfig {
 public:
  static constexpr std::string_view kTypeName = "AnalyticConfig";

  // The running platform's key (this build runs as the Android one).
  const std::string& AppsflyerDevKey() const { return appsflyerDevKeyAndroid; }
  // The running app's bundle identifier, not a stored value.
  std::string AppsflyerAppId() const;
  bool AppsflyerIsDebug() const { return appsflyerIsDebug; }

  std::string appsflyerDevKeyIos;
  std::string appsflyerDevKeyAndroid;
  std::string appsflyerAppIdIos;
  bool appsflyerIsDebug = false;
};

void to_json(nlohmann::json& json, const AnalyticConfig& value);
void from_json(const nlohmann::json& json, AnalyticConfig& value);

}  // namespace corbelin
