/*
 * Checks how AnalyticServices holds events back until Start, sends changed user properties with
 * the next event out, and derives the install properties from stored preferences. The fixture
 * listens for EventTrackedSignal on the world's bus and flattens every signal to one line: the
 * class name, then " +" and the changed property names if the signal carries any. Start is left to
 * the tests, since several depend on what happens before it. The log console is shared by the
 * whole process, so the fixture clears it first and tests that expect entries clear them
 * afterwards.
 */
#include "corbelin_services/analytics/analytic_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "corbelin_services/analytics/common_events.h"
#include "corbelin_services/analytics/custom_event.h"
#include "corbelin_services/support/ad_test_world.h"
#include "platform/core/log_console.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"

namespace corbelin {
namespace {

class AnalyticServicesTest : public ::testing::Test {
 protected:
  AnalyticServicesTest() {
    platform::LogConsole::Instance().Clear();
    heard_ = world.bus->Subscribe<EventTrackedSignal>([this](const EventTrackedSignal& signal) {
      std::string line(signal.TrackedEvent->ClassName());
      // Without a change the line is the bare class name, so an exact comparison also proves that
      // no properties were sent.
      if (signal.ChangedProps) {
        line += " +";
        for (const auto& [key, value] : *signal.ChangedProps) line += " " + key;
      }
      delivered.push_back(line);
    });
  }

  // Members are built in this order and each needs earlier ones: prefs takes the path of dir,
  // device takes prefs, and analytics takes device and the bus of world.
  testing::AdTestWorld world;
  platform::TempDir dir;
  std::shared_ptr<platform::PreferenceStore> prefs = std::make_shared<platform::PreferenceStore>(dir.Path());
  std::shared_ptr<DeviceInfo> device = std::make_shared<DeviceInfo>(prefs);
  AnalyticServices analytics{device, world.bus};
  std::vector<std::string> delivered;

 private:
  // Declared last, so it is destroyed before delivered and world; its handler captures this and
  // writes to delivered.
  platform::SignalSubscription heard_;
};

TEST_F(AnalyticServicesTest, EventsBeforeTheStartGoOutAfterItInOrderWithTheStartsPropertiesOnce) {
  analytics.Track(std::make_shared<CustomEvent>("first"));
  analytics.Track(std::make_shared<FocusIn>());
  // Set after both events were tracked, yet level_max arrives with the first of them: pending
  // changes are attached when an event is delivered, not when it is tracked.
  analytics.UserProperties().Set("LevelMax", 3);
  EXPECT_TRUE(delivered.empty());
  analytics.Start();
  ASSERT_EQ(delivered.size(), 3U);
  EXPECT_EQ(delivered[0],
            "CustomEvent + device_locale device_model game_install_mode game_is_testflight install_age install_date "
            "install_id install_timestamp level_max platform_name");
  EXPECT_EQ(delivered[1], "FocusIn");
  // Start tracks GameLaunched itself, behind the events held back.
  EXPECT_EQ(delivered[2], "GameLaunched");
  // After the start an event goes out inside Track.
  analytics.Track(std::make_shared<Heartbeat>());
  EXPECT_EQ(delivered.back(), "Heartbeat");
  analytics.Start();
  // Three events plus the heartbeat make 4; a second run of the start would add another
  // GameLaunched.
  EXPECT_EQ(delivered.size(), 4U) << "the start runs once";
}

TEST_F(AnalyticServicesTest, AFreshInstallGetsItsIdAndDateOnceAndTheFirstLaunchMarkOnlyOnce) {
  analytics.Start();
  EXPECT_TRUE(prefs->HasKey("sdk.install_id"));
  EXPECT_TRUE(prefs->HasKey("sdk.install_date"));
  EXPECT_TRUE(prefs->HasKey("sdk.game_previously_lanched"));
  const std::string id = prefs->GetString("sdk.install_id");
  // 32 hex digits and four hyphens, the usual text form of a UUID.
  EXPECT_EQ(id.size(), 36U);
  EXPECT_EQ(prefs->GetString("sdk.install_date"), "11/14/2023 22:13:20") << "the manual clock's start, UTC";
  UserProperties& properties = analytics.UserProperties();
  EXPECT_EQ(properties.InstallId(), id);
  EXPECT_EQ(properties.InstallDate(), "20231114");
  EXPECT_EQ(properties.InstallAge(), 0);
  // 22:13:20 UTC on 14 November 2023 is 1,700,000,000 seconds after the Unix epoch; the property
  // holds milliseconds.
  EXPECT_DOUBLE_EQ(properties.InstallTimestamp(), 1'700'000'000'000.0);
  EXPECT_EQ(properties.PlatformName(), "Android");
  EXPECT_EQ(properties.GameInstallMode(), "developerbuild");
  // Fields the platform does not fill are not stored at all.
  EXPECT_FALSE(properties.Store().contains("device_country"));
  EXPECT_FALSE(device->IsFirstLaunch()) << "the start read the first launch already";

  // A later run on the same device.
  world.clock->Advance(std::chrono::hours(24 * 3 + 5));
  // A new DeviceInfo over the same preferences stands in for a restart, so the id can only match
  // by coming from the store.
  DeviceInfo again(prefs);
  EXPECT_EQ(again.InstallId(), id);
  EXPECT_FALSE(again.IsFirstLaunch());
  AnalyticServices later(std::make_shared<DeviceInfo>(prefs), world.bus);
  later.Start();
  // The age counts full days elapsed, not calendar dates: 77 hours / 24 gives 3, although the
  // clock now reads 18 November, four dates after the 14th.
  EXPECT_EQ(later.UserProperties().InstallAge(), 3);
}

TEST_F(AnalyticServicesTest, AStoredInstallDateOutsideTheClocksYearsKeepsItsDateButNoTimestamp) {
  // Both keys are stored before Start, so it finds an existing install and does not write today's
  // date.
  prefs->SetString("sdk.install_id", "00000000-0000-0000-0000-000000000001");
  prefs->SetString("sdk.install_date", "01/01/0001 00:00:00");
  analytics.Start();
  UserProperties& properties = analytics.UserProperties();
  // The date is only rearranged from month/day/year to yyyymmdd, which works for any year; the
  // timestamp and age need a clock value and are left out instead of being stored as zero.
  EXPECT_EQ(properties.InstallDate(), "00010101");
  EXPECT_FALSE(properties.Store().contains("install_timestamp"));
  EXPECT_FALSE(properties.Store().contains("install_age"));
}

TEST_F(AnalyticServicesTest, UserPropertyChangesAreReportedOnceAndNullsAndRepeatsAreIgnored) {
  analytics.Start();
  delivered.clear();
  UserProperties& properties = analytics.UserProperties();
  std::vector<std::string> changed;
  auto names = properties.PropertyChanged().Subscribe([&](const std::string& name) { changed.push_back(name); });
  // Of the four Set calls here, only 5 and 6 count as changes: the repeat and the null return
  // false, notify nobody and leave the stored value alone.
  EXPECT_TRUE(properties.Set("LevelMax", 5));
  EXPECT_FALSE(properties.Set("LevelMax", 5));
  EXPECT_FALSE(properties.Set("LevelMax", nullptr));
  analytics.Track(std::make_shared<CustomEvent>("a"));
  analytics.Track(std::make_shared<CustomEvent>("b"));
  EXPECT_TRUE(properties.Set("LevelMax", 6));
  analytics.Track(std::make_shared<CustomEvent>("c"));
  // Event "a" takes the pending change with it, so "b" carries none, and "c" carries the change to
  // 6.
  EXPECT_EQ(delivered, (std::vector<std::string>{"CustomEvent + level_max", "CustomEvent", "CustomEvent + level_max"}));
  // Subscribers get the name as the caller wrote it, while the event carries the stored snake-case
  // name.
  EXPECT_EQ(changed, (std::vector<std::string>{"LevelMax", "LevelMax"}));
  EXPECT_EQ(properties.Get<int>("LevelMax"), 6);

  // A stored int read as text: the error names the stored name and the type.
  EXPECT_EQ(properties.Get<std::string>("LevelMax"), "");
  const auto entries = platform::LogConsole::Instance().Entries();
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.back().text, "attempted to get level_max by wrong type string");
  platform::LogConsole::Instance().Clear();
}

TEST_F(AnalyticServicesTest, ANewUserIdIsPassedOnAndANewLocationIsTracked) {
  std::vector<std::string> userIds;
  auto s = world.bus->Subscribe<SetUserIdSignal>([&](const SetUserIdSignal& signal) { userIds.push_back(signal.UserId); });
  analytics.Start();
  // Drops the GameLaunched of the start, so the count below covers location changes only.
  delivered.clear();
  UserProperties& properties = analytics.UserProperties();
  properties.SetUserId("player-1");
  properties.SetUserId(std::nullopt);
  properties.SetUserIdFacebook("fb");
  // Neither clearing the id nor setting the Facebook id fires the signal.
  EXPECT_EQ(userIds, std::vector<std::string>{"player-1"});

  properties.SetLocation("home");
  properties.SetLocation("home");
  properties.SetLocation("shop");
  EXPECT_EQ(properties.Location(), "shop");
  EXPECT_EQ(properties.LocationPrev(), "home");
  // The repeated "home" tracks nothing, so three calls give two events.
  ASSERT_EQ(delivered.size(), 2U);
  // Only the start of the line is compared, since changed property names may follow the class
  // name.
  EXPECT_TRUE(delivered[0].starts_with("LocationChange"));
  EXPECT_TRUE(delivered[1].starts_with("LocationChange"));
}

TEST_F(AnalyticServicesTest, EventsHeldBackWithoutAStartAreBounded) {
  // Goes five past the limit; the five events lost cause a single warning, not one each. All the
  // events are alike, so the test fixes how many are kept, not which ones.
  for (std::size_t i = 0; i < AnalyticServices::kMaxHeldBack + 5; ++i) analytics.Track(std::make_shared<Heartbeat>());
  EXPECT_EQ(analytics.HeldBack(), AnalyticServices::kMaxHeldBack);
  const auto entries = platform::LogConsole::Instance().Entries();
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries[0].kind, platform::LogKind::Warning);
  analytics.Start();
  EXPECT_EQ(delivered.size(), AnalyticServices::kMaxHeldBack + 1) << "the held events and GameLaunched";
  EXPECT_EQ(analytics.HeldBack(), 0U);
  platform::LogConsole::Instance().Clear();
}

}  // namespace
}  // namespace corbelin
