/*
 * Converts the daily-reward record to and from JSON and names the controller type that belongs to
 * it. Statuses travel as integers and are range-checked on reading, so a list with an unknown
 * status is refused instead of reaching the controller.
 */
#include "halvane/daily_reward/halvane_daily_reward_data.h"

#include <string>

#include <nlohmann/json.hpp>

#include "halvane/daily_reward/halvane_daily_reward_controller.h"
#include "platform/json/json_error.h"
#include "platform/json/json_members.h"

namespace halvane {

// Defined here because the controller's header includes the record's header, which therefore only
// forward-declares the controller.
platform::TypeId HalvaneDailyRewardData::ControllerType() const {
  return platform::TypeIdOf<HalvaneDailyRewardController>();
}

void to_json(nlohmann::json& json, const HalvaneDailyRewardData& value) {
  nlohmann::json statuses = nlohmann::json::array();
  for (const RewardStatus status : value.RewardStatus) statuses.push_back(static_cast<int>(status));
  json = nlohmann::json{{"RewardStatus", std::move(statuses)},
                        {"LastRewardedDate", value.LastRewardedDate},
                        {"FirstTimeOpenedDate", value.FirstTimeOpenedDate}};
}

void from_json(const nlohmann::json& json, HalvaneDailyRewardData& value) {
  platform::RequireObject(json, "HalvaneDailyRewardData");
  if (auto it = json.find("RewardStatus"); it != json.end() && !it->is_null()) {
    if (!it->is_array()) throw platform::JsonError("RewardStatus is not a list");
    // Filled aside and moved in at the end, so a bad entry throws before the record's own list or
    // dates change.
    std::vector<RewardStatus> statuses;
    for (const nlohmann::json& entry : *it) {
      const int number = entry.get<int>();
      // Casting an unlisted number to the enum would compile silently; 0 to 2 pass, while 3 or -1
      // throws.
      if (number < static_cast<int>(RewardStatus::Locked) || number > static_cast<int>(RewardStatus::Claimed)) {
        throw platform::JsonError("RewardStatus holds the unknown status " + std::to_string(number));
      }
      statuses.push_back(static_cast<RewardStatus>(number));
    }
    value.RewardStatus = std::move(statuses);
  }
  platform::ReadIfPresent(json, "LastRewardedDate", value.LastRewardedDate);
  platform::ReadIfPresent(json, "FirstTimeOpenedDate", value.FirstTimeOpenedDate);
}

}  // namespace halvane
