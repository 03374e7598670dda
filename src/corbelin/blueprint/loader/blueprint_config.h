#pragma once
// The settings of the blueprint load: an entry of the foundation
// configuration ("$type": "BlueprintConfig"). The defaults select resource
// mode, which needs no server.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "corbelin/models/i_game_config.h"

namespace corbelin::blueprint {

class BlueprintConfig : public IGameConfig {
 public:
  static constexpr std::string_view kTypeName = "BlueprintConfig";

  std::string currentBlueprintVersion = "0.0.1";
  bool isResourceMode = true;
  // The blueprint server and the project whose blueprints are asked for.
  std::string blueprintServerAddress = "https://blueprints.zephly.invalid";
  std::string projectName = "zephly";
  // Format of the information request; {0} is the version. Empty: made of
  // the server address and the project name (see FetchBlueprintUri).
  std::string fetchBlueprintUri;
  std::string resourceBlueprintPath = "BlueprintData/";
  std::string blueprintFileType = ".csv";
  // Every blueprint request gives up after these many seconds: to connect,
  // for the information request as a whole, for the download as a whole.
  long connectTimeoutSeconds = 10;
  long requestTimeoutSeconds = 30;
  long downloadTimeoutSeconds = 300;
  // The app's data folder; not stored in the asset, set by the installer.
  std::string persistentDataPath;

  const std::string& CurrentBlueprintVersion() const { return currentBlueprintVersion; }
  bool IsResourceMode() const { return isResourceMode; }
  const std::string& ResourceBlueprintPath() const { return resourceBlueprintPath; }
  const std::string& BlueprintFileType() const { return blueprintFileType; }

  // The request format with every {0} replaced by the version, e.g.
  // "https://host/api/v1/projects/zephly/blueprints/1.2/info".
  std::string FetchBlueprintUri() const;
  // persistentDataPath + "/Blueprints_v" + version + ".zip".
  virtual std::string BlueprintZipFilepath() const;
};

// Members missing from the asset keep their defaults; persistentDataPath is
// never read or written.
void to_json(nlohmann::json& json, const BlueprintConfig& config);
void from_json(const nlohmann::json& json, BlueprintConfig& config);

}  // namespace corbelin::blueprint
