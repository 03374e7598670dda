/*
 * Keeps the current best scores and the short list of top entries in the shared record.
 * SubmitScore and GetHighScore both turn a period type into its start time with GetCurrentTime and
 * use that as the key, so a new period begins with no entry and reads as 0. Nothing is reset when
 * a period ends: the entry of the earlier start stays in the record. SetLastHighScore and
 * GetAllHighScore work on the separate entry lists and fire no signal.
 */
#include "halvane/high_score/halvane_high_score_data_controller.h"

#include <algorithm>
#include <chrono>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/utils/date_time_extensions.h"
#include "halvane/high_score/new_high_score_signal.h"
#include "platform/loop/clock.h"

namespace halvane {

platform::DateTime HalvaneHighScoreDataController::GetCurrentTime(HighScoreType type) {
  const platform::DateTime now = platform::DateTime::UtcNow(platform::CurrentClock());
  switch (type) {
    case HighScoreType::Daily: {
      // Midnight of the current date, keeping the kind of the clock reading: 15 May 13:45 gives 15
      // May 00:00.
      const std::chrono::year_month_day date = now.Date();
      return platform::DateTime::FromFields(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                                            static_cast<unsigned>(date.day()), 0, 0, 0, now.Kind());
    }
    case HighScoreType::Weekly:
      return corbelin::DateTimeExtensions::GetFirstDayOfWeek(now);
    case HighScoreType::Monthly:
      return corbelin::DateTimeExtensions::GetFirstDayOfMonth(now);
    case HighScoreType::Yearly:
      return corbelin::DateTimeExtensions::GetFirstDayOfYear(now);
    case HighScoreType::AllTime:
      // A fixed value, so all-time scores share one entry whatever the clock says.
      return platform::DateTime();
  }
  throw corbelin::ArgumentOutOfRangeError("type", std::to_string(static_cast<int>(type)));
}

void HalvaneHighScoreDataController::SubmitScore(const std::string& key, int newHighScore) {
  for (HighScoreType type : kHighScoreTypes) {
    const platform::DateTime start = GetCurrentTime(type);
    auto& best = (*record_)[key][type];
    const int old = best.Get(start);
    // An absent best reads as 0, so a first score of 0 or less is neither stored nor announced.
    // With 200 stored for the month and 120 for the week, a score of 150 replaces only the weekly
    // one of the two.
    if (old >= newHighScore) continue;
    best.Set(start, newHighScore);
    // Fired after the store, so a listener that asks GetHighScore sees the new best.
    signalBus_->Fire(NewHighScoreSignal(key, type, old, newHighScore));
  }
}

int HalvaneHighScoreDataController::GetHighScore(const std::string& key, HighScoreType type) {
  const platform::DateTime start = GetCurrentTime(type);
  return (*record_)[key][type].Get(start);
}

void HalvaneHighScoreDataController::SetLastHighScore(const std::string& key, int newHighScore) {
  for (HighScoreType type : kHighScoreTypes) {
    // Cut to whole seconds so that two calls within one second give equal times and meet in the
    // search below.
    const auto now = std::chrono::floor<std::chrono::seconds>(platform::CurrentClock().UtcNow());
    const platform::DateTime time = platform::DateTime::Utc(now);
    auto& list = (*record_)[key].LastHighScores(type).topUserHighScores;
    auto same = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == time; });
    if (same != list.end()) {
      same->second = std::max(same->second, newHighScore);
    } else {
      list.emplace_back(time, newHighScore);
    }
    // New entries are added at the back and the sort is stable, so an older entry stays ahead of
    // an equal score. With 90, 70, 70 in the list, another 70 lands fourth and is cut off, while
    // 80 gives 90, 80, 70.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    if (list.size() > kTopEntries) list.resize(kTopEntries);
  }
}

const std::vector<std::pair<platform::DateTime, int>>& HalvaneHighScoreDataController::GetAllHighScore(
    const std::string& key, HighScoreType type) {
  return (*record_)[key].LastHighScores(type).topUserHighScores;
}

}  // namespace halvane
