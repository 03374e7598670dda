/*
 * Converts the blueprint record to and from a JSON object with three text members.
 */
#include <nlohmann/json.hpp>
#include "corbelin/blueprint/archive/blueprint_info_data.h"

#include "platform/json/json_members.h"

namespace corbelin::blueprint {

void to_json(nlohmann::json& json, const BlueprintInfoData& value) {
  json = nlohmann::json{{"Version", value.Version}, {"Hash", value.Hash}, {"Url", value.Url}};
}

void from_json(const nlohmann::json& json, BlueprintInfoData& value) {
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "blueprint information is not an object", &json);
  // Reading into a fresh record means a member of the wrong type throws before `value` changes,
  // and a missing member clears the old text instead of leaving it. Only these three members of
  // `value` are assigned.
  BlueprintInfoData read;
  platform::ReadIfPresent(json, "Version", read.Version);
  platform::ReadIfPresent(json, "Hash", read.Hash);
  platform::ReadIfPresent(json, "Url", read.Url);
  value.Version = std::move(read.Version);
  value.Hash = std::move(read.Hash);
  value.Url = std::move(read.Url);
}

}  // namespace corbelin::blueprint
