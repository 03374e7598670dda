#pragma once
// The piggy bank's last claim or reset, stored under "LD-PiggyBankLocalData".

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "corbelin/utilities/user_data/i_local_data.h"
#include "platform/json/date_time.h"

namespace pellucor {

class PiggyBankLocalData : public corbelin::LocalData<PiggyBankLocalData> {
 public:
  static constexpr std::string_view kTypeName = "PiggyBankLocalData";

  platform::DateTime LastTimeCollect;

  // A new piggy bank counts as filling since the minimum date-time.
  void Init() override { LastTimeCollect = platform::DateTime(); }
};

void to_json(nlohmann::json& json, const PiggyBankLocalData& value);
void from_json(const nlohmann::json& json, PiggyBankLocalData& value);

}  // namespace pellucor
