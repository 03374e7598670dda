#pragma once
// The racing event's settings block of the feature settings.

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace halvane {

struct GameEventRacingConfig {
  std::string RacingCurrency;  // currency whose balance is the race score
  int RacingScoreMax = 1000;   // finishing score when the remote value is absent
  float RacingMaxProgressionPercent = 0.8F;
  int RacingDay = 7;  // length of the race in days
  std::map<std::string, int> RewardValue;
  std::vector<std::string> IconAddressableSet;  // avatar icons of the participants
};

// Members missing from the asset keep the defaults above.
void from_json(const nlohmann::json& json, GameEventRacingConfig& value);

}  // namespace halvane
