#pragma once
// The player's racing event, stored under "LD-HalvaneEventRacingData": the
// race window (device local time), when the rivals last advanced, the
// player's score when the race was last shown, the player's slot and the
// participants by slot (stored as an object keyed by the slot number).
// Owned by HalvaneEventRacingDataController.

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "halvane/models/local_datas/i_halvane_local_data.h"
#include "platform/json/date_time.h"

namespace halvane {

class HalvaneEventRacingDataController;

// One participant of the race.
struct HalvaneRacingPlayerData {
  std::string Name;
  std::string CountryCode;
  std::string IconAddressable;  // asset key of the avatar
  int Score = 0;
  bool IsClaimItem = false;
};

void to_json(nlohmann::json& json, const HalvaneRacingPlayerData& value);
void from_json(const nlohmann::json& json, HalvaneRacingPlayerData& value);

class HalvaneEventRacingData : public HalvaneLocalData<HalvaneEventRacingData, HalvaneEventRacingDataController> {
 public:
  static constexpr std::string_view kTypeName = "HalvaneEventRacingData";

  platform::DateTime startDate;
  // The minimum date until the controller is first asked for it.
  platform::DateTime endDate;
  platform::DateTime lastRandomTime;
  int YourOldShowScore = 0;
  int yourIndex = 0;
  std::map<int, HalvaneRacingPlayerData> playerIndexToData;

  // A new race: it started at 06:00 of the previous local day, has no end
  // yet and no participants, and the player takes a random slot.
  void Init() override;
};

void to_json(nlohmann::json& json, const HalvaneEventRacingData& value);
void from_json(const nlohmann::json& json, HalvaneEventRacingData& value);

}  // namespace halvane
