// The local notifications on a stepped engine with a manual clock and the
// simulated notification centre: the hour window, random and named texts,
// token replacement, superseded set-ups, named reminders, the permission and
// the notification that opened the app.

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>

#include "corbelin/blueprint/loader/blueprint_signals.h"
#include "corbelin_services/analytics/no_analytic_services.h"
#include "halvane/notification/android_local_notification_service.h"
#include "halvane/notification/dummy_notification_service.h"
#include "halvane/notification/notification_installer.h"
#include "platform/core/device.h"
#include "platform/core/log_console.h"
#include "platform/engine.h"
#include "platform/localization/localization.h"
#include "platform/notifications/notification_centre.h"
#include "platform/resources/resources.h"
#include "platform/storage/temp_dir.h"
#include "support/log_services.h"

namespace halvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Only hungry may be picked at random, which makes the tests with Random texts predictable.
// {other} has no replacement in the fixture and exercises the fallback.
constexpr const char* kTexts =
    "Id,Title,Body,RandomAble\n"
    "daily,Gift for {user_name},\"{user_name}, {user_name}! {other}\",FALSE\n"
    "hungry,Hungry,{user_name} waits,TRUE\n";

// Builds a blueprint table straight from CSV text, without a loader or any file.
template <class Table>
std::shared_ptr<Table> TableFrom(const std::string& csv) {
  auto table = std::make_shared<Table>();
  table->DeserializeFromCsv(csv);
  return table;
}

// Wires a real Android service to the simulated centre, a recording log and analytics that keep
// what was tracked. A test creates its service with Make, which schedules nothing yet, then either
// calls Start or drives the service directly.
class LocalNotificationTest : public ::testing::Test {
 protected:
  LocalNotificationTest() {
    // The device and the notification centre are shared by the whole process, so both are reset
    // before and after each test to keep one test's reminders and SDK level out of the next.
    platform::Device::Reset();
    platform::NotificationCentre::Instance().Reset();
    // 08:00 local time (UTC+1) on 2024-03-10.
    clock->SetUtc(platform::SystemTime(std::chrono::sys_days(std::chrono::year(2024) / 3 / 10)) + std::chrono::hours(7));
    clock->SetLocalOffset(std::chrono::minutes(60));
    bus->DeclareSignal<corbelin::blueprint::LoadBlueprintDataSucceedSignal>();
    mapping->ReplacementCustoms = {{"user_name", "Mochi"}};
  }
  ~LocalNotificationTest() override {
    platform::NotificationCentre::Instance().Reset();
    platform::Device::Reset();
  }

  // Adds the header line, so callers pass rows only. All services made in one test share the bus,
  // log and analytics, so a signal fired later is not limited to the newest one.
  std::shared_ptr<AndroidLocalNotificationService> Make(const std::string& rows, const std::string& texts = kTexts) {
    auto service = std::make_shared<AndroidLocalNotificationService>(
        bus, TableFrom<HalvaneNotificationBlueprint>("Id,HourRangeShow,TimeToShow,RandomAble,Title,Body\n" + rows),
        TableFrom<HalvaneNotificationDataBlueprint>(texts), mapping, log, analytics);
    return service;
  }
  // Fires the signal that the blueprints are loaded, then steps two frames so that work waiting
  // for the loop can go on.
  void Start() {
    bus->Fire(corbelin::blueprint::LoadBlueprintDataSucceedSignal{});
    engine.loop.StepFrames(2, 1.0 / 60);
  }
  // Returns the centre's own list by reference, so a later set-up or Reset changes what a caller
  // holds.
  static const std::vector<platform::ScheduledNotification>& Scheduled() {
    return platform::NotificationCentre::Instance().Scheduled();
  }
  static std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const auto& item : Scheduled()) titles.push_back(item.notification.title);
    return titles;
  }

  // Must stay above the engine, whose initialiser uses it; members are initialised in the order
  // they are declared.
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock};
  std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
  std::shared_ptr<NotificationMappingHelper> mapping = std::make_shared<NotificationMappingHelper>();
  std::shared_ptr<test_support::RecordingLogService> log = std::make_shared<test_support::RecordingLogService>();
  std::shared_ptr<corbelin::NoAnalyticServices> analytics = std::make_shared<corbelin::NoAnalyticServices>();
};

// TimeToShow is hours, minutes and seconds from now, and now is 08:00. With the window 8,22 the
// hour must lie strictly between the two: 14 hours gives 22:00 and is dropped, 24:59 gives 08:59
// and is dropped, 25 hours gives 09:00 the next day and is sent. The row called named would fall
// at 09:00 today, but its RandomAble is FALSE, so the general set-up passes over it.
TEST_F(LocalNotificationTest, RemindersAreSentOnlyInsideTheirHours) {
  auto service = Make(
      "at2200,\"8,22\",\"14,0,0\",TRUE,hungry,hungry\n"
      "at0859,\"8,22\",\"24,59,0\",TRUE,hungry,hungry\n"
      "at0900,\"8,22\",\"25,0,0\",TRUE,daily,daily\n"
      "named,\"8,22\",\"1,0,0\",FALSE,hungry,hungry\n");
  EXPECT_FALSE(service->IsInitialized());
  service->SetUpNotification();
  EXPECT_TRUE(Scheduled().empty()) << "nothing before the blueprints are in";
  Start();
  EXPECT_TRUE(service->IsInitialized());
  ASSERT_EQ(Scheduled().size(), 1u);
  const auto& sent = Scheduled()[0];
  EXPECT_EQ(sent.notification.title, "Gift for Mochi");
  EXPECT_EQ(sent.notification.fireTime.ToIso8601(), "2024-03-11T09:00:00+01:00");
  EXPECT_EQ(sent.channelId, "default_channel_id");
  EXPECT_EQ(sent.notification.smallIcon, "icon_0");
  EXPECT_EQ(sent.notification.largeIcon, "icon_1");
  EXPECT_EQ(platform::NotificationCentre::Instance().Channels().at(0).name, "Zephly");
  // The reminder for 22:00 is logged although it is not sent, so a line in the log does not prove
  // that a reminder was scheduled.
  EXPECT_TRUE(log->Has("log", "quirlog: Notification Schedule: Hungry - Mochi waits - 2024-03-10T22:00:00+01:00"));
}

TEST_F(LocalNotificationTest, TokensAreReplacedEverywhereAndUnknownOnesByTheProductName) {
  // The window 0,24 lets 09:00 through, so the hours play no part in this test. The same window is
  // used below for that reason.
  auto service = Make("a,\"0,24\",\"1,0,0\",TRUE,daily,daily\n");
  Start();
  ASSERT_EQ(Scheduled().size(), 1u);
  // Both uses of {user_name} are replaced, not just the first, and {other} falls back to the
  // product name.
  EXPECT_EQ(Scheduled()[0].notification.text, "Mochi, Mochi! Zephly");
  // The lookup accepts a token with its braces. The next line passes a name without braces that
  // has no entry.
  EXPECT_EQ(mapping->GetReplacement("{user_name}"), "Mochi");
  EXPECT_EQ(mapping->GetReplacement("nope"), "Zephly");
}

TEST_F(LocalNotificationTest, RandomTextsComeFromOnePickedRowOrStayEmpty) {
  // Title and body both ask for Random and must come from the same row; a separate pick for each
  // could join texts that do not belong together.
  auto service = Make("r,\"0,24\",\"1,0,0\",TRUE,Random,Random\n");
  Start();
  ASSERT_EQ(Scheduled().size(), 1u);
  EXPECT_EQ(Scheduled()[0].notification.title, "Hungry");
  EXPECT_EQ(Scheduled()[0].notification.text, "Mochi waits");

  platform::NotificationCentre::Instance().Reset();
  log->lines.clear();
  // This text table has no row that may be picked at random, so the title stays empty while the
  // body, which names its row, is still filled in.
  auto none = Make("r,\"0,24\",\"1,0,0\",TRUE,Random,daily\n", "Id,Title,Body,RandomAble\ndaily,T,B,FALSE\n");
  none->SetUpNotification();  // not started: nothing
  bus->Fire(corbelin::blueprint::LoadBlueprintDataSucceedSignal{});
  // The first service is still alive on the same bus, so the number of reminders is not fixed and
  // the test looks at the last one.
  ASSERT_GE(Scheduled().size(), 1u);
  EXPECT_EQ(Scheduled().back().notification.title, "");
  EXPECT_EQ(Scheduled().back().notification.text, "B");
  // One warning, because only the title asked for a random text.
  EXPECT_EQ(log->Texts("warning"),
            std::vector<std::string>{"There is no item can random in HalvaneNotificationDataBlueprint, ignore random"});
}

// Start and the two calls make three set-ups of two rows each. If they added up there would be six
// reminders; the last one has to stand alone, in table order.
TEST_F(LocalNotificationTest, ASecondSetUpSupersedesTheFirst) {
  auto service = Make("a,\"0,24\",\"1,0,0\",TRUE,hungry,hungry\nb,\"0,24\",\"2,0,0\",TRUE,daily,daily\n");
  Start();
  service->SetUpNotification();
  service->SetUpNotification();
  EXPECT_THAT(Titles(), ElementsAre("Hungry", "Gift for Mochi"));
}

// The title names a text row that does not exist. The failed set-up must leave the earlier
// reminder in place, and the error is logged, not thrown at the caller.
TEST_F(LocalNotificationTest, ATableErrorKeepsTheRemindersAlreadyScheduled) {
  auto service = Make("a,\"0,24\",\"1,0,0\",TRUE,hungry,hungry\n");
  Start();
  ASSERT_EQ(Scheduled().size(), 1u);
  auto broken = Make("a,\"0,24\",\"1,0,0\",TRUE,no_such_text,hungry\n");
  // The loaded signal was fired before this service was made, so the test initialises it directly.
  broken->Initialize().Forget();
  EXPECT_EQ(Scheduled().size(), 1u);
  EXPECT_TRUE(log->Has("error", "The local notifications were not set up"));
  EXPECT_TRUE(log->Has("exception", "no_such_text"));
}

// A row with too few numbers stops the set-up there: the rows before it
// stay scheduled, the rows after it are not, and the log names the row.
TEST_F(LocalNotificationTest, ARowWithTooFewNumbersStopsTheSetUpAtThatRow) {
  // The first row gives two numbers where TimeToShow needs three, the second gives one where
  // HourRangeShow needs two. Both lead to the same message, which names the row.
  const std::pair<const char*, const char*> shortRows[] = {
      {"TimeToShow", "b,\"0,24\",\"1,0\",TRUE,daily,daily\n"},
      {"HourRangeShow", "b,\"8\",\"1,0,0\",TRUE,daily,daily\n"},
  };
  for (const auto& [field, row] : shortRows) {
    SCOPED_TRACE(field);
    platform::NotificationCentre::Instance().Reset();
    log->lines.clear();
    // The short row sits between two good ones, so the result tells apart stopping at it, skipping
    // it and refusing the whole table.
    auto service = Make(std::string("a,\"0,24\",\"1,0,0\",TRUE,hungry,hungry\n") + row +
                        "c,\"0,24\",\"3,0,0\",TRUE,hungry,hungry\n");
    service->Initialize().Forget();
    Start();
    EXPECT_THAT(Titles(), ElementsAre("Hungry")) << "row a only";
    EXPECT_TRUE(log->Has("error", "Notification b: TimeToShow needs 3 numbers and HourRangeShow 2"));
    // Nobody awaits the forgotten task, so an error that escaped it would have no caller to catch
    // it. The list of unhandled errors must stay empty.
    EXPECT_THAT(platform::LogConsole::Instance().Unhandled(), IsEmpty());
  }
  // A named reminder of such a row is refused with the same message.
  platform::NotificationCentre::Instance().Reset();
  auto named = Make("daily,\"0\",\"0,0,30\",FALSE,daily,daily\n");
  named->SetupCustomNotification("daily");
  EXPECT_THAT(Scheduled(), IsEmpty());
  EXPECT_TRUE(log->Has("error", "Notification daily: TimeToShow needs 3 numbers and HourRangeShow 2"));
  EXPECT_THAT(platform::LogConsole::Instance().Unhandled(), IsEmpty());
}

// A second request for the same name replaces the pending reminder, so one name has at most one
// entry in the schedule.
TEST_F(LocalNotificationTest, NamedRemindersReplaceTheirEarlierCopy) {
  auto service = Make(
      "daily,\"0,24\",\"0,0,30\",FALSE,daily,daily\n"
      "orphan,\"0,24\",\"1,0,0\",FALSE,hungry,hungry\n");
  // Not started yet: a named reminder does not wait for the start.
  service->SetupCustomNotification("daily");
  // The delay given here takes the place of the 30 seconds in the table: 08:00 plus two hours is
  // 10:00.
  service->SetupCustomNotification("daily", std::chrono::hours(2));
  ASSERT_EQ(Scheduled().size(), 1u);
  // The id depends on the name alone, which is how the second request finds the first one's entry.
  EXPECT_EQ(Scheduled()[0].id, AndroidLocalNotificationService::StableNotificationId("daily"));
  EXPECT_EQ(Scheduled()[0].notification.fireTime.ToIso8601(), "2024-03-10T10:00:00+01:00");
  // A named reminder looks up its text by its own id and not by the Title and Body columns, so
  // pointing at hungry does not help this row.
  service->SetupCustomNotification("orphan");  // no text row of that id
  service->SetupCustomNotification("nothing");
  EXPECT_EQ(Scheduled().size(), 1u);
}

// Android has a runtime permission for notifications from API level 33 on. At 32 the service must
// start without asking, and at 33 it must ask once and wait.
TEST_F(LocalNotificationTest, ThePermissionIsAskedOnlyWhereItExists) {
  auto& centre = platform::NotificationCentre::Instance();
  platform::Device::SetAndroidSdkLevel(32);
  auto older = Make("a,\"0,24\",\"1,0,0\",TRUE,hungry,hungry\n");
  Start();
  EXPECT_EQ(centre.PermissionRequests(), 0);
  EXPECT_TRUE(older->IsInitialized());

  // Clears the schedule and the request count of the first half, so the count of 1 below belongs
  // to the newer service.
  centre.Reset();
  platform::Device::SetAndroidSdkLevel(33);
  centre.SetWaitForAnswer(true);
  auto newer = Make("a,\"0,24\",\"1,0,0\",TRUE,hungry,hungry\n");
  // Called directly and not through Start, so no signal reaches the older service, which is still
  // on the bus.
  newer->Initialize().Forget();
  engine.loop.StepFrames(5, 1.0 / 60);
  EXPECT_EQ(centre.PermissionRequests(), 1);
  EXPECT_FALSE(newer->IsInitialized()) << "the start waits for the player's answer";
  // A refusal also ends the wait: the service counts as initialised whichever way the player
  // answers.
  centre.AnswerPermission(false);
  engine.loop.StepFrames(2, 1.0 / 60);
  EXPECT_TRUE(newer->IsInitialized());
  EXPECT_TRUE(log->Has("log", "quirlog: Notification CheckPermission: True"));
  EXPECT_TRUE(log->Has("log", "quirlog: Notification RequestPermission: "));
}

// The check for an opening notification belongs to the start of the service, so the test makes a
// second service after telling the centre what opened the app.
TEST_F(LocalNotificationTest, OpeningTheAppFromAReminderIsTracked) {
  auto service = Make("a,\"0,24\",\"1,0,0\",TRUE,hungry,hungry\n");
  Start();
  EXPECT_TRUE(analytics->Tracked().empty()) << "a normal start tracks nothing";

  platform::NotificationCentre::Instance().SetOpenedBy(
      platform::Notification{"Someone is hungry", "Mochi is looking at the empty bowl", "", "", {}});
  auto opened = Make("a,\"0,24\",\"1,0,0\",TRUE,hungry,hungry\n");
  opened->Initialize().Forget();
  engine.loop.StepFrames(2, 1.0 / 60);
  ASSERT_EQ(analytics->Tracked().size(), 1u);
  const auto& event = analytics->Tracked().front();
  EXPECT_EQ(event.Name, "LocalNotificationOpened");
  // The event carries the title and the body and nothing else; an added parameter has to be
  // reflected here.
  EXPECT_EQ(event.Parameters.size(), 2u);
  EXPECT_EQ(event.Parameters.at("title"), "Someone is hungry");
  EXPECT_EQ(event.Parameters.at("body"), "Mochi is looking at the empty bowl");
  EXPECT_TRUE(log->Has("log", "quirlog: Notification Opened: Someone is hungry - Mochi is looking at the empty bowl"));
}

// A text is first looked up as a key in the Notification table of the selected locale, and its
// tokens are replaced afterwards, so a translation may contain tokens too.
TEST_F(LocalNotificationTest, TextsComeFromTheNotificationTableOfTheSelectedLocale) {
  platform::TempDir root;
  std::filesystem::create_directories(root.Path() / "Localization");
  {
    // The inner scope closes the stream, which flushes the table to disk before anything reads it.
    std::ofstream file(root.Path() / "Localization" / "Notification.csv");
    file << "Key,en-EN\nhungry_title,Tummy time for {user_name}\n";
  }
  // The root is set before the localization is reset and given its locale, so that its tables are
  // read from the temporary directory.
  platform::Resources::SetRoot(root.Path());
  platform::Localization::Reset();
  platform::Localization::SetSelectedLocale(platform::Locale{"en-EN", "English"});
  auto text = mapping->GetFormatString("hungry_title");
  auto missing = mapping->GetFormatString("no_entry {user_name}");
  // Both texts were requested while the root and locale were in place. The shared state is put
  // back before the results are checked, so it does not reach other tests.
  platform::Localization::Reset();
  platform::Resources::ResetRoot();
  EXPECT_EQ(text.Result(), "Tummy time for Mochi");
  // Without an entry the key itself serves as the text, and its tokens are still replaced.
  EXPECT_EQ(missing.Result(), "no_entry Mochi");
}

TEST_F(LocalNotificationTest, TheDummyServiceOnlyLogsNamedReminders) {
  DummyNotificationService dummy(log);
  EXPECT_FALSE(dummy.IsInitialized());
  dummy.SetUpNotification();
  dummy.SetupCustomNotification("daily");
  EXPECT_TRUE(log->Has("log", "Notify: Id - daily, delay - "));
  EXPECT_TRUE(dummy.CheckPermission().IsDone());
}

}  // namespace
}  // namespace halvane
