/*
 * Derives the information request address and the archive's file path from the settings, and
 * converts the settings to and from JSON. The file path contains the version, so after a version
 * change the load looks for a different archive file.
 */
#include <nlohmann/json.hpp>
#include "corbelin/blueprint/loader/blueprint_config.h"

namespace corbelin::blueprint {

std::string BlueprintConfig::FetchBlueprintUri() const {
  std::string uri = fetchBlueprintUri.empty()
                        ? blueprintServerAddress + "/api/v1/projects/" + projectName + "/blueprints/{0}/info"
                        : fetchBlueprintUri;
  // The search resumes behind the inserted version, so a version that itself contains "{0}" cannot
  // loop forever. With version "1.2", "a/{0}/b/{0}" has its first hit at 2, becomes "a/1.2/b/{0}",
  // and is searched on from 5.
  for (std::size_t at = uri.find("{0}"); at != std::string::npos; at = uri.find("{0}", at + currentBlueprintVersion.size())) {
    uri.replace(at, 3, currentBlueprintVersion);
  }
  return uri;
}

std::string BlueprintConfig::BlueprintZipFilepath() const {
  return persistentDataPath + "/Blueprints_v" + currentBlueprintVersion + ".zip";
}

void to_json(nlohmann::json& json, const BlueprintConfig& config) {
  // A key renamed here must be renamed in from_json too, which takes the default for a key it does
  // not find and reports nothing.
  json = nlohmann::json{{"currentBlueprintVersion", config.currentBlueprintVersion},
                        {"isResourceMode", config.isResourceMode},
                        {"blueprintServerAddress", config.blueprintServerAddress},
                        {"projectName", config.projectName},
                        {"fetchBlueprintUri", config.fetchBlueprintUri},
                        {"resourceBlueprintPath", config.resourceBlueprintPath},
                        {"blueprintFileType", config.blueprintFileType},
                        {"connectTimeoutSeconds", config.connectTimeoutSeconds},
                        {"requestTimeoutSeconds", config.requestTimeoutSeconds},
                        {"downloadTimeoutSeconds", config.downloadTimeoutSeconds}};
}

void from_json(const nlohmann::json& json, BlueprintConfig& config) {
  // A missing key resets its member to the default even when `config` held another value before. A
  // key that is present with an unconvertible type, such as null for a string, throws; members
  // assigned before that keep their new values.
  const BlueprintConfig defaults;
  config.currentBlueprintVersion = json.value("currentBlueprintVersion", defaults.currentBlueprintVersion);
  config.isResourceMode = json.value("isResourceMode", defaults.isResourceMode);
  config.blueprintServerAddress = json.value("blueprintServerAddress", defaults.blueprintServerAddress);
  config.projectName = json.value("projectName", defaults.projectName);
  config.fetchBlueprintUri = json.value("fetchBlueprintUri", defaults.fetchBlueprintUri);
  config.resourceBlueprintPath = json.value("resourceBlueprintPath", defaults.resourceBlueprintPath);
  config.blueprintFileType = json.value("blueprintFileType", defaults.blueprintFileType);
  config.connectTimeoutSeconds = json.value("connectTimeoutSeconds", defaults.connectTimeoutSeconds);
  config.requestTimeoutSeconds = json.value("requestTimeoutSeconds", defaults.requestTimeoutSeconds);
  config.downloadTimeoutSeconds = json.value("downloadTimeoutSeconds", defaults.downloadTimeoutSeconds);
}

}  // namespace corbelin::blueprint
