/*
 * Fills the configuration from JSON and answers lookups by run-time class. Parsing fills only the
 * gameConfigs list, while lookups read a separate map, so RefreshData must run after the list
 * changes before a new entry can be found.
 */
#include <nlohmann/json.hpp>
#include "corbelin/models/vardo_config.h"

#include "corbelin/utilities/errors.h"
#include "platform/core/log_console.h"
#include "platform/json/json_type_registry.h"

namespace corbelin {

bool VardoConfig::HasGameConfig(std::type_index type) const {
  return typeToGameConfig && typeToGameConfig->contains(type);
}

std::shared_ptr<IGameConfig> VardoConfig::Find(std::type_index type) const {
  if (!typeToGameConfig) return nullptr;
  auto it = typeToGameConfig->find(type);
  return it == typeToGameConfig->end() ? nullptr : it->second;
}

void VardoConfig::LogMissing(const std::string& typeName) {
  platform::LogConsole::Instance().Info("Don't find any game config with type = " + typeName);
}

void VardoConfig::RefreshData() {
  if (gameConfigs.empty()) return;
  typeToGameConfig =
      std::make_unique<std::unordered_map<std::type_index, std::shared_ptr<IGameConfig>>>();
  for (const auto& entry : gameConfigs) {
    if (!entry) continue;
    // Dereferencing gives the run-time class, not IGameConfig. An entry of a class derived from T
    // is therefore not found under T.
    const std::type_index type(typeid(*entry));
    if (!typeToGameConfig->emplace(type, entry).second) {
      throw DuplicateKeyError(platform::ShortTypeName(typeid(*entry)));
    }
  }
}

void from_json(const nlohmann::json& json, VardoConfig& config) {
  // A missing member becomes an empty string, but one of another type makes value() throw and ends
  // the load.
  config.configVersion = json.value("configVersion", std::string());
  config.apiKey = json.value("apiKey", std::string());
  config.gameName = json.value("gameName", std::string());
  config.gameId = json.value("gameId", std::string());
  config.gameConfigs.clear();
  if (auto it = json.find("gameConfigs"); it != json.end() && it->is_array()) {
    auto& registry = platform::JsonTypeRegistry<IGameConfig>::Instance();
    for (const auto& entry : *it) {
      // The try sits inside the loop, so a bad second entry of three still leaves the first and
      // third, in order.
      try {
        config.gameConfigs.push_back(std::shared_ptr<IGameConfig>(registry.Read(entry)));
      } catch (const std::exception& e) {
        platform::LogConsole::Instance().Error(
            std::string("GameConfigs/VardoConfig: skipped a configuration entry: ") + e.what());
      }
    }
  }
}

}  // namespace corbelin
