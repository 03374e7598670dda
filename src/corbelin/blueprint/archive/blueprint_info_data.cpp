#include "corbelin/blueprint/archive/blueprint_info_data.h"

namespace corbelin::blueprint {
namespace {

std::string StringMember(const nlohmann::json& json, const char* name) {
  auto it = json.find(name);
  if (it == json.end() || it->is_null()) return {};
  return it->get<std::string>();
}

}  // namespace

void to_json(nlohmann::json& json, const BlueprintInfoData& value) {
  json = nlohmann::json{{"Version", value.Version}, {"Hash", value.Hash}, {"Url", value.Url}};
}

void from_json(const nlohmann::json& json, BlueprintInfoData& value) {
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "blueprint information is not an object", &json);
  BlueprintInfoData read;
  read.Version = StringMember(json, "Version");
  read.Hash = StringMember(json, "Hash");
  read.Url = StringMember(json, "Url");
  value.Version = std::move(read.Version);
  value.Hash = std::move(read.Hash);
  value.Url = std::move(read.Url);
}

}  // namespace corbelin::blueprint
