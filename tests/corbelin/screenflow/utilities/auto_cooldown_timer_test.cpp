/*
 * Steps a frame loop by hand and compares what countdown timers report with the unscaled time at
 * which each report came. Start takes a timer from the pooling factory and records into the
 * fixture, Seconds advances the loop, and ComeBackAfter fires the focus signal on the bus that the
 * timers share. Around that path the tests check the reporting cycle, the return to the pool,
 * handles that have gone stale, and callbacks that end or reuse the timer they run in.
 */
#include "corbelin/screenflow/utilities/auto_cooldown_timer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "corbelin/screenflow/utilities/auto_cooldown_timer_factory.h"
#include "corbelin/utilities/application/application_signals.h"
#include "platform/core/log_console.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus.h"
#include "platform/loop/clock.h"
#include "platform/loop/frame_loop.h"

namespace corbelin {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;

// A report: the loop's unscaled time and the seconds left it was given.
struct Report {
  double at;
  std::int64_t left;
  // Lets EXPECT_EQ compare whole vectors of reports. The times are compared exactly, which works
  // because the tests that check them step in whole seconds.
  friend bool operator==(const Report&, const Report&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints {60 s: 3600}
// instead of raw bytes.
void PrintTo(const Report& report, std::ostream* os) { *os << "{" << report.at << " s: " << report.left << "}"; }

class AutoCooldownTimerTest : public ::testing::Test {
 protected:
  AutoCooldownTimerTest() {
    platform::LogConsole::Instance().Clear();
    loop.SetFixedDeltaTime(0);
    // The bus and the factory already exist here, since members are initialised before the
    // constructor body. Timers are made later, in the tests, so the signal is declared before any
    // of them.
    signalBus->DeclareSignal<UpdateTimeAfterFocusSignal>();
  }

  // Starts a countdown on a fresh timer from the factory, recording into
  // reports and completions.
  std::pair<std::shared_ptr<AutoCooldownTimer>, CooldownHandle> Start(std::int64_t seconds) {
    std::shared_ptr<AutoCooldownTimer> timer = factory->Create();
    // The first report arrives during this call, so reports already holds one entry when Start
    // returns. With 0 seconds the completion arrives here too.
    CooldownHandle handle = timer->CountDown(
        seconds, [this](std::int64_t left) { reports.push_back({Now(), left}); }, [this] { ++completions; });
    return {timer, handle};
  }

  double Now() const { return loop.Time().unscaledTime; }
  // Takes count separate frames of step seconds each, so a countdown gets the chance to tick in
  // every one of them.
  void Seconds(int count, double step = 1.0) {
    for (int i = 0; i < count; ++i) loop.Step(step);
  }
  void ComeBackAfter(double seconds) { signalBus->Fire(UpdateTimeAfterFocusSignal{seconds}); }

  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  // Declaration order matters: the loop is built from the clock above it, and the factory from the
  // bus above it.
  platform::FrameLoop loop{clock};
  std::shared_ptr<platform::SignalBus> signalBus = std::make_shared<platform::SignalBus>();
  std::unique_ptr<AutoCooldownTimerFactory> factory = std::make_unique<AutoCooldownTimerFactory>(signalBus);
  std::vector<Report> reports;
  int completions = 0;
};

TEST_F(AutoCooldownTimerTest, CycleFollowsTheTimeLeftWithStrictThresholds) {
  AutoCooldownTimer timer(signalBus);
  struct Case {
    std::int64_t seconds;
    std::int64_t cycle;
  };
  // Each limit belongs to the shorter cycle: exactly 3600 s is still reported every second, and
  // 3601 s is the first value reported by the minute. Zero and negative times fall into the
  // one-second cycle.
  const std::vector<Case> cases = {
      {-5, 1},
      {0, 1},
      {kHour, 1},
      {kHour + 1, 60},
      {kDay, 60},
      {kDay + 1, 3600},
      {30 * kDay, 3600},
      {30 * kDay + 1, 86400},
      {400 * kDay, 86400},
  };
  for (const Case& c : cases) EXPECT_EQ(timer.GetCycleByTime(c.seconds), c.cycle) << c.seconds << " s";
}

TEST_F(AutoCooldownTimerTest, ShortCountdownReportsEverySecondThenCompletesAndGoesBackToThePool) {
  auto [timer, handle] = Start(3);
  EXPECT_EQ(reports, (std::vector<Report>{{0, 3}}));
  EXPECT_TRUE(handle.IsActive());
  Seconds(5);
  // Three seconds give four reports, the starting value and one for each tick. The fourth and
  // fifth steps add nothing because the countdown ended at 0.
  EXPECT_EQ(reports, (std::vector<Report>{{0, 3}, {1, 2}, {2, 1}, {3, 0}}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(handle.IsActive());
  EXPECT_FALSE(timer->IsCounting());
  EXPECT_EQ(factory->Pool().NumActive(), 0);
  EXPECT_EQ(factory->Pool().NumInactive(), 1);
  // The next timer is the same object, reused.
  EXPECT_EQ(factory->Create(), timer);
}

TEST_F(AutoCooldownTimerTest, ZeroCompletesInsideTheCall) {
  auto [timer, handle] = Start(0);
  EXPECT_EQ(reports, (std::vector<Report>{{0, 0}}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(handle.IsActive());
  Seconds(3);
  EXPECT_EQ(reports.size(), 1U);
  EXPECT_EQ(factory->Pool().NumActive(), 0);
}

TEST_F(AutoCooldownTimerTest, MinuteCountdownSwitchesToSecondsAtOneHourAndReportsThatValueTwice) {
  // The returned timer and handle are dropped at once and the countdown still runs, so letting go
  // of a handle does not end it.
  Start(61 * kMinute);
  Seconds(62);
  // 3660 s is above one hour, so the cycle is 60 s and the second report comes at 60. There 3600 s
  // are left, the cycle drops to one second, and the new cycle opens with its own report of 3600.
  // Steps 61 and 62 then add one report each.
  ASSERT_EQ(reports.size(), 5U);
  EXPECT_EQ(reports[0], (Report{0, 3660}));
  EXPECT_EQ(reports[1], (Report{60, 3600}));
  EXPECT_EQ(reports[2], (Report{60, 3600}));
  EXPECT_EQ(reports[3], (Report{61, 3599}));
  EXPECT_EQ(reports[4], (Report{62, 3598}));
  EXPECT_EQ(completions, 0);
}

TEST_F(AutoCooldownTimerTest, DailyCountdownSwitchesToHours) {
  // After one day 30 days and 10 s are left, still above the 30-day limit, so the next tick is
  // again a day away. After the second day the time left is under it, the hourly cycle starts by
  // repeating the value, and one hour later 3600 s are gone.
  Start(31 * kDay + 10);
  loop.Step(kDay);
  loop.Step(kDay);
  loop.Step(kHour);
  const std::vector<Report> expected = {
      {0, 31 * kDay + 10},
      {static_cast<double>(kDay), 30 * kDay + 10},
      {static_cast<double>(2 * kDay), 29 * kDay + 10},
      {static_cast<double>(2 * kDay), 29 * kDay + 10},
      {static_cast<double>(2 * kDay + kHour), 29 * kDay + 10 - kHour},
  };
  EXPECT_EQ(reports, expected);
}

TEST_F(AutoCooldownTimerTest, TimeInTheBackgroundIsTakenOff) {
  struct Case {
    const char* name;
    std::int64_t countdown;
    double away;
    std::vector<std::int64_t> reported;  // after coming back, then one second later
    int completions;
  };
  // The time away is cut to whole seconds before it is taken off: 11 s loses 1 to the first tick,
  // then 10.9 counts as 10, which leaves 0 and completes without a report. For 3 h 30 s the first
  // tick takes a minute, 10830 - 60 = 10770, and an hour away leaves 7170, then 7110.
  const std::vector<Case> cases = {
      // The tick at 0 already counted the first second: 1199 left when away.
      {"20 minutes left, 10 away", 20 * kMinute, 600, {599, 598}, 0},
      {"5 minutes left, 10 away", 5 * kMinute, 600, {}, 1},
      {"exactly used up", 11, 10.9, {}, 1},
      {"fractions are dropped", 100, 10.99, {89, 88}, 0},
      {"a clock set back takes nothing", 100, -50, {99, 98}, 0},
      {"minutes stay minutes", 3 * kHour + 30, 3600, {7170, 7110}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reports.clear();
    completions = 0;
    auto [timer, handle] = Start(c.countdown);
    // Drops the report made inside CountDown, so that what remains came after the return.
    reports.clear();
    ComeBackAfter(c.away);
    // The long countdown ticks by the minute and needs 60 one-second frames to show its next
    // report; the others need one.
    Seconds(c.countdown > 2 * kHour ? 60 : 1);
    std::vector<std::int64_t> left;
    for (const Report& report : reports) left.push_back(report.left);
    EXPECT_EQ(left, c.reported);
    EXPECT_EQ(completions, c.completions);
    handle.Dispose();
    // Completed or disposed, nothing more ever arrives.
    reports.clear();
    ComeBackAfter(1);
    Seconds(2);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(completions, c.completions);
  }
}

TEST_F(AutoCooldownTimerTest, AnIdleTimerIgnoresTheFocusSignalAndStaysWithItsOwner) {
  std::shared_ptr<AutoCooldownTimer> timer = factory->Create();
  // No countdown is running, so the time away must not count as one used up: that would put the
  // timer back in the pool while its owner still holds it.
  ComeBackAfter(600);
  EXPECT_TRUE(timer->IsSpawned());
  EXPECT_EQ(factory->Pool().NumActive(), 1);
  // A second caller gets another timer, not this one.
  EXPECT_NE(factory->Create(), timer);
}

TEST_F(AutoCooldownTimerTest, DisposeStopsTheCountdownAndStaleHandlesDoNothing) {
  auto [timer, first] = Start(10);
  Seconds(2);
  first.Dispose();
  Seconds(3);
  // The reports are 10, 9 and 8; the three seconds after Dispose add none.
  EXPECT_EQ(reports.size(), 3U);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(factory->Pool().NumActive(), 0);

  // The same object serves the next countdown; the old handle cannot end it.
  auto [again, second] = Start(10);
  // The stale handle proves something only if both countdowns share one object, hence ASSERT.
  ASSERT_EQ(again, timer);
  first.Dispose();
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(second.IsActive());
  Seconds(2);
  EXPECT_EQ(reports.size(), 6U);
  second.Dispose();
  second.Dispose();
  // Disposing twice returns the object once, so the pool holds one timer and could not hand the
  // same one to two callers.
  EXPECT_EQ(factory->Pool().NumInactive(), 1);
}

TEST_F(AutoCooldownTimerTest, ASecondCountdownReplacesTheFirst) {
  auto [timer, handle] = Start(100);
  std::vector<std::int64_t> second;
  // The first countdown loses its callbacks here: reports keeps just the 100 from its start.
  timer->CountDown(50, [&](std::int64_t left) { second.push_back(left); }, nullptr);
  Seconds(3);
  EXPECT_EQ(second, (std::vector<std::int64_t>{50, 49, 48, 47}));
  EXPECT_EQ(reports.size(), 1U);
}

TEST_F(AutoCooldownTimerTest, CallbacksMayEndOrReuseTheTimer) {
  std::shared_ptr<AutoCooldownTimer> timer = factory->Create();
  std::shared_ptr<AutoCooldownTimer> reused;
  std::vector<std::int64_t> firstReports;
  std::vector<std::int64_t> secondReports;
  timer->CountDown(
      5,
      [&](std::int64_t left) {
        firstReports.push_back(left);
        // Reached after two seconds. The pool gives back the very timer whose callback is still
        // running, so the old countdown has to stop without disturbing the new one, which reports
        // 2, 1 and 0 and completes at four seconds.
        if (left == 3) {
          timer->Dispose();
          reused = factory->Create();
          reused->CountDown(2, [&](std::int64_t l) { secondReports.push_back(l); }, [&] { ++completions; });
        }
      },
      [&] { ADD_FAILURE() << "the ended countdown completed"; });
  Seconds(5);
  EXPECT_EQ(reused, timer);
  EXPECT_EQ(firstReports, (std::vector<std::int64_t>{5, 4, 3}));
  EXPECT_EQ(secondReports, (std::vector<std::int64_t>{2, 1, 0}));
  EXPECT_EQ(completions, 1);

  // A completion that starts the next countdown on a fresh timer.
  std::vector<std::int64_t> chained;
  std::shared_ptr<AutoCooldownTimer> first = factory->Create();
  // Either callback may be null. The inner timer is held by no variable, yet it counts to 0 and
  // returns to the pool.
  first->CountDown(1, nullptr, [&] {
    factory->Create()->CountDown(1, [&](std::int64_t l) { chained.push_back(l); }, nullptr);
  });
  Seconds(3);
  EXPECT_EQ(chained, (std::vector<std::int64_t>{1, 0}));
  EXPECT_EQ(factory->Pool().NumActive(), 0);
}

TEST_F(AutoCooldownTimerTest, TimersOutliveTheirFactory) {
  auto [timer, handle] = Start(10);
  factory.reset();
  // Losing the factory ends the timer's spawned state but not its countdown: the next second still
  // brings a report, the second one after that of the start, until the handle is disposed.
  EXPECT_FALSE(timer->IsSpawned());
  Seconds(1);
  handle.Dispose();
  Seconds(1);
  EXPECT_EQ(reports.size(), 2U);
  ComeBackAfter(5);
}

TEST_F(AutoCooldownTimerTest, CountsOnRealTime) {
  Start(3);
  loop.SetTimeScale(0);
  Seconds(2);
  // With the time scale at 0 the reports 3, 2 and 1 still arrive, as unscaled time goes on.
  EXPECT_EQ(reports.size(), 3U);
}

}  // namespace
}  // namespace corbelin

namespace corbelin {
namespace {

// The binding the screen flow makes for the whole app.
TEST(AutoCooldownTimerFactoryBindingTest, OneFactoryServesEveryRequester) {
  platform::FrameLoop loop;
  auto signalBus = std::make_shared<platform::SignalBus>();
  signalBus->DeclareSignal<UpdateTimeAfterFocusSignal>();
  platform::DiContainer container;
  container.Bind<platform::SignalBus, platform::SignalSink>().FromInstance(signalBus);
  container.BindInterfacesAndSelfTo<AutoCooldownTimerFactory>().AsCached();
  container.FinishInstall();
  std::shared_ptr<IFactory<AutoCooldownTimer>> factory = container.Resolve<IFactory<AutoCooldownTimer>>();
  EXPECT_EQ(factory, container.Resolve<IFactory<AutoCooldownTimer>>());
  // Both sides are compared as pointers to the interface, so a different address of the base
  // inside the factory cannot matter.
  EXPECT_EQ(static_cast<IFactory<AutoCooldownTimer>*>(container.Resolve<AutoCooldownTimerFactory>().get()),
            factory.get());
  std::shared_ptr<AutoCooldownTimer> timer = factory->Create();
  EXPECT_TRUE(timer->IsSpawned());
}

}  // namespace
}  // namespace corbelin
