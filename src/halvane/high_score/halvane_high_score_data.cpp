/*
 * Converts the high-score record to and from JSON and holds the small lookups its header leaves
 * out of line. Writing goes from to_json through ToJson, with ObjectOf turning each map into a
 * JSON object; reading goes from from_json through FromJson, which rebuilds the same nesting and
 * parses the text keys back. A score sits at keyToTypes, score key, typeToTimes, period number,
 * timeToHighScore, start time. The entry lists are written as objects too, so reading has to
 * restore their order by sorting.
 */
#include "halvane/high_score/halvane_high_score_data.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "corbelin/utilities/errors.h"
#include "halvane/high_score/halvane_high_score_data_controller.h"
#include "platform/json/json_error.h"
#include "platform/json/json_members.h"

namespace halvane {

// The names are for display or logging only as far as storage goes: the JSON keys use the number
// from KeyOf, so changing a name here leaves stored records readable.
std::string_view HighScoreTypeName(HighScoreType type) {
  switch (type) {
    case HighScoreType::Daily:
      return "Daily";
    case HighScoreType::Weekly:
      return "Weekly";
    case HighScoreType::Monthly:
      return "Monthly";
    case HighScoreType::Yearly:
      return "Yearly";
    case HighScoreType::AllTime:
      return "AllTime";
  }
  // Reached for a value that is none of the enumerators, which a cast like the one in TypeFromKey
  // can produce.
  throw corbelin::ArgumentOutOfRangeError("type", std::to_string(static_cast<int>(type)));
}

// Uses find because operator[] on the map would insert an entry for the start. A stored 0 and an
// absent start give the same result.
int HalvaneHighScoreData::TypeToTimes::TimeToHighScore::Get(const platform::DateTime& start) const {
  const auto it = timeToHighScore.find(start);
  return it != timeToHighScore.end() ? it->second : 0;
}

// [SECTION] JSON: map keys are text (the period type as its number, the
// date-time as ISO 8601).

namespace {

// The number is part of the stored format, for example "4" for AllTime, so renumbering the enum
// would move saved scores to other periods.
std::string KeyOf(HighScoreType type) { return std::to_string(static_cast<int>(type)); }

// Accepts a key only if the whole text is one number: "3" gives Yearly, while "3x" stops after one
// character of two and throws. The range is not checked, so "7" becomes a value outside the five,
// which KeyOf writes back as "7".
HighScoreType TypeFromKey(const std::string& key) {
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(key, &used);
  } catch (const std::exception&) {
    // stoi throws on text without a number and on one too large for int; both end in the same
    // JsonError below.
    used = 0;
  }
  if (used == 0 || used != key.size()) throw platform::JsonError("high-score type key \"" + key + "\" is not a number");
  return static_cast<HighScoreType>(value);
}

platform::DateTime TimeFromKey(const std::string& key) {
  std::optional<platform::DateTime> time = platform::DateTime::ParseIso8601(key);
  if (!time) throw platform::JsonError("high-score time key \"" + key + "\" is not a date and time");
  return *time;
}

// Builds a JSON object from any map, with one function making the key text and another the value.
// Two keys that give the same text would share one member, the later one winning.
template <class Map, class ToKey, class ToJson>
nlohmann::json ObjectOf(const Map& map, ToKey toKey, ToJson toJson) {
  // Starts as an object because a default json value is null; an empty map is thus written as {}.
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : map) json[toKey(key)] = toJson(value);
  return json;
}

nlohmann::json ToJson(const HalvaneHighScoreData::TypeToTimes& tables) {
  auto timeKey = [](const platform::DateTime& time) { return time.ToIso8601(); };
  auto score = [](int value) { return value; };
  return nlohmann::json{
      {"typeToTimes", ObjectOf(tables.typeToTimes, KeyOf,
                               [&](const HalvaneHighScoreData::TypeToTimes::TimeToHighScore& best) {
                                 return nlohmann::json{
                                     {"timeToHighScore", ObjectOf(best.timeToHighScore, timeKey, score)}};
                               })},
      {"lastTimeToHighScores", ObjectOf(tables.lastTimeToHighScores, KeyOf,
                                        [&](const HalvaneHighScoreData::TypeToTimes::AllHighScore& top) {
                                          // The list is a vector of pairs, so it is written by
                                          // hand, with the time as key. This relies on the times
                                          // in one list being distinct, which SetLastHighScore
                                          // keeps by merging entries of the same second.
                                          nlohmann::json entries = nlohmann::json::object();
                                          for (const auto& [time, value] : top.topUserHighScores)
                                            entries[time.ToIso8601()] = value;
                                          return nlohmann::json{{"topUserHighScores", entries}};
                                        })}};
}

// Adds to the tables it is given, so the caller passes empty ones. An absent or null member leaves
// its table empty, while a bad key throws.
void FromJson(const nlohmann::json& json, HalvaneHighScoreData::TypeToTimes& tables) {
  platform::RequireObject(json, "HalvaneHighScoreData.TypeToTimes");
  if (auto it = json.find("typeToTimes"); it != json.end() && !it->is_null()) {
    platform::RequireObject(*it, "typeToTimes");
    for (const auto& [key, best] : it->items()) {
      auto& table = tables.typeToTimes[TypeFromKey(key)];
      platform::RequireObject(best, "TimeToHighScore");
      if (auto times = best.find("timeToHighScore"); times != best.end() && !times->is_null()) {
        platform::RequireObject(*times, "timeToHighScore");
        // A text value makes get<int> throw the JSON library's own type error, not a JsonError.
        for (const auto& [time, value] : times->items()) table.timeToHighScore[TimeFromKey(time)] = value.get<int>();
      }
    }
  }
  if (auto it = json.find("lastTimeToHighScores"); it != json.end() && !it->is_null()) {
    platform::RequireObject(*it, "lastTimeToHighScores");
    for (const auto& [key, top] : it->items()) {
      auto& list = tables.lastTimeToHighScores[TypeFromKey(key)].topUserHighScores;
      platform::RequireObject(top, "AllHighScore");
      if (auto entries = top.find("topUserHighScores"); entries != top.end() && !entries->is_null()) {
        platform::RequireObject(*entries, "topUserHighScores");
        for (const auto& [time, value] : entries->items()) list.emplace_back(TimeFromKey(time), value.get<int>());
      }
      // Stored objects keep no order: highest score first, the earlier entry
      // first among equal scores, as the list was kept.
      std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        // For example, 50 at 10:00, 80 at 09:00 and 50 at 08:00 become 80, 50 at 08:00, 50 at
        // 10:00. The list is not cut to three here; the next SetLastHighScore for the key does
        // that.
        if (a.second != b.second) return a.second > b.second;
        return a.first.Wall() < b.first.Wall();
      });
    }
  }
}

}  // namespace

void to_json(nlohmann::json& json, const HalvaneHighScoreData& value) {
  json = nlohmann::json{{"keyToTypes", ObjectOf(value.keyToTypes, [](const std::string& key) { return key; },
                                                [](const HalvaneHighScoreData::TypeToTimes& t) { return ToJson(t); })}};
}

void from_json(const nlohmann::json& json, HalvaneHighScoreData& value) {
  platform::RequireObject(json, "HalvaneHighScoreData");
  // Cleared first so that the loaded scores replace the old ones, and so that FromJson below gets
  // empty tables.
  value.keyToTypes.clear();
  if (auto it = json.find("keyToTypes"); it != json.end() && !it->is_null()) {
    platform::RequireObject(*it, "keyToTypes");
    for (const auto& [key, tables] : it->items()) FromJson(tables, value.keyToTypes[key]);
  }
}

}  // namespace halvane
