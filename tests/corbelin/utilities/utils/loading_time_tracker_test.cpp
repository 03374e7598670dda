/*
 * Checks the static LoadingTimeTracker, which times named phases, logs a line when a phase ends
 * and gathers the durations into a JSON report. Tests start a phase, advance a manual clock, end
 * the phase, then read both the report and the log. The tracker and the log console outlive a
 * single test, so the fixture clears them.
 */
#include "corbelin/utilities/utils/loading_time_tracker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log_console.h"
#include "platform/loop/clock.h"
#include "platform/loop/frame_loop.h"

namespace corbelin {
namespace {

struct LoadingTimeTrackerTest : ::testing::Test {
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::FrameLoop loop{clock};
  void SetUp() override {
    LoadingTimeTracker::Clear();
    platform::LogConsole::Instance().Clear();
  }
  void TearDown() override { LoadingTimeTracker::Clear(); }
  void Wait(double seconds) { clock->Advance(std::chrono::duration<double>(seconds)); }
  // Finished phases are logged with the Error kind too, so the counts taken from this list include
  // normal report lines as well as complaints.
  static std::vector<std::string> Errors() {
    std::vector<std::string> texts;
    for (const auto& e : platform::LogConsole::Instance().Entries()) {
      if (e.kind == platform::LogKind::Error) texts.push_back(e.text);
    }
    return texts;
  }
};

TEST_F(LoadingTimeTrackerTest, ReportsFinishedPhasesInWholeMilliseconds) {
  Wait(10);
  LoadingTimeTracker::StartTrack(LoadTime::LoadUserData);
  LoadingTimeTracker::StartTrack(LoadTime::LoadBlueprint);
  Wait(1.2345);
  LoadingTimeTracker::EndTrack(LoadTime::LoadUserData);
  Wait(0.5);
  LoadingTimeTracker::EndTrack(LoadTime::LoadBlueprint);
  LoadingTimeTracker::EndTrack(LoadTime::Total);  // never started: nothing

  const auto report = LoadingTimeTracker::GenReport();
  // 1.2345 s is cut to 1234 ms, not rounded to 1235. The second phase spans both waits: 1.7345 s
  // gives 1734.
  EXPECT_EQ(report.dump(), R"({"loaduserdata":1234,"loadblueprint":1734})");
  ASSERT_EQ(Errors().size(), 2u);
  EXPECT_EQ(Errors()[0].rfind("LoadUserData takes 1.2345", 0), 0u) << Errors()[0];
  EXPECT_NE(Errors()[0].find(", totalPauseTime=0"), std::string::npos);
}

TEST_F(LoadingTimeTrackerTest, EndingTwiceKeepsTheFirstAndStartingTwiceMovesTheStart) {
  LoadingTimeTracker::StartTrack(LoadTime::LoadScene);
  Wait(2);
  // The second start logs a complaint yet still replaces the start time, so the phase measures the
  // 1 s that follows and not 3 s.
  LoadingTimeTracker::StartTrack(LoadTime::LoadScene);
  EXPECT_EQ(Errors(), std::vector<std::string>{"[ERROR] Already tracking LoadScene"});
  Wait(1);
  LoadingTimeTracker::EndTrack(LoadTime::LoadScene);
  Wait(5);
  LoadingTimeTracker::EndTrack(LoadTime::LoadScene);
  EXPECT_EQ(Errors().size(), 2u) << "one report line only";
  EXPECT_EQ(LoadingTimeTracker::GenReport()["loadscene"], 1000);

  LoadingTimeTracker::Clear();
  EXPECT_TRUE(LoadingTimeTracker::GenReport().empty());
  EXPECT_FALSE(LoadingTimeTracker::SentAnalytics);
}

TEST_F(LoadingTimeTrackerTest, PausesThatEndedBeforeNowAreTakenOff) {
  LoadingTimeTracker::StartTrack(LoadTime::Login);
  Wait(10);
  // The pause lists are paired by index and hold seconds. Of the 10 s, the pauses 1 to 3 and 4 to
  // 5 take off 2 + 1, leaving 7000 ms.
  LoadingTimeTracker::StartPauseTime = {1, 4};
  LoadingTimeTracker::EndPauseTime = {3, 5, 50};  // the third ends in the future
  LoadingTimeTracker::EndTrack(LoadTime::Login);
  EXPECT_EQ(LoadingTimeTracker::GenReport()["login"], 7000);

  // An end without a start is reported and stops the count there.
  platform::LogConsole::Instance().Clear();
  LoadingTimeTracker::StartTrack(LoadTime::LoadConfig);
  // Three ends now face the two starts kept from above, so index 2 has no partner. One error names
  // that index with both lists, and the phase's own report line makes the second.
  LoadingTimeTracker::EndPauseTime = {3, 5, 6};
  Wait(1);
  LoadingTimeTracker::EndTrack(LoadTime::LoadConfig);
  ASSERT_EQ(Errors().size(), 2u);
  EXPECT_EQ(Errors()[0], "Error here: 2 [1.0,4.0] [3.0,5.0,6.0]");
}

}  // namespace
}  // namespace corbelin
