/*
 * Stores the piggy bank's time stamp under the single key LastTimeCollect, leaving the date format
 * to the JSON conversion of platform::DateTime.
 */
#include <nlohmann/json.hpp>
#include "pellucor/models/user_data/piggy_bank_local_data.h"

#include "platform/json/json_members.h"

namespace pellucor {

void to_json(nlohmann::json& json, const PiggyBankLocalData& value) {
  json = {{"LastTimeCollect", value.LastTimeCollect}};
}

void from_json(const nlohmann::json& json, PiggyBankLocalData& value) {
  platform::RequireObject(json, "PiggyBankLocalData");
  platform::ReadIfPresent(json, "LastTimeCollect", value.LastTimeCollect);
}

}  // namespace pellucor
