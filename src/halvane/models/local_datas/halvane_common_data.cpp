/*
 * Turns the record into a JSON object with a single member and back, and names its controller at
 * run time; the key is spelled out in both directions, so a change to one must be made to the
 * other or flags already stored are no longer found.
 */
#include <nlohmann/json.hpp>
#include "halvane/models/local_datas/halvane_common_data.h"

#include "halvane/models/controllers/halvane_common_controller.h"
#include "platform/json/json_members.h"

namespace halvane {

platform::TypeId HalvaneCommonData::ControllerType() const { return platform::TypeIdOf<HalvaneCommonController>(); }

void to_json(nlohmann::json& json, const HalvaneCommonData& value) {
  json = nlohmann::json{{"IsFirstTimeOpenGame", value.IsFirstTimeOpenGame}};
}

void from_json(const nlohmann::json& json, HalvaneCommonData& value) {
  platform::RequireObject(json, "HalvaneCommonData");
  platform::ReadIfPresent(json, "IsFirstTimeOpenGame", value.IsFirstTimeOpenGame);
}

}  // namespace halvane
