// Best scores per period on the UTC clock: which periods a score beats and
// announces, where each period starts, the three best timed entries, and the
// stored record.

#include "halvane/high_score/halvane_high_score_data_controller.h"

#include <chrono>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "corbelin/utilities/errors.h"
#include "halvane/high_score/new_high_score_signal.h"
#include "platform/engine.h"
#include "platform/json/json_error.h"
#include "platform/loop/clock.h"

namespace halvane {
namespace {

using namespace std::chrono;

// Noon by default, well away from the midnight where periods change; tests that care about the
// edge pass the time in full.
platform::SystemTime At(year_month_day date, int hour = 12, int minute = 0, int second = 0) {
  return sys_days{date} + hours{hour} + minutes{minute} + seconds{second};
}

// Runs the controller on a clock moved by hand and collects each announced best, so that both the
// stored scores and the signals can be checked.
class HighScoreTest : public ::testing::Test {
 protected:
  HighScoreTest() {
    bus->DeclareSignal<NewHighScoreSignal>();
    subscription = bus->Subscribe<NewHighScoreSignal>([this](const NewHighScoreSignal& s) { fired.push_back(s); });
  }
  void SetNow(platform::SystemTime now) { clock->SetUtc(now); }
  static std::string Describe(const NewHighScoreSignal& s) {
    return std::string(HighScoreTypeName(s.Type)) + " " + std::to_string(s.OldHighScore) + "->" +
           std::to_string(s.NewHighScore);
  }
  // Empties the list as it reads it, so each call reports only the signals since the last one.
  std::vector<std::string> Fired() {
    std::vector<std::string> out;
    for (const auto& s : fired) out.push_back(Describe(s));
    fired.clear();
    return out;
  }

  // Members are created in this order, and the engine needs the clock. The controller is never
  // handed the clock; SetNow reaches it through the engine.
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(At(2024y / June / 3));
  platform::Engine engine{clock, "Scores"};
  std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
  std::shared_ptr<HalvaneHighScoreData> record = std::make_shared<HalvaneHighScoreData>();
  // Shares its record with the fixture, which lets tests look at the stored tables directly.
  HalvaneHighScoreDataController scores{record, bus};
  std::vector<NewHighScoreSignal> fired;
  // Declared last and so destroyed first, which ends the subscription before the list its callback
  // writes to is gone.
  platform::SignalSubscription subscription;
};

TEST_F(HighScoreTest, FirstScoreIsTheBestOfEveryPeriodAndOnlyHigherScoresCount) {
  scores.SubmitScore(0);
  scores.SubmitScore(-5);
  EXPECT_TRUE(Fired().empty()) << "nothing beats the implicit 0";
  // The named key is the one used by the calls without a key: the 10 submitted below without a key
  // counts as equal, not new.
  scores.SubmitScore("DEFAULT", 10);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"Daily 0->10", "Weekly 0->10", "Monthly 0->10", "Yearly 0->10",
                                               "AllTime 0->10"}));
  for (HighScoreType type : kHighScoreTypes) EXPECT_EQ(scores.GetHighScore(type), 10) << HighScoreTypeName(type);
  scores.SubmitScore(10);
  EXPECT_TRUE(Fired().empty()) << "an equal score is no new best";
  EXPECT_EQ(scores.GetHighScore("other", HighScoreType::AllTime), 0) << "keys are apart";
}

// 20 is below Monday's 50, which still stands for the week, month, year and all time. Only the
// daily table starts afresh on Tuesday.
TEST_F(HighScoreTest, NewDayStartsOnlyANewDailyBest) {
  scores.SubmitScore(50);  // Monday
  // Drops Monday's five signals so that the next check sees Tuesday's alone.
  Fired();
  SetNow(At(2024y / June / 4, 0, 0, 1));  // Tuesday
  scores.SubmitScore(20);
  EXPECT_EQ(Fired(), std::vector<std::string>{"Daily 0->20"});
  EXPECT_EQ(scores.GetHighScore(HighScoreType::Weekly), 50);
}

TEST_F(HighScoreTest, PeriodsStartAtMidnightUtcAndWeeksOnSunday) {
  struct Case {
    platform::SystemTime now;
    HighScoreType type;
    platform::SystemTime start;
  };
  // Both sides of a week's edge: one second before Sunday midnight the week still starts on 26
  // May, in the previous month, and at midnight itself it starts on 2 June.
  const std::vector<Case> cases = {
      {At(2024y / June / 1, 23, 59, 59), HighScoreType::Weekly, At(2024y / May / 26, 0)},  // a Saturday
      {At(2024y / June / 2, 0, 0, 0), HighScoreType::Weekly, At(2024y / June / 2, 0)},     // the next Sunday
      {At(2024y / June / 2, 18), HighScoreType::Weekly, At(2024y / June / 2, 0)},
      {At(2024y / June / 5, 7, 30), HighScoreType::Daily, At(2024y / June / 5, 0)},
      {At(2024y / June / 5, 7, 30), HighScoreType::Monthly, At(2024y / June / 1, 0)},
      {At(2024y / June / 5, 7, 30), HighScoreType::Yearly, At(2024y / January / 1, 0)},
  };
  for (const Case& c : cases) {
    SetNow(c.now);
    EXPECT_EQ(HalvaneHighScoreDataController::GetCurrentTime(c.type), platform::DateTime::Utc(c.start))
        << HighScoreTypeName(c.type) << " at " << platform::DateTime::Utc(c.now).ToIso8601();
  }
  // All time has no start of its own, so a default date serves as its one fixed key.
  EXPECT_EQ(HalvaneHighScoreDataController::GetCurrentTime(HighScoreType::AllTime), platform::DateTime());
  // 5 matches no period and is refused instead of falling back to one.
  EXPECT_THROW(HalvaneHighScoreDataController::GetCurrentTime(static_cast<HighScoreType>(5)),
               corbelin::ArgumentOutOfRangeError);

  SetNow(At(2024y / June / 1, 23, 59, 59));
  scores.SubmitScore(30);
  // One second takes Saturday 23:59:59 to Sunday 00:00:00. The weekly key changes while the
  // monthly one stays at 1 June.
  clock->Advance(seconds{1});
  EXPECT_EQ(scores.GetHighScore(HighScoreType::Weekly), 0) << "Saturday's best is last week's";
  EXPECT_EQ(scores.GetHighScore(HighScoreType::Monthly), 30);
}

// A read creates the key and the period on the way, but must not store the 0 it returns as a
// score.
TEST_F(HighScoreTest, ReadingAddsEmptyTablesButNoScore) {
  EXPECT_EQ(scores.GetHighScore(HighScoreType::Monthly), 0);
  ASSERT_EQ(record->keyToTypes.count("DEFAULT"), 1U);
  const auto& tables = record->keyToTypes.at("DEFAULT").typeToTimes;
  ASSERT_EQ(tables.count(HighScoreType::Monthly), 1U);
  EXPECT_TRUE(tables.at(HighScoreType::Monthly).timeToHighScore.empty());
}

// Five scores arrive one second apart: 5, 9, 7, 9, 7. Both nines stay, then the earlier seven; the
// 5 and the later 7 fall out.
TEST_F(HighScoreTest, TimedEntriesKeepTheThreeBestEarlierFirstAmongEquals) {
  std::vector<platform::DateTime> times;
  for (int score : {5, 9, 7, 9, 7}) {
    // Entries are keyed by whole seconds, so without this step the scores would merge into one.
    clock->Advance(seconds{1});
    times.push_back(platform::DateTime::Utc(floor<seconds>(clock->UtcNow())));
    scores.SetLastHighScore("DEFAULT", score);
  }
  const std::vector<std::pair<platform::DateTime, int>> expected = {{times[1], 9}, {times[3], 9}, {times[2], 7}};
  for (HighScoreType type : kHighScoreTypes) EXPECT_EQ(scores.GetAllHighScore("DEFAULT", type), expected);

  // Two entries within one second make one entry with the higher score.
  clock->Advance(seconds{1});
  const platform::DateTime second = platform::DateTime::Utc(floor<seconds>(clock->UtcNow()));
  scores.SetLastHighScore("DEFAULT", 12);
  // The lower score comes second, so simply overwriting would leave 3. The merged 12 takes one
  // place and pushes out the 7.
  scores.SetLastHighScore("DEFAULT", 3);
  const std::vector<std::pair<platform::DateTime, int>> merged = {{second, 12}, {times[1], 9}, {times[3], 9}};
  EXPECT_EQ(scores.GetAllHighScore("DEFAULT", HighScoreType::Daily), merged);
}

// Two eights are included because their order depends on time, which the stored form has to
// preserve.
TEST_F(HighScoreTest, StoredRecordReadsBackWithItsOrder) {
  scores.SubmitScore("race", 40);
  for (int score : {3, 8, 8}) {
    clock->Advance(seconds{1});
    scores.SetLastHighScore("race", score);
  }
  const nlohmann::json stored = *record;
  HalvaneHighScoreData reloaded = stored.get<HalvaneHighScoreData>();
  // Reads on the same unmoved clock, so the current periods match those the scores were stored
  // under.
  HalvaneHighScoreDataController again(std::make_shared<HalvaneHighScoreData>(reloaded), bus);
  for (HighScoreType type : kHighScoreTypes) {
    EXPECT_EQ(again.GetHighScore("race", type), 40);
    EXPECT_EQ(again.GetAllHighScore("race", type), scores.GetAllHighScore("race", type));
  }
  // "Daily" as text has the right shape but the wrong kind of key, so reading fails instead of
  // skipping the entry.
  const nlohmann::json namedType =
      nlohmann::json::parse(R"({"keyToTypes": {"race": {"typeToTimes": {"Daily": {}}}}})");
  EXPECT_THROW(namedType.get<HalvaneHighScoreData>(), platform::JsonError) << "types are stored by number";
}

}  // namespace
}  // namespace halvane
