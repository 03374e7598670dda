#pragma once
// The player's best scores per score key: the best of the current day,
// week (from Sunday 00:00 UTC), month, year and of all time, each new best
// announced with NewHighScoreSignal, and the three best timed entries.
// Periods follow the UTC clock of the frame loop. Never saves.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "halvane/high_score/halvane_high_score_data.h"
#include "halvane/high_score/high_score_type.h"
#include "halvane/models/local_datas/i_halvane_local_data.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/json/date_time.h"

namespace halvane {

class HalvaneHighScoreDataController : public IHalvaneControllerData {
 public:
  static constexpr const char* DEFAULT_KEY = "DEFAULT";
  static constexpr std::size_t kTopEntries = 3;

  using Interfaces = platform::Contracts<IHalvaneControllerData>;
  using Inject = platform::Inject<HalvaneHighScoreData, platform::SignalBus>;

  HalvaneHighScoreDataController(std::shared_ptr<HalvaneHighScoreData> record,
                                 std::shared_ptr<platform::SignalBus> signalBus)
      : record_(std::move(record)), signalBus_(std::move(signalBus)) {}

  std::shared_ptr<HalvaneHighScoreData> Record() const { return record_; }

  // Stores the score as the best of every current period it beats
  // (strictly), firing NewHighScoreSignal for each, Daily to AllTime.
  void SubmitScore(const std::string& key, int newHighScore);
  void SubmitScore(int newHighScore) { SubmitScore(DEFAULT_KEY, newHighScore); }
  // The best of the key in the current period of `type`; 0 when none.
  int GetHighScore(const std::string& key, HighScoreType type);
  int GetHighScore(HighScoreType type) { return GetHighScore(DEFAULT_KEY, type); }
  // Adds an entry at the current second to the best-entries list of every
  // type and keeps the three best. A second entry within one second keeps
  // the higher score of the two.
  void SetLastHighScore(const std::string& key, int newHighScore);
  // The live best-entries list of the key and type, highest first.
  const std::vector<std::pair<platform::DateTime, int>>& GetAllHighScore(const std::string& key, HighScoreType type);

  // The start of the current period of `type`; throws ArgumentOutOfRangeError
  // ("type") for a value outside the five.
  static platform::DateTime GetCurrentTime(HighScoreType type);

 private:
  std::shared_ptr<HalvaneHighScoreData> record_;
  std::shared_ptr<platform::SignalBus> signalBus_;
};

}  // namespace halvane
