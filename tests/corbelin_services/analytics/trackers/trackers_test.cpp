/*
 * Checks how the Firebase and Appsflyer trackers turn the same signals into calls on their SDK
 * objects. Tests fire EventTrackedSignal or SetUserIdSignal on the world's bus, both trackers
 * react before Fire returns, and the calls recorded by each SDK are read back. Each tracker has
 * its own customization table for renames and ignored classes, while both share one
 * AnalyticConfig. The log console and Application are shared by the process, so the fixture clears
 * the first before a test and resets the second after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "corbelin_services/analytics/ads_revenue_event.h"
#include "corbelin_services/analytics/common_events.h"
#include "corbelin_services/analytics/custom_event.h"
#include "corbelin_services/analytics/trackers/appsflyer_tracker.h"
#include "corbelin_services/analytics/trackers/firebase_analytic_tracker.h"
#include "corbelin_services/support/ad_test_world.h"
#include "platform/core/application.h"
#include "platform/core/log_console.h"

namespace corbelin {
namespace {

using platform::sdk::AdRevenueMediationNetworkType;
using platform::sdk::AnalyticsCall;
using platform::sdk::AttributionCall;

// The constructor only fills in settings; the trackers are built by Make, so a test can change the
// settings or the ignore lists first.
class TrackersTest : public ::testing::Test {
 protected:
  TrackersTest() {
    platform::LogConsole::Instance().Clear();
    platform::Application::Instance().SetIdentifier("com.example.zephly");
    config->appsflyerDevKeyAndroid = "dev-key-setting";
    // Fills the table so that the tracker does not complain about an empty one. The name is also
    // used to show that a CustomEvent is not renamed.
    attributionCustom->CustomEventKeys = {{"level_start", "af_level_start"}};
  }
  ~TrackersTest() override { platform::Application::Instance().ResetForTests(); }

  // Can be called again with new settings: each assignment releases the fixture's earlier tracker
  // before Construct runs on the new one, so an event is not handled twice.
  void Make() {
    firebase = std::make_shared<FirebaseAnalyticTracker>(world.bus, config, firebaseCustom, analyticsSdk);
    firebase->Construct();
    appsflyer = std::make_shared<AppsflyerTracker>(world.log, world.bus, config, attributionCustom, attributionSdk);
    appsflyer->Construct();
  }
  // Fires the signal straight on the bus without AnalyticServices, so nothing is held back and
  // changed holds exactly what the test passes; by default the signal carries no property changes.
  void Deliver(std::shared_ptr<const IEvent> event, std::optional<ChangedPropsMap> changed = std::nullopt) {
    EventTrackedSignal signal;
    signal.TrackedEvent = std::move(event);
    signal.ChangedProps = std::move(changed);
    world.bus->Fire(signal);
  }
  // Joins the kind of call and its name, so one comparison checks both the SDK method chosen and
  // the name sent.
  std::vector<std::string> FirebaseCalls() const {
    std::vector<std::string> calls;
    for (const AnalyticsCall& call : analyticsSdk->Received()) calls.push_back(call.call + " " + call.name);
    return calls;
  }
  // Keeps only the events; the SDK also records set-up, property, user id and revenue calls.
  std::vector<std::string> AttributionEvents() const {
    std::vector<std::string> names;
    for (const AttributionCall& call : attributionSdk->Received()) {
      if (call.call == "SendEvent") names.push_back(call.name);
    }
    return names;
  }
  // Leaves out other kinds of entry, because the Firebase tracker also logs a line for a normal
  // event.
  std::vector<std::string> ConsoleErrors() const {
    std::vector<std::string> errors;
    for (const auto& entry : platform::LogConsole::Instance().Entries()) {
      if (entry.kind == platform::LogKind::Error) errors.push_back(entry.text);
    }
    return errors;
  }

  testing::AdTestWorld world;
  std::shared_ptr<AnalyticConfig> config = std::make_shared<AnalyticConfig>();
  std::shared_ptr<AnalyticsEventCustomizationConfig> firebaseCustom = std::make_shared<AnalyticsEventCustomizationConfig>();
  std::shared_ptr<AnalyticsEventCustomizationConfig> attributionCustom =
      std::make_shared<AnalyticsEventCustomizationConfig>();
  std::shared_ptr<platform::sdk::AnalyticsSdk> analyticsSdk = std::make_shared<platform::sdk::AnalyticsSdk>();
  std::shared_ptr<platform::sdk::AttributionSdk> attributionSdk = std::make_shared<platform::sdk::AttributionSdk>();
  std::shared_ptr<FirebaseAnalyticTracker> firebase;
  std::shared_ptr<AppsflyerTracker> appsflyer;
};

TEST_F(TrackersTest, TheAttributionBackEndStartsWithTheSettingsAndNeverRecordsTheKey) {
  Make();
  EXPECT_TRUE(attributionSdk->IsStarted());
  EXPECT_TRUE(attributionSdk->HasDevKey());
  // The app id is the application's identifier, not a value from the config.
  EXPECT_EQ(attributionSdk->AppId(), "com.example.zephly");
  std::vector<std::string> calls;
  for (const auto& call : attributionSdk->Received()) calls.push_back(call.call);
  // The whole list is compared, so both an extra call and a changed order fail.
  EXPECT_EQ(calls, (std::vector<std::string>{"InitSdk", "SetIsDebug", "StartSdk", "StartAdRevenue"}));
  for (const auto& entry : platform::LogConsole::Instance().Entries()) {
    EXPECT_EQ(entry.text.find("dev-key-setting"), std::string::npos) << entry.text;
  }
  EXPECT_TRUE(world.log->lines.empty()) << "the rename table is filled";
}

TEST_F(TrackersTest, AnEventGoesToEachBackEndByItsOwnRules) {
  Make();
  Deliver(std::make_shared<CustomEvent>("level_start", EventFields{{"level", 3}}));
  ASSERT_EQ(analyticsSdk->Received().size(), 1U);
  const AnalyticsCall& call = analyticsSdk->Received().front();
  // A single integer field uses the SDK's integer call; GameLaunched below has two fields and goes
  // out with a parameter list.
  EXPECT_EQ(call.call, "LogEvent(int)");
  EXPECT_EQ(call.parameters.front().Name, "level");
  EXPECT_EQ(std::get<std::int64_t>(call.parameters.front().Value), 3);
  // A CustomEvent keeps its own name: renames are for class and field names.
  ASSERT_EQ(AttributionEvents(), std::vector<std::string>{"level_start"});
  // The attribution SDK takes text values, so the number 3 arrives as "3".
  EXPECT_EQ(attributionSdk->Received().back().values.at("level"), "3");

  // A class event: its snake-case name and fields, renamed by the table.
  attributionCustom->CustomEventKeys["GameLaunched"] = "af_launch";
  attributionCustom->CustomEventKeys["InstallId"] = "af_install";
  Deliver(std::make_shared<GameLaunched>("id-1", true));
  // The renames above are in the attribution table only, so Firebase still gets the snake-case
  // name.
  EXPECT_EQ(FirebaseCalls().back(), "LogEvent(parameters) game_launched");
  EXPECT_EQ(analyticsSdk->Received().back().parameters.at(0).Name, "install_id");
  EXPECT_EQ(std::get<std::string>(analyticsSdk->Received().back().parameters.at(1).Value), "true")
      << "a boolean goes out as its JSON text";
  EXPECT_EQ(AttributionEvents().back(), "af_launch");
  // Values are JSON text, which leaves a string with its quotation marks. FirstLaunch has no entry
  // in the table and keeps its snake-case name.
  EXPECT_EQ(attributionSdk->Received().back().values.at("af_install"), "\"id-1\"");
  EXPECT_EQ(attributionSdk->Received().back().values.at("first_launch"), "true");

  // No fields: the plain call, after the log line with an empty object.
  Deliver(std::make_shared<FocusIn>());
  EXPECT_EQ(FirebaseCalls().back(), "LogEvent focus_in");
  EXPECT_TRUE(attributionSdk->Received().back().values.empty());
  const auto entries = platform::LogConsole::Instance().Entries();
  EXPECT_NE(std::find_if(entries.begin(), entries.end(),
                         [](const auto& e) { return e.text == "Firebase: OnEvent - focus_in - {}"; }),
            entries.end());
}

TEST_F(TrackersTest, TheEventsBackEndRefusesNamesAndValuesThatBreakItsRules) {
  Make();
  // One event per case, with the single console error it should cause.
  struct Case {
    std::string name;
    EventFields parameters;
    std::string error;  // empty: sent
  };
  const std::string longValue(101, 'x');
  // The cases sit on both sides of the limits. A name of 41 characters is one more than Firebase
  // allows, and a value of 100 characters passes where 101 fails. The reserved prefix includes its
  // underscore, so "ga_event" is refused while "game_over" is sent.
  const Case cases[] = {
      {std::string(41, 'a'), EventFields::object(), "Firebase: Event name error: " + std::string(41, 'a') + " Name is too long"},
      {"ga_event", EventFields::object(), "Firebase: Event name error: ga_event Name is reserved from google"},
      {"game_over", EventFields::object(), ""},
      {"1st", EventFields::object(), "Firebase: Event name error: 1st Name does not start with letter"},
      {"has space", EventFields::object(), "Firebase: Event name error: has space Name contains special characters"},
      {"ok", EventFields{{"value", longValue}}, "Parameter value error: " + longValue + " Parameter too long"},
      {"ok", EventFields{{"value", std::string(100, 'x')}}, ""},
      {"ok", EventFields{{"bad key", 1}}, "Parameter name error: [bad key, 1] Name contains special characters"},
  };
  for (const Case& c : cases) {
    // The console and both SDK records are emptied for each case, so the counts below belong to
    // that case alone.
    platform::LogConsole::Instance().Clear();
    analyticsSdk->Clear();
    attributionSdk->Clear();
    Deliver(std::make_shared<CustomEvent>(c.name, c.parameters));
    if (c.error.empty()) {
      EXPECT_EQ(analyticsSdk->Received().size(), 1U) << c.name;
      EXPECT_TRUE(ConsoleErrors().empty()) << c.name;
    } else {
      // One bad parameter stops the whole event; it is not sent without that parameter.
      EXPECT_TRUE(analyticsSdk->Received().empty()) << c.name;
      EXPECT_EQ(ConsoleErrors(), std::vector<std::string>{c.error});
    }
    EXPECT_EQ(AttributionEvents().size(), 1U) << "the attribution back end has no name rules: " << c.name;
  }
  EXPECT_EQ(FirebaseExtension::IsNameValid(std::nullopt), "Name is null");
  // An empty name is not null, so it gets past the first check and fails for want of a first
  // letter.
  EXPECT_EQ(FirebaseExtension::IsNameValid(""), "Name does not start with letter");
  platform::LogConsole::Instance().Clear();
}

TEST_F(TrackersTest, IgnoredClassesAreDroppedByExactClassAndOnlyByTheirTracker) {
  firebaseCustom->Ignore<GameLaunched>();
  attributionCustom->Ignore<AdsRevenueEvent>();
  Make();
  Deliver(std::make_shared<GameLaunched>("id", false));
  // SessionStarted derives from GameLaunched, so a test by base class would drop it as well.
  Deliver(std::make_shared<SessionStarted>("id", false));
  EXPECT_EQ(FirebaseCalls(), std::vector<std::string>{"LogEvent(parameters) session_started"})
      << "a derived class is not ignored with its base";
  // Firebase's ignore list has no effect here, so GameLaunched still arrives.
  EXPECT_EQ(AttributionEvents(), (std::vector<std::string>{"game_launched", "session_started"}));

  // Ad revenue reaches the attribution back end as revenue, ignored or not.
  auto revenue = std::make_shared<AdsRevenueEvent>();
  revenue->AdsRevenueSourceId = "admob_sdk";
  revenue->AdNetwork = "AdMob";
  revenue->Placement = "EndDIY";
  revenue->Currency = "USD";
  revenue->Revenue = 0.0025;
  Deliver(revenue);
  const AttributionCall& logged = attributionSdk->Received().back();
  EXPECT_EQ(logged.call, "LogAdRevenue");
  EXPECT_EQ(logged.name, "AdMob");
  EXPECT_EQ(logged.mediation, AdRevenueMediationNetworkType::GoogleAdMob);
  EXPECT_DOUBLE_EQ(logged.revenue, 0.0025);
  EXPECT_EQ(logged.currency, "USD");
  // ad_unit is present though the event left it empty, and af_quantity is "1" for a single event.
  EXPECT_EQ(logged.values, (std::map<std::string, std::string>{{"ad_unit", ""}, {"af_quantity", "1"}, {"placement", "EndDIY"}}));
  // Still the two events from before, so the revenue was not sent a second time as an event.
  EXPECT_EQ(AttributionEvents().size(), 2U) << "never as an event";

  // Three known source ids have their own network type; an unknown one falls back to
  // CustomMediation instead of being dropped.
  const std::pair<const char*, AdRevenueMediationNetworkType> sources[] = {
      {"applovin_max_sdk", AdRevenueMediationNetworkType::ApplovinMax},
      {"ironsource_sdk", AdRevenueMediationNetworkType::IronSource},
      {"engine_ads_sdk", AdRevenueMediationNetworkType::EngineAds},
      {"someone_else", AdRevenueMediationNetworkType::CustomMediation},
  };
  for (const auto& [source, type] : sources) {
    // The same event object is changed and delivered again, which works because the tracker has
    // finished with it when Deliver returns.
    revenue->AdsRevenueSourceId = source;
    Deliver(revenue);
    EXPECT_EQ(attributionSdk->Received().back().mediation, type) << source;
  }
}

TEST_F(TrackersTest, UserPropertiesAndTheUserIdReachBothBackEndsAsJsonText) {
  Make();
  Deliver(std::make_shared<FocusOut>(), ChangedPropsMap{{"consent_ads", true}, {"location", "home"}});
  const auto& received = analyticsSdk->Received();
  // Two properties and the event make at least three calls; the properties come first, so the
  // values are in place when the event is logged. The test stops here if there are fewer, since
  // the lines below index into the list.
  ASSERT_GE(received.size(), 3U);
  EXPECT_EQ(received[0].call, "SetUserProperty");
  EXPECT_EQ(received[0].name, "consent_ads");
  EXPECT_EQ(received[0].value, "true");
  EXPECT_EQ(received[1].value, "\"home\"") << "a text arrives with its quotation marks";
  const AttributionCall* additional = nullptr;
  for (const auto& call : attributionSdk->Received()) {
    if (call.call == "SetAdditionalData") additional = &call;
  }
  ASSERT_NE(additional, nullptr);
  EXPECT_EQ(additional->values.at("location"), "\"home\"");

  // The user id is passed on as plain text, without the quotation marks that a text property gets.
  world.bus->Fire(SetUserIdSignal{"player-7"});
  EXPECT_EQ(analyticsSdk->Received().back().call, "SetUserId");
  EXPECT_EQ(analyticsSdk->Received().back().value, "player-7");
  EXPECT_EQ(attributionSdk->Received().back().call, "SetCustomerUserId");
  EXPECT_EQ(attributionSdk->Received().back().name, "player-7");
}

// Each turn of the loop leaves out one setting, builds new trackers and delivers three events.
// Only the attribution side should fall silent.
TEST_F(TrackersTest, AnAttributionSetUpWithoutItsSettingsDropsEveryEventButTheOtherBackEndGoesOn) {
  struct Case {
    std::string appId;
    std::string devKey;
    std::string error;
  };
  const Case cases[] = {
      {"", "key", "Appsflyer can't be initialized, Appsflyer AppId not found"},
      {"com.example.zephly", "", "Appsflyer can't be initialized, Appsflyer DevKey not found"},
  };
  for (const Case& c : cases) {
    platform::LogConsole::Instance().Clear();
    platform::Application::Instance().SetIdentifier(c.appId);
    config->appsflyerDevKeyAndroid = c.devKey;
    // An empty table is reported as well, but in world.log and not on the console, so it does not
    // disturb the count of console errors.
    attributionCustom->CustomEventKeys.clear();
    analyticsSdk->Clear();
    attributionSdk->Clear();
    Make();
    EXPECT_TRUE(world.log->Has("error", "CustomEventKeys is empty, please Init in your ProjectInstaller"));
    const std::vector<std::string> errors = ConsoleErrors();
    ASSERT_EQ(errors.size(), 1U) << "the failure is reported once";
    // Only part of the text is compared, as the entry may hold more than the message.
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    // Events after the failed set-up are dropped silently: the error count is still 1 at the end,
    // so the failure is not reported again per event.
    for (int i = 0; i < 3; ++i) Deliver(std::make_shared<Heartbeat>());
    EXPECT_FALSE(attributionSdk->IsStarted());
    EXPECT_TRUE(AttributionEvents().empty());
    // Exactly three also shows that the Firebase tracker of the earlier turn no longer listens;
    // with both active there would be six.
    EXPECT_EQ(FirebaseCalls().size(), 3U);
    EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
    EXPECT_EQ(ConsoleErrors().size(), 1U);
  }
  platform::LogConsole::Instance().Clear();
}

}  // namespace
}  // namespace corbelin
