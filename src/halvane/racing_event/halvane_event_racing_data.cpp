/*
 * Sets up and stores the state of a racing event: its dates, the player's slot and the racers by
 * slot number. Init starts a fresh event, and the JSON functions write it out and read it back
 * over an existing object.
 */
#include "halvane/racing_event/halvane_event_racing_data.h"

#include <chrono>
#include <string>

#include "halvane/racing_event/halvane_event_racing_data_controller.h"
#include "platform/core/random.h"
#include "platform/json/json_error.h"
#include "platform/json/json_members.h"
#include "platform/loop/clock.h"

namespace halvane {

void to_json(nlohmann::json& json, const HalvaneRacingPlayerData& value) {
  json = nlohmann::json{{"Name", value.Name},
                        {"CountryCode", value.CountryCode},
                        {"IconAddressable", value.IconAddressable},
                        {"Score", value.Score},
                        {"IsClaimItem", value.IsClaimItem}};
}

void from_json(const nlohmann::json& json, HalvaneRacingPlayerData& value) {
  platform::RequireObject(json, "HalvaneRacingPlayerData");
  platform::ReadIfPresent(json, "Name", value.Name);
  platform::ReadIfPresent(json, "CountryCode", value.CountryCode);
  platform::ReadIfPresent(json, "IconAddressable", value.IconAddressable);
  platform::ReadIfPresent(json, "Score", value.Score);
  platform::ReadIfPresent(json, "IsClaimItem", value.IsClaimItem);
}

void HalvaneEventRacingData::Init() {
  using namespace std::chrono;
  const platform::DateTime now = platform::DateTime::LocalNow(platform::CurrentClock());
  // Rounds down the local wall time, so this is midnight of the player's own day. At 14:00 on a
  // Wednesday it gives Wednesday 00:00, and the start below becomes Tuesday 06:00.
  const platform::DateTime::WallTime midnight = floor<days>(now.Wall());
  // Today's midnight less three quarters of a day.
  const platform::DateTime start =
      platform::DateTime::FromWall(midnight - hours{18}, platform::DateTimeKind::Local, now.Offset());
  startDate = start;
  // Shares the start date, so between 18 and 42 hours already lie behind it when the event begins.
  lastRandomTime = start;
  endDate = platform::DateTime();
  playerIndexToData.clear();
  yourIndex = platform::Random::Global().IntRange(0, HalvaneEventRacingDataController::TotalRacingPlayer);
}

void to_json(nlohmann::json& json, const HalvaneEventRacingData& value) {
  nlohmann::json players = nlohmann::json::object();
  // JSON object keys are text, so slot 3 is stored under "3" and SlotFromKey turns it back.
  for (const auto& [slot, player] : value.playerIndexToData) players[std::to_string(slot)] = player;
  json = nlohmann::json{{"startDate", value.startDate},
                        {"endDate", value.endDate},
                        {"lastRandomTime", value.lastRandomTime},
                        {"YourOldShowScore", value.YourOldShowScore},
                        {"yourIndex", value.yourIndex},
                        {"playerIndexToData", std::move(players)}};
}

namespace {

int SlotFromKey(const std::string& key) {
  std::size_t used = 0;
  int slot = 0;
  try {
    slot = std::stoi(key, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // stoi stops at the first character that does not fit: "12a" gives 12 with 2 of 3 characters
  // used and is refused here. Text without a number, or one too large for int, arrives with used
  // at 0.
  if (used == 0 || used != key.size()) throw platform::JsonError("racing slot key \"" + key + "\" is not a number");
  return slot;
}

}  // namespace

void from_json(const nlohmann::json& json, HalvaneEventRacingData& value) {
  platform::RequireObject(json, "HalvaneEventRacingData");
  platform::ReadIfPresent(json, "startDate", value.startDate);
  platform::ReadIfPresent(json, "endDate", value.endDate);
  platform::ReadIfPresent(json, "lastRandomTime", value.lastRandomTime);
  platform::ReadIfPresent(json, "YourOldShowScore", value.YourOldShowScore);
  platform::ReadIfPresent(json, "yourIndex", value.yourIndex);
  if (auto it = json.find("playerIndexToData"); it != json.end() && !it->is_null()) {
    platform::RequireObject(*it, "playerIndexToData");
    // Filled on the side and moved in at the end, so a bad key or racer throws before the existing
    // map is touched.
    std::map<int, HalvaneRacingPlayerData> players;
    for (const auto& [key, player] : it->items()) players[SlotFromKey(key)] = player.get<HalvaneRacingPlayerData>();
    value.playerIndexToData = std::move(players);
  }
}

}  // namespace halvane
