/*
 * Builds the JsonError messages for readers of stored records: one puts a caught exception's text
 * under the member's name, the other rejects all but objects, null included.
 */
#include "platform/json/json_members.h"

#include <string>

#include <fmt/format.h>

#include "platform/json/json_error.h"

namespace platform {

void ThrowMemberError(std::string_view name, const std::exception& cause) {
  throw JsonError(fmt::format("member \"{}\": {}", name, cause.what()));
}

void RequireObject(const nlohmann::json& json, std::string_view what) {
  if (!json.is_object()) {
    throw JsonError(fmt::format("{} must be a JSON object, not {}", what, json.type_name()));
  }
}

}  // namespace platform
