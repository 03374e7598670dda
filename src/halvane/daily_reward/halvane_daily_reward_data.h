#pragma once
// The daily-reward calendar of the player, stored under
// "LD-HalvaneDailyRewardData": one status per day (entry i is day i + 1),
// when the last day was unlocked, and when the record was first made.
// Owned by HalvaneDailyRewardController.

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "halvane/models/local_datas/i_halvane_local_data.h"
#include "platform/json/date_time.h"
#include "platform/loop/clock.h"

namespace halvane {

class HalvaneDailyRewardController;

// Stored as its integer.
enum class RewardStatus : int { Locked = 0, Unlocked = 1, Claimed = 2 };

class HalvaneDailyRewardData : public corbelin::LocalData<HalvaneDailyRewardData>, public IHalvaneLocalData {
 public:
  static constexpr std::string_view kTypeName = "HalvaneDailyRewardData";
  using Controller = HalvaneDailyRewardController;
  platform::TypeId ControllerType() const override;

  // Empty while the record is new.
  std::vector<halvane::RewardStatus> RewardStatus;
  // Device local time of the last unlock or restart. The minimum date on a
  // new record, so the first check always counts as a new day.
  platform::DateTime LastRewardedDate;
  // Device local time when the record was first made; never changed.
  platform::DateTime FirstTimeOpenedDate = platform::DateTime::LocalNow(platform::CurrentClock());
};

void to_json(nlohmann::json& json, const HalvaneDailyRewardData& value);
void from_json(const nlohmann::json& json, HalvaneDailyRewardData& value);

}  // namespace halvane
