/*
 * Converts a reward to and from its JSON object, with CurrencyReward's free functions handing over
 * to the base class.
 */
#include "halvane/quest/quest_reward.h"

#include "platform/json/json_members.h"

namespace halvane {

void BaseReward::ReadJson(const nlohmann::json& json) {
  platform::RequireObject(json, "a reward");
  platform::ReadIfPresent(json, "Id", id_);
  platform::ReadIfPresent(json, "Value", value_);
  platform::ReadIfPresent(json, "Image", image_);
}

void BaseReward::WriteJson(nlohmann::json& json) const {
  // Members still at their defaults are written too, such as a Value of 0.
  json = nlohmann::json{{"Id", id_}, {"Value", value_}, {"Image", image_}};
}

void to_json(nlohmann::json& json, const CurrencyReward& value) { value.WriteJson(json); }
void from_json(const nlohmann::json& json, CurrencyReward& value) { value.ReadJson(json); }

}  // namespace halvane
