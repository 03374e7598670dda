/*
 * Converts the install date and start counter to and from a JSON object with two members, filling
 * a record that already exists.
 */
#include <nlohmann/json.hpp>
#include "halvane/models/local_datas/halvane_game_session_data.h"

#include "halvane/models/controllers/halvane_game_session_data_controller.h"
#include "platform/json/json_members.h"

namespace halvane {

platform::TypeId HalvaneGameSessionData::ControllerType() const {
  return platform::TypeIdOf<HalvaneGameSessionDataController>();
}

void to_json(nlohmann::json& json, const HalvaneGameSessionData& value) {
  json = nlohmann::json{{"FirstInstallDate", value.FirstInstallDate}, {"OpenTime", value.OpenTime}};
}

void from_json(const nlohmann::json& json, HalvaneGameSessionData& value) {
  platform::RequireObject(json, "HalvaneGameSessionData");
  // The record arrives holding the time it was constructed; the stored date has to replace it, or
  // each start would look like a new install.
  platform::ReadIfPresent(json, "FirstInstallDate", value.FirstInstallDate);
  platform::ReadIfPresent(json, "OpenTime", value.OpenTime);
}

}  // namespace halvane
