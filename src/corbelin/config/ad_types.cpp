#include "corbelin/config/ad_types.h"

#include "platform/json/json_enum.h"
#include "platform/json/json_members.h"

namespace corbelin {
namespace {

using platform::RequireObject;

// The text field `name`, or empty when it is missing or null.
std::string OptionalText(const nlohmann::json& json, const char* name) {
  std::string text;
  platform::ReadIfPresent(json, name, text);
  return text;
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
