#include "pellucor/models/user_data/piggy_bank_local_data.h"

#include "pellucor/models/user_data/json_read.h"

namespace pellucor {

void to_json(nlohmann::json& json, const PiggyBankLocalData& value) {
  json = {{"LastTimeCollect", value.LastTimeCollect}};
}

void from_json(const nlohmann::json& json, PiggyBankLocalData& value) {
  json_read::RequireObject(json, "PiggyBankLocalData");
  json_read::IfPresent(json, "LastTimeCollect", value.LastTimeCollect);
}

}  // namespace pellucor
