#include "corbelin/config/ad_types.h"

#include "platform/json/json_enum.h"
#include "platform/json/json_error.h"

namespace corbelin {
namespace {

const nlohmann::json& RequireObject(const nlohmann::json& json, const char* what) {
  if (!json.is_object()) {
    throw platform::JsonError(std::string(what) + " must be a JSON object, not " + json.type_name());
  }
  return json;
}

// The text field `name`, or empty when it is missing or null.
std::string OptionalText(const nlohmann::json& json, const char* name) {
  const auto it = json.find(name);
  if (it == json.end() || it->is_null()) return {};
  return it->get<std::string>();
}

}  // namespace

void to_json(nlohmann::json& json, const AdId& value) {
  json = {{"mIosId", value.IosId()}, {"mAndroidId", value.AndroidId()}};
}

void from_json(const nlohmann::json& json, AdId& value) {
  RequireObject(json, "an ad id");
  value = AdId(OptionalText(json, "mIosId"), OptionalText(json, "mAndroidId"));
}

void to_json(nlohmann::json& json, const AdPlacement& value) { json = {{"mName", value.Name()}}; }

void from_json(const nlohmann::json& json, AdPlacement& value) {
  RequireObject(json, "an ad placement");
  value = AdPlacement(OptionalText(json, "mName"));
}

void to_json(nlohmann::json& json, AdViewPosition value) { json = platform::EnumToJson(value); }

void from_json(const nlohmann::json& json, AdViewPosition& value) {
  value = platform::EnumFromJson<AdViewPosition>(json);
}

}  // namespace corbelin
