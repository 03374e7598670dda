/*
 * Drives a SessionController with focus reports, a manual clock and frame steps, and reads the
 * events it tracked from the world's analytics. Two kinds of time are involved: the length of an
 * absence comes from the clock, while heartbeats follow the frames of the loop. Returning from a
 * short absence tracks FocusIn, and returning from a long one starts a new session instead.
 * Application is shared by the process, so it is reset before and after each test.
 */
#include "corbelin_services/analytics/session_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "corbelin_services/analytics/common_events.h"
#include "corbelin_services/support/ad_test_world.h"
#include "platform/core/application.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"

namespace corbelin {
namespace {

class SessionControllerTest : public ::testing::Test {
 protected:
  SessionControllerTest() {
    platform::Application::Instance().ResetForTests();
    session = &platform::GameObject::Create("session").AddComponent<SessionController>();
    // Must come before the first frame, because that frame starts the object and tracks the
    // session with these dependencies.
    session->Construct(world.analytics, std::make_shared<DeviceInfo>(prefs));
    world.Frames(1);  // the object starts: the first session
  }
  ~SessionControllerTest() override { platform::Application::Instance().ResetForTests(); }

  std::vector<std::string> Tracked() const {
    std::vector<std::string> names;
    for (const auto& event : world.analytics->tracked) names.emplace_back(event->ClassName());
    return names;
  }
  // Runs no frames, so an absence moves the clock but not the heartbeat.
  void Away(std::chrono::minutes minutes) {
    platform::Application::Instance().ReportFocus(false);
    world.clock->Advance(minutes);
    platform::Application::Instance().ReportFocus(true);
  }

  testing::AdTestWorld world;
  platform::TempDir dir;
  std::shared_ptr<platform::PreferenceStore> prefs = std::make_shared<platform::PreferenceStore>(dir.Path());
  // Borrowed: the component belongs to its game object, not to the fixture.
  SessionController* session = nullptr;
};

TEST_F(SessionControllerTest, ASessionStartsWithItsObjectAndBeatsEveryThirtySecondsOfRealTime) {
  ASSERT_EQ(Tracked(), std::vector<std::string>{"SessionStarted"});
  // A UUID's 36 characters without its four hyphens.
  EXPECT_EQ(session->SessionId.size(), 32U);
  EXPECT_EQ(session->SessionId.find('-'), std::string::npos);
  const auto* started = world.analytics->Of<SessionStarted>().front();
  EXPECT_EQ(started->InstallId.size(), 36U);
  EXPECT_TRUE(started->FirstLaunch) << "the very first read on this device";
  world.engine.loop.SetTimeScale(0);  // real time, not game time
  // 299 frames of 0.1 s are 29.9 s, just too short for a beat; two more reach 30.1 s. A time scale
  // of 0 would stop a heartbeat based on game time.
  world.engine.loop.StepFrames(299, 0.1);
  EXPECT_EQ(world.analytics->Of<Heartbeat>().size(), 0U);
  world.engine.loop.StepFrames(2, 0.1);
  EXPECT_EQ(world.analytics->Of<Heartbeat>().size(), 1U);
  world.engine.loop.StepFrames(300, 0.1);
  EXPECT_EQ(world.analytics->Of<Heartbeat>().size(), 2U);
}

TEST_F(SessionControllerTest, AShortAbsenceKeepsTheSessionAndALongOneStartsANewOne) {
  const std::string first = session->SessionId;
  Away(std::chrono::minutes(9));
  EXPECT_EQ(Tracked(), (std::vector<std::string>{"SessionStarted", "FocusOut", "FocusIn"}));
  EXPECT_EQ(session->SessionId, first);

  world.analytics->tracked.clear();
  Away(std::chrono::minutes(11));
  // SessionStarted takes the place of FocusIn when a new session begins.
  EXPECT_EQ(Tracked(), (std::vector<std::string>{"FocusOut", "SessionStarted"}));
  EXPECT_NE(session->SessionId, first);
  EXPECT_FALSE(world.analytics->Of<SessionStarted>().front()->FirstLaunch);
  // One heartbeat loop: the new session's.
  world.analytics->tracked.clear();
  // 30.1 s is time for one beat; if the first session's loop were still running there would be
  // two.
  world.engine.loop.StepFrames(301, 0.1);
  EXPECT_EQ(world.analytics->Of<Heartbeat>().size(), 1U);

  // The clock went back while away: a new session too.
  world.analytics->tracked.clear();
  platform::Application::Instance().ReportFocus(false);
  // The absence comes out as minus one minute, which is below the limit but still must not keep
  // the session.
  world.clock->SetUtc(world.clock->UtcNow() - std::chrono::minutes(1));
  platform::Application::Instance().ReportFocus(true);
  EXPECT_EQ(Tracked(), (std::vector<std::string>{"FocusOut", "SessionStarted"}));
}

TEST_F(SessionControllerTest, AFocusGainWithoutALossTracksNothing) {
  world.analytics->tracked.clear();
  // The controller has seen no loss before this gain, so there is no absence to judge.
  platform::Application::Instance().ReportFocus(true);
  EXPECT_TRUE(world.analytics->tracked.empty());
}

}  // namespace
}  // namespace corbelin
