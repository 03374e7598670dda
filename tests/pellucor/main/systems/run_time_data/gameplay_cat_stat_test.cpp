/*
 * Plays the eating and cleaning tweens of a cat's stats on a loop stepped by hand, and checks the
 * end values, the order of the callbacks and the death of the stats in mid-tween. The tests start
 * a tween, step frames of 0.1 s, then read the stat and what the callbacks left in journal and
 * progress.
 */
#include "pellucor/main/systems/run_time_data/gameplay_cat_stat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/loop/clock.h"

namespace pellucor {
namespace {

class GameplayCatStatTest : public ::testing::Test {
 protected:
  GameplayCatStatTest() {
    engine.loop.SetFixedDeltaTime(0);
    level.MaxStarveStat = 10.0F;
    level.MaxDirtyStat = 4.0F;
  }
  void Frame() { engine.loop.Step(0.1); }
  // Notes each callback with the frame it ran in.
  std::function<void()> Note(const std::string& what) {
    // The frame number is read when the callback runs, not when Note is called.
    return [this, what] { journal.push_back(what + "@" + std::to_string(engine.loop.Time().frameCount)); };
  }

  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  FtcLevelDataRecord level;
  GameplayCatStat stat;
  std::vector<std::string> journal;
  std::vector<float> progress;
};

TEST_F(GameplayCatStatTest, EatingPastTheMaximumStopsThereAndReportsTheFullMealAFrameAfterTheTween) {
  stat.StarveStat = 6.0F;
  // 6 + 8 would be 14, so the stat has to be held at the maximum of 10.
  stat.Eat(level, 8.0F, 0.5F, Note("start"), [this](float p) { progress.push_back(p); }, Note("tween"),
           Note("full"));
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_FLOAT_EQ(stat.StarveStat, 10.0F);
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_EQ(journal[0].substr(0, 6), "start@");
  // The offset skips the name and the @: six characters for "tween@", five for "full@".
  const int tweenFrame = std::stoi(journal[1].substr(6));
  const int fullFrame = std::stoi(journal[2].substr(5));
  EXPECT_EQ(journal[1].substr(0, 6), "tween@");
  EXPECT_GT(fullFrame, tweenFrame);
  ASSERT_FALSE(progress.empty());
  EXPECT_FLOAT_EQ(progress.back(), 1.0F);
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
}

TEST_F(GameplayCatStatTest, AMealThatStaysBelowTheMaximumIsNeverFull) {
  stat.Eat(level, 3.0F, 0.3F, {}, {}, Note("tween"), Note("full"));
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FLOAT_EQ(stat.StarveStat, 3.0F);
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].substr(0, 6), "tween@");
}

TEST_F(GameplayCatStatTest, CleaningToTheMaximumMakesTheCatCleanRightBeforeTheTweenEnds) {
  stat.IsClean = false;
  stat.DirtyStat = 1.0F;
  // 1 + 3 lands exactly on the maximum of 4, so reaching it is enough.
  stat.Clean(level, 3.0F, 0.2F, {}, [this](float p) { progress.push_back(p); }, Note("tween"), Note("clean"));
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_TRUE(stat.IsClean);
  EXPECT_FLOAT_EQ(stat.DirtyStat, 4.0F);
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[0].substr(0, 6), "clean@");
  EXPECT_EQ(journal[1].substr(0, 6), "tween@");
  EXPECT_EQ(journal[0].substr(6), journal[1].substr(6)) << "in the same call";
  EXPECT_FLOAT_EQ(progress.back(), 1.0F);
}

TEST_F(GameplayCatStatTest, StatsThatEndWhileATweenPlaysAreNotWrittenAfterwards) {
  auto owned = std::make_unique<GameplayCatStat>();
  bool called = false;
  owned->Eat(level, 20.0F, 0.5F, {}, [&](float) { called = true; }, {}, {});
  // Destroyed before a single frame runs, so any later progress call would come from a tween that
  // outlived its stats.
  owned.reset();
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace pellucor
