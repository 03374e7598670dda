#pragma once
// The foundation's read-only configuration asset, loaded from the resource
// "GameConfigs/VardoConfig": four identity values and a list of typed
// configuration entries looked up by their exact class.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "corbelin/models/i_game_config.h"
#include "platform/di/type_name.h"
#include "platform/resources/config_asset.h"

namespace corbelin {

class VardoConfig : public platform::ConfigAsset {
 public:
  static constexpr std::string_view kResourcePath = "GameConfigs/VardoConfig";

  std::string configVersion;
  // The back end's access key comes from the configuration file only; it is
  // never logged.
  std::string apiKey;
  std::string gameName;
  std::string gameId;
  std::vector<std::shared_ptr<IGameConfig>> gameConfigs;

  const std::string& ConfigVersion() const { return configVersion; }
  const std::string& APIKey() const { return apiKey; }
  const std::string& GameName() const { return gameName; }
  const std::string& GameId() const { return gameId; }

  // The entry whose run-time class is exactly T; null (with an information
  // line on the console) when there is none.
  template <class T>
  std::shared_ptr<T> GetGameConfig() const {
    if (auto found = Find(std::type_index(typeid(T)))) {
      return std::static_pointer_cast<T>(found);
    }
    LogMissing(platform::TypeName<T>());
    return nullptr;
  }
  bool HasGameConfig(std::type_index type) const;
  template <class T>
  bool HasGameConfig() const {
    return HasGameConfig(std::type_index(typeid(T)));
  }

  // Rebuilds the lookup from gameConfigs; an empty list leaves it as it was.
  // Two entries of one class: the second fails with DuplicateKeyError and the
  // lookup keeps the entries before it.
  void RefreshData();
  void OnEnable() override { RefreshData(); }

 private:
  std::shared_ptr<IGameConfig> Find(std::type_index type) const;
  static void LogMissing(const std::string& typeName);

  std::unique_ptr<std::unordered_map<std::type_index, std::shared_ptr<IGameConfig>>>
      typeToGameConfig;
};

// Entries whose "$type" is not registered are logged and skipped.
void from_json(const nlohmann::json& json, VardoConfig& config);

}  // namespace corbelin
