/*
 * Checks how long a level was played and what passing it reports. A hand-moved clock given to the
 * engine stands for time, so hours pass without waiting. The first tests drive the counter alone
 * through start and stop; the last builds a template world on the same clock and passes levels
 * through the handler, reading the result from recorded signals, the level controller and the
 * preference store's commit count.
 */
#include "pellucor/main/systems/level/level_data_handler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>

#include "halvane/support/template_world.h"
#include "platform/engine.h"
#include "platform/storage/temp_dir.h"

namespace pellucor {
namespace {

using namespace std::chrono_literals;

class PlayTimeTest : public ::testing::Test {
 protected:
  std::shared_ptr<platform::ManualClock> clock_ = std::make_shared<platform::ManualClock>();
  platform::Engine engine_{clock_};
  // Takes no clock itself; the tests steer its time through the one handed to the engine.
  CounterSystem counter_;
};

TEST_F(PlayTimeTest, WholeSecondsOnTheMonotonicClockAndNeverNegative) {
  struct Case {
    const char* name;
    std::chrono::duration<double> played;
    std::chrono::seconds wallClockShift;  // the player moving the device clock meanwhile
    int expected;
  };
  // One counter serves all the cases, so each start must also clear the previous one. Seconds are
  // cut, not rounded: 59.9 gives 59.
  const Case cases[] = {
      {"FractionDropped", 59.9s, 0s, 59},
      {"Instant", 0s, 0s, 0},
      {"UnderASecond", 0.999s, 0s, 0},
      {"ClockSetBack", 30s, -3600s, 30},
      {"ClockSetForward", 30s, 86400s, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    counter_.StartTimeCounter();
    clock_->Advance(c.played);
    // Shifted between start and stop, so a count taken from UTC would be off by the whole shift.
    clock_->SetUtc(clock_->UtcNow() + c.wallClockShift);
    counter_.StopTimeCounter();
    EXPECT_EQ(counter_.TotalTime(), c.expected);
  }
}

TEST_F(PlayTimeTest, StopWithoutStartIsZeroAndASecondStartRestartsTheCount) {
  // A large reading first, so a stop that measured from the clock's origin could not pass as zero.
  clock_->Advance(1'000'000s);
  counter_.StopTimeCounter();
  EXPECT_EQ(counter_.TotalTime(), 0);

  counter_.StartTimeCounter();
  clock_->Advance(40s);
  // Drops the 40 s already counted: the result is 12, not 52.
  counter_.StartTimeCounter();
  clock_->Advance(12.5s);
  counter_.StopTimeCounter();
  EXPECT_EQ(counter_.TotalTime(), 12);

  // A stop measures from the last start, not from the last stop.
  clock_->Advance(5s);
  // 12.5 + 5 = 17.5 s since the last start, cut to 17.
  counter_.StopTimeCounter();
  EXPECT_EQ(counter_.TotalTime(), 17);
}

TEST_F(PlayTimeTest, AnEndlessLevelIsCappedAtTheLargestInt) {
  counter_.StartTimeCounter();
  // Far more seconds than an int holds, so the value must be capped before it is narrowed.
  clock_->Advance(std::chrono::duration<double>(1e12));
  counter_.StopTimeCounter();
  EXPECT_EQ(counter_.TotalTime(), std::numeric_limits<int>::max());
}

class LevelDataHandlerTest : public PlayTimeTest {
 protected:
  void SetUp() override {
    world_ = std::make_unique<halvane::testing::TemplateWorld>(dir_.Path());
    world_->Start();
    world_->LoadTables();
    levels_ = world_->Levels();
    // The handler gets its own counter; the inherited one plays no part here.
    counterPtr_ = std::make_shared<CounterSystem>();
    handler_ = std::make_unique<LevelDataHandler>(levels_, counterPtr_);
  }
  void TearDown() override {
    // Released users first: the handler holds the controller, which comes from the world. The
    // directory, a member declared before the world, goes last.
    handler_.reset();
    levels_.reset();
    world_.reset();
  }
  platform::TempDir dir_{"pellucor-levels"};
  std::unique_ptr<halvane::testing::TemplateWorld> world_;
  std::shared_ptr<halvane::HalvaneLevelDataController> levels_;
  std::shared_ptr<CounterSystem> counterPtr_;
  std::unique_ptr<LevelDataHandler> handler_;
};

TEST_F(LevelDataHandlerTest, PassReportsTheWholeSecondsPlayedAndMovesOn) {
  // Recorders must exist before the level starts, or the check that no start is reported would
  // prove nothing.
  halvane::testing::SignalRecorder<halvane::LevelEndedSignal> ended(*world_->Bus());
  halvane::testing::SignalRecorder<halvane::LevelStartedSignal> started(*world_->Bus());
  const int first = levels_->CurrentLevel();
  const std::uint64_t commitsBefore = world_->prefs->CommitCount();

  handler_->StartLevel();
  clock_->Advance(59.9s);
  clock_->SetUtc(clock_->UtcNow() - 2h);
  handler_->PassLevel();

  EXPECT_TRUE(started.fired.empty()) << "a start is not reported";
  ASSERT_EQ(ended.fired.size(), 1U);
  EXPECT_EQ(ended.fired[0].Level, first);
  EXPECT_TRUE(ended.fired[0].IsWin);
  EXPECT_EQ(ended.fired[0].Time, 59);
  EXPECT_EQ(counterPtr_->TotalTime(), 59);
  EXPECT_EQ(levels_->CurrentLevel(), first + 1);
  EXPECT_GT(world_->prefs->CommitCount(), commitsBefore) << "the pass saves the player data";

  // A pass with no start in this run reports no time.
  auto freshCounter = std::make_shared<CounterSystem>();
  // Shares the level controller but has a counter that was never started, so the 100 s must not
  // show up in the signal.
  LevelDataHandler fresh(levels_, freshCounter);
  clock_->Advance(100s);
  fresh.PassLevel();
  ASSERT_EQ(ended.fired.size(), 2U);
  EXPECT_EQ(ended.fired[1].Time, 0);
  EXPECT_EQ(ended.fired[1].Level, first + 1);
}

}  // namespace
}  // namespace pellucor
