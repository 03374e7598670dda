#pragma once
// The player's best scores, stored under "LD-HalvaneHighScoreData": per
// score key and period type the best score of each period start, and the
// (at most three) best timed entries. Every lookup by key or type adds the
// empty table it does not find. Owned by HalvaneHighScoreDataController.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "halvane/high_score/high_score_type.h"
#include "halvane/models/local_datas/i_halvane_local_data.h"
#include "platform/json/date_time.h"

namespace halvane {

class HalvaneHighScoreDataController;

// Orders date-times by their reading (a record holds UTC readings and the
// unspecified minimum of the all-time period).
struct DateTimeLess {
  bool operator()(const platform::DateTime& a, const platform::DateTime& b) const { return a.Wall() < b.Wall(); }
};

class HalvaneHighScoreData : public HalvaneLocalData<HalvaneHighScoreData, HalvaneHighScoreDataController> {
 public:
  static constexpr std::string_view kTypeName = "HalvaneHighScoreData";

  struct TypeToTimes {
    // The best score of each period start; reading a start without an entry
    // gives 0 and adds nothing.
    struct TimeToHighScore {
      std::map<platform::DateTime, int, DateTimeLess> timeToHighScore;

      int Get(const platform::DateTime& start) const;
      void Set(const platform::DateTime& start, int score) { timeToHighScore[start] = score; }
    };
    // The best timed entries, highest score first (at most three).
    struct AllHighScore {
      std::vector<std::pair<platform::DateTime, int>> topUserHighScores;
    };

    std::map<HighScoreType, TimeToHighScore> typeToTimes;
    std::map<HighScoreType, AllHighScore> lastTimeToHighScores;

    TimeToHighScore& operator[](HighScoreType type) { return typeToTimes[type]; }
    AllHighScore& LastHighScores(HighScoreType type) { return lastTimeToHighScores[type]; }
  };

  std::map<std::string, TypeToTimes> keyToTypes;

  TypeToTimes& operator[](const std::string& key) { return keyToTypes[key]; }
};

void to_json(nlohmann::json& json, const HalvaneHighScoreData& value);
void from_json(const nlohmann::json& json, HalvaneHighScoreData& value);

}  // namespace halvane
