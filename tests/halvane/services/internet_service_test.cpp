// The internet and world-time service against a local HTTP server: the two
// readings, what a failed query gives, reachability, and the day rules.

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "halvane/services/internet_service.h"
#include "platform/core/device.h"
#include "platform/engine.h"
#include "support/local_http_server.h"
#include "support/log_services.h"

namespace halvane {
namespace {

using platform::DateTime;

class InternetServiceTest : public ::testing::Test {
 protected:
  InternetServiceTest() {
    // Device state is static and outlives a test, so it is reset before and after each one.
    platform::Device::Reset();
    // Two hours differs from the +01:00 in the served answer, so a reading left in the server's
    // zone would show up.
    clock->SetLocalOffset(std::chrono::minutes(120));
    // The address is static as well, hence the clearing in the destructor. The service requests
    // "/ip" below this base, which is why the tests serve "/api/ip".
    InternetService::SetWorldTimeAPIUrl(server.Url("/api"));
    service = std::make_shared<InternetService>(log);
    service->SetTimeouts({2, 5});
  }
  ~InternetServiceTest() override {
    InternetService::SetWorldTimeAPIUrl("");
    platform::Device::Reset();
  }
  template <class T>
  T Wait(const platform::Task<T>& task) {
    // The server answers in real time while the loop advances by hand, so each turn steps a frame
    // and then really sleeps. 4000 turns of 2 ms allow at least 8 s before the wait is given up.
    for (int i = 0; i < 4000 && !task.IsDone(); ++i) {
      engine.loop.Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(task.IsDone());
    return task.Result();
  }

  // Declared before engine, whose initializer takes it.
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock};
  testing_support::LocalHttpServer server;
  std::shared_ptr<test_support::RecordingLogService> log = std::make_shared<test_support::RecordingLogService>();
  std::shared_ptr<InternetService> service;
};

TEST_F(InternetServiceTest, BothReadingsComeFromOneAnswerInTheirOwnZone) {
  // Both members name one instant: 19:32:17 at +01:00 is 18:32:17 UTC, and 20:32:17 in the
  // device's +02:00 zone.
  server.Serve("/api/ip",
               R"({"abbreviation":"CET","datetime":"2024-02-15T19:32:17.123456+01:00",)"
               R"("utc_datetime":"2024-02-15T18:32:17.123456+00:00","unixtime":1708021937})",
               "application/json");
  std::optional<DateTime> local = Wait(service->GetCurrentTimeAsync());
  ASSERT_TRUE(local);
  EXPECT_EQ(local->Kind(), platform::DateTimeKind::Local);
  EXPECT_EQ(local->Offset(), std::chrono::minutes(120)) << "expressed in the device's zone";
  EXPECT_EQ(local->ToIso8601(), "2024-02-15T20:32:17.123456+02:00");
  std::optional<DateTime> utc = Wait(service->GetCurrentUTCTimeAsync());
  ASSERT_TRUE(utc);
  EXPECT_EQ(utc->Kind(), platform::DateTimeKind::Utc);
  EXPECT_EQ(utc->ToIso8601(), "2024-02-15T18:32:17.123456Z");
  EXPECT_EQ(server.Requests("/api/ip"), 2) << "each query sends its own request";
  EXPECT_TRUE(log->lines.empty());
}

TEST_F(InternetServiceTest, AMissingMemberFailsOnlyItsReading) {
  // Without "utc_datetime" the local reading still succeeds and the UTC one comes back as an empty
  // optional.
  server.Serve("/api/ip", R"({"datetime":"2024-02-15T19:32:17+01:00"})", "application/json");
  EXPECT_TRUE(Wait(service->GetCurrentTimeAsync()));
  EXPECT_FALSE(Wait(service->GetCurrentUTCTimeAsync()));
  EXPECT_FALSE(log->Has("error", "No internet!")) << "an unreadable member is not a network failure";
}

TEST_F(InternetServiceTest, AFailedQueryGivesNoTimeAndLogsNoInternet) {
  testing_support::ClosedPort closed;
  server.Serve("/api/down", "", "text/plain", 503);
  // A body that is not JSON counts as a failed query and logs the error, unlike valid JSON that
  // merely lacks a member.
  server.Serve("/api/ip", "<html>", "text/html");
  struct Case {
    std::string base;
  };
  for (const Case& c : {Case{closed.Url("/api")}, Case{server.Url("/api/down/x")}, Case{server.Url("/api")}}) {
    // Cleared for each base, so the error found below belongs to this case and not to an earlier
    // one.
    log->lines.clear();
    InternetService::SetWorldTimeAPIUrl(c.base);
    EXPECT_FALSE(Wait(service->GetCurrentTimeAsync())) << c.base;
    EXPECT_TRUE(log->Has("error", "No internet!")) << c.base;
    // Offline, a new day never starts through the world time.
    EXPECT_FALSE(Wait(service->IsDifferentDay(DateTime::FromFields(2000, 1, 1)))) << c.base;
  }
}

TEST_F(InternetServiceTest, ReachabilityIsTrueUntilTheFirstCheckThenFollowsTheDevice) {
  platform::Device::SetInternetReachability(platform::NetworkReachability::NotReachable);
  EXPECT_TRUE(service->IsInternetAvailable());
  // The first check happens within Initialize, with no frame stepped: the answer turns from true
  // to false at once.
  service->Initialize();
  EXPECT_FALSE(service->IsInternetAvailable());
  platform::Device::SetInternetReachability(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
  engine.loop.SetTimeScale(0);  // real time: the poll goes on
  // One second in, the old answer still stands; after 130 frames, about 2.17 s, the new one is in.
  // The poll therefore falls between the two.
  engine.loop.StepFrames(60, 1.0 / 60);
  EXPECT_FALSE(service->IsInternetAvailable());
  engine.loop.StepFrames(70, 1.0 / 60);
  EXPECT_TRUE(service->IsInternetAvailable());
}

TEST(InternetServiceRulesTest, DifferentDaysAndWholeDays) {
  InternetService service(std::make_shared<test_support::RecordingLogService>());
  const DateTime base = DateTime::FromFields(2024, 3, 10, 0, 1);
  // A different day means at least 24 hours from a to b, not a change of date: 12:00 to 11:59 the
  // next day is 23 h 59 min and gives false, while exactly 24 hours gives true. Order matters, so
  // the reversed pair in the last row is false.
  struct Case {
    DateTime a, b;
    bool different;
  };
  const Case cases[] = {
      {base, DateTime::FromFields(2024, 3, 10, 23, 59), false},
      {base, DateTime::FromFields(2024, 3, 11, 0, 1), true},
      {DateTime::FromFields(2024, 3, 10, 12, 0), DateTime::FromFields(2024, 3, 11, 11, 59), false},
      {DateTime::FromFields(2024, 3, 11, 0, 1), base, false},
  };
  for (const auto& c : cases) EXPECT_EQ(service.IsDifferentDay(c.a, c.b), c.different) << c.b.ToIso8601();

  struct DayCase {
    double days;
    int whole;
  };
  // Part days are dropped, so 1.99 gives 1 and 0.99 gives 0; a span that runs backwards gives 0
  // rather than -3.
  for (const DayCase& c : {DayCase{1.99, 1}, DayCase{0.99, 0}, DayCase{-3, 0}, DayCase{3, 3}}) {
    // The span is passed entirely as seconds, 259200 for 3 days, and FromFields carries it over
    // into later dates.
    const auto seconds = static_cast<int>(c.days * 24 * 3600);
    EXPECT_EQ(InternetService::ToTalDiffDay(base, DateTime::FromFields(2024, 3, 10, 0, 1, seconds)), c.whole) << c.days;
  }
}

}  // namespace
}  // namespace halvane
