// The template's signals become analytics: the event factories, their
// partner tables as the two back ends apply them, and the handler over the
// template's real player data.

#include <gmock/gmock.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "corbelin/screenflow/screen_flow_fixture.h"
#include "corbelin_services/ads/ad_signals.h"
#include "corbelin_services/analytics/analytic_signals.h"
#include "corbelin_services/analytics/custom_event.h"
#include "corbelin_services/analytics/trackers/appsflyer_tracker.h"
#include "corbelin_services/analytics/trackers/firebase_analytic_tracker.h"
#include "corbelin_services/support/ad_test_world.h"
#include "halvane/analytics/halvane_analytic_handler.h"
#include "halvane/analytics/orvik_analytic_event_factory.h"
#include "halvane/daily_reward/halvane_daily_reward_controller.h"
#include "halvane/installers/halvane_installer.h"
#include "halvane/models/controllers/halvane_ads_controller.h"
#include "halvane/signals/tutorial_completion_signal.h"
#include "halvane/support/template_world.h"
#include "platform/core/application.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/reactive/subscription.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/storage/temp_dir.h"
#include "support/family_scan.h"

namespace halvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// "name {fields}" of a tracked event: a custom event by its own name.
std::string Describe(const corbelin::IEvent& event) {
  // Custom events share one class, so the class name would not tell them apart. Their own name
  // does, as in "play_level_7 {}".
  if (const auto* custom = dynamic_cast<const corbelin::CustomEvent*>(&event)) {
    return custom->EventName + " " + custom->EventProperties.dump();
  }
  return std::string(event.ClassName()) + " " + event.Fields().dump();
}

std::vector<std::string> Described(const std::vector<std::shared_ptr<const corbelin::IEvent>>& events) {
  std::vector<std::string> out;
  for (const auto& event : events) out.push_back(Describe(*event));
  return out;
}

// [SECTION] The factories and the partner tables

class OrvikTablesTest : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so the factory and both SDK objects exist by
  // now. The key goes into the shared config before either tracker is built from it.
  OrvikTablesTest() {
    platform::Application::Instance().SetIdentifier("com.example.zephly");
    config->appsflyerDevKeyAndroid = "dev-key";
    firebase = std::make_shared<corbelin::FirebaseAnalyticTracker>(
        world.bus, config, factory->FireBaseAnalyticsEventCustomizationConfig(), analyticsSdk);
    // Construct is a separate step after creation. Both trackers must have gone through it before
    // Send fires its first signal.
    firebase->Construct();
    appsflyer = std::make_shared<corbelin::AppsflyerTracker>(
        world.log, world.bus, config, factory->AppsFlyerAnalyticsEventCustomizationConfig(), attributionSdk);
    appsflyer->Construct();
  }
  // The identifier lives in the process-wide Application and would otherwise carry over into later
  // tests.
  ~OrvikTablesTest() override { platform::Application::Instance().ResetForTests(); }

  // The event as each back end receives it: "<events name> | <attribution name>".
  std::string Send(std::shared_ptr<const corbelin::IEvent> event) {
    // The SDKs keep what they received over the whole test, so Send notes both sizes first and
    // looks only at what its own signal added.
    const std::size_t firebaseBefore = analyticsSdk->Received().size();
    const std::size_t attributionBefore = attributionSdk->Received().size();
    corbelin::EventTrackedSignal signal;
    signal.TrackedEvent = std::move(event);
    // The results are read straight after this call, so the trackers have to handle the signal
    // before Fire returns.
    world.bus->Fire(signal);
    std::string firebaseName = "-";
    if (analyticsSdk->Received().size() > firebaseBefore) firebaseName = analyticsSdk->Received().back().name;
    std::string attributionName = "-";
    // The attribution SDK also records calls that are not events, so the new entries are filtered
    // by "SendEvent". With none among them the name stays "-", meaning the event was ignored.
    for (std::size_t i = attributionBefore; i < attributionSdk->Received().size(); ++i) {
      if (attributionSdk->Received()[i].call == "SendEvent") attributionName = attributionSdk->Received()[i].name;
    }
    return firebaseName + " | " + attributionName;
  }

  // The factory below is initialised from this world's analytics and bus, so the world has to be
  // declared first.
  corbelin::testing::AdTestWorld world;
  std::shared_ptr<OrvikAnalyticEventFactory> factory =
      std::make_shared<OrvikAnalyticEventFactory>(world.analytics, world.bus);
  std::shared_ptr<corbelin::AnalyticConfig> config = std::make_shared<corbelin::AnalyticConfig>();
  std::shared_ptr<platform::sdk::AnalyticsSdk> analyticsSdk = std::make_shared<platform::sdk::AnalyticsSdk>();
  std::shared_ptr<platform::sdk::AttributionSdk> attributionSdk = std::make_shared<platform::sdk::AttributionSdk>();
  std::shared_ptr<corbelin::FirebaseAnalyticTracker> firebase;
  std::shared_ptr<corbelin::AppsflyerTracker> appsflyer;
};

TEST_F(OrvikTablesTest, EachBackEndGetsThePartnersNamesAndTheAttributionOneSkipsItsIgnoredEvents) {
  OrvikAnalyticEventFactory& f = *factory;
  EXPECT_EQ(Send(f.InterstitialEligible("EndLevel")), "ads_inters_eligible | af_inters_logicgame");
  EXPECT_EQ(Send(f.InterstitialShow(3, "EndLevel")), "ad_inter_show | af_inters_displayed");
  // A click reaches the events back end but not the attribution one, where it is on the ignored
  // list. The dash is the expected result, not a lost event.
  EXPECT_EQ(Send(f.InterstitialClick("EndLevel")), "ad_inter_click | -");
  EXPECT_EQ(Send(f.InterstitialShowFail("EndLevel", "no fill")), "ad_inter_fail | -");
  EXPECT_EQ(Send(f.InterstitialDownloaded("EndLevel")), "ad_inter_downloaded | af_inters_successfullyloaded");
  EXPECT_EQ(Send(f.InterstitialCalled("EndLevel")), "ad_inter_called | af_inters_api_called");
  EXPECT_EQ(Send(f.RewardedVideoEligible("Revive")), "ads_reward_eligible | af_rewarded_logicgame");
  EXPECT_EQ(Send(f.RewardedVideoOffer("Revive")), "ads_reward_offer | -");
  EXPECT_EQ(Send(f.RewardedVideoShow(3, "Revive")), "ads_reward_show | af_rewarded_displayed");
  EXPECT_EQ(Send(f.RewardedVideoClick("Revive")), "ads_reward_click | -");
  EXPECT_EQ(Send(f.RewardedVideoShowFail("Revive", "gone")), "ads_reward_fail | -");
  EXPECT_EQ(Send(f.LevelWin(3, 40, 1)), "level_complete | -");
  // The two win events differ by back end: an ordinary win is ignored by attribution, while a
  // first win is sent to both under two different names.
  EXPECT_EQ(Send(f.FirstWin(3, 40)), "checkpoint | af_level_achieved");
  // The attribution side has no special name for this event, so both back ends receive the same
  // snake-case form of the class name.
  EXPECT_EQ(Send(f.LevelLose(3, 40, 2)), "level_fail | level_fail");
  EXPECT_EQ(Send(f.TutorialCompletion(true, "feed")), "game_tutorial_completion | af_tutorial_completion");
  EXPECT_EQ(Send(f.InterstitialShowCompleted(0, "EndLevel")), "interstitial_ad_closed | interstitial_ad_closed")
      << "a common event keeps its snake-case name";
}

TEST_F(OrvikTablesTest, TheOrvikEventsCarryThePartnersFields) {
  OrvikAnalyticEventFactory& f = *factory;
  EXPECT_EQ(Describe(*f.LevelLose(3, 99, 3)), R"(LevelFail {"Level":3,"TimeCount":3})")
      << "the lose count, whatever the time spent";
  EXPECT_EQ(Describe(*f.LevelStart(7, 250)), R"(LevelStart {"Level":7,"Gold":250})");
  EXPECT_EQ(Describe(*f.LevelSkipped(4, 12)), R"(LevelSkipped {"Level":4,"Time":12})");
  // Descriptions are compared as text, so the spelling and order of the fields count. The rewarded
  // failure carries placement and message; the interstitial one below carries the message alone.
  EXPECT_EQ(Describe(*f.RewardedVideoShowFail("Revive", "gone")), R"(AdsRewardFail {"Placement":"Revive","Message":"gone"})");
  EXPECT_EQ(Describe(*f.InterstitialShowFail("EndLevel", "no fill")), R"(AdInterFail {"errormsg":"no fill"})");
  EXPECT_EQ(Describe(*f.BuildingUnlock(true)), R"(BuildingUnlock {"IsSuccess":true})");
  // The placement passed in is not part of this event, so its fields come out as an empty object.
  EXPECT_EQ(Describe(*f.InterstitialCalled("EndLevel")), "AdInterCalled {}");
}

TEST_F(OrvikTablesTest, TheCommonEventsAndTheUnnamedOnes) {
  OrvikAnalyticEventFactory& f = *factory;
  // The last argument picks the event type: true gives the completed event, false the skipped one,
  // with the same field in both.
  EXPECT_EQ(Describe(*f.RewardedVideoShowCompleted(0, "Revive", true)), R"(RewardedAdCompleted {"placememt":"Revive"})");
  EXPECT_EQ(Describe(*f.RewardedVideoShowCompleted(0, "Revive", false)), R"(RewardedSkipped {"placememt":"Revive"})");
  EXPECT_EQ(Describe(*f.RewardedInterstitialAdDisplayed(3, "Bonus")), " {}") << "an event without a name";
  EXPECT_EQ(Describe(*f.AppOpenFullScreenContentOpened()), "AppOpenFullScreenContentOpened {}");
  EXPECT_EQ(Describe(*f.InterstitialDownloadFailed("EndLevel")), R"(InterstitialAdLoadFailed {"placememt":"EndLevel"})");
  // These strings are the keys under which user properties are stored. The handler tests below
  // read several of them back by literal name, so a rename has to be made in both places.
  EXPECT_EQ(f.LevelMaxProperty(), "level_max");
  EXPECT_EQ(f.LastLevelProperty(), "last_level");
  EXPECT_EQ(f.LastAdsPlacementProperty(), "last_placement");
  EXPECT_EQ(f.TotalInterstitialAdsProperty(), "total_interstitial_ads");
  EXPECT_EQ(f.TotalRewardedAdsProperty(), "total_rewarded_ads");
  EXPECT_EQ(f.TotalVirtualCurrencySpentProperty(), "total_spent");
  EXPECT_EQ(f.TotalVirtualCurrencyEarnedProperty(), "total_earned");
  EXPECT_EQ(f.DaysPlayedProperty(), "days_played");
}

TEST_F(OrvikTablesTest, EveryPaidImpressionTracksAnAdImpressionWithItsSevenParameters) {
  corbelin::AdsRevenueEvent revenue;
  revenue.AdsRevenueSourceId = "applovin_max";
  revenue.AdNetwork = "net";
  revenue.AdUnit = "unit-1";
  revenue.AdFormat = "INTER";
  revenue.Placement = "";
  revenue.Currency = "EUR";
  revenue.Revenue = 0.25;
  // No factory method is called here: firing the revenue signal alone must leave exactly one event
  // in the analytics.
  world.bus->Fire(corbelin::AdRevenueSignal(revenue));
  ASSERT_EQ(world.analytics->tracked.size(), 1U);
  const auto* impression = dynamic_cast<const corbelin::CustomEvent*>(world.analytics->tracked.front().get());
  ASSERT_NE(impression, nullptr);
  EXPECT_EQ(impression->EventName, "ad_impression");
  // The whole dump is compared, so an extra, missing or reordered parameter fails the test. The
  // revenue must stay a number: 0.25 without quotes.
  EXPECT_EQ(impression->EventProperties.dump(),
            R"({"ad_platform":"applovin_max","ad_source":"net","ad_unit_name":"unit-1","ad_format":"INTER",)"
            R"("placement":"","currency":"EUR","value":0.25})");
}

TEST(AnalyticEventFactoryFamilyTest, EveryFactoryIsListedAndTheGameCarriesOnlyTheOrvikOne) {
  // Fills the family's list, so it has to run before the names are read.
  RegisterTemplateTypes();
  std::set<std::string> listed;
  for (const auto& name : AnalyticEventFactoryFamily::Names()) listed.insert(name);
  // Compares the classes found by the scan with the registered names in both directions: a factory
  // that derives from the base but is not registered fails, and so does a registered name with no
  // such class. Being sets, they do not show a name listed twice.
  EXPECT_EQ(test_support::ClassesDerivingFrom("halvane", "BaseAnalyticEventFactory"), listed);
  EXPECT_EQ(listed, std::set<std::string>{"OrvikAnalyticEventFactory"});
}

// [SECTION] The handler

class AnalyticHandlerTest : public ::testing::Test {
 protected:
  // The extra signals are declared and the factory is built before the world starts; the tables
  // are loaded after that. Handlers are made later, by the tests, when all of this is in place.
  AnalyticHandlerTest() {
    auto& bus = *template_.Bus();
    // The empty tag object carries the list of ad signal types, from which Declare deduces what to
    // declare.
    Declare(corbelin::AdSignalTypes{});
    bus.DeclareSignal<corbelin::AdRevenueSignal>();
    bus.DeclareSignal<corbelin::ScreenShowSignal>();
    bus.DeclareSignal<corbelin::PopupShowedSignal>();
    bus.DeclareSignal<TutorialCompletionSignal>();
    factory = std::make_shared<OrvikAnalyticEventFactory>(analytics, template_.Bus());
    template_.Start();
    template_.LoadTables();
  }
  ~AnalyticHandlerTest() override {
    // The handler is null in tests that never call Begin. Those that build their own handlers
    // dispose of them themselves.
    if (handler) handler->Dispose();
  }

  // Constructs a handler without initialising it. The factory list is a parameter so that a test
  // can pass none or two and see the constructor refuse.
  std::shared_ptr<HalvaneAnalyticHandler> Make(std::vector<std::shared_ptr<IAnalyticEventFactory>> factories) {
    return std::make_shared<HalvaneAnalyticHandler>(
        template_.Bus(), analytics, std::move(factories), template_.Levels(), template_.Inventory(),
        template_.Resolve<HalvaneDailyRewardController>(), template_.Resolve<HalvaneAdsController>());
  }
  void Begin() {
    handler = Make({factory});
    handler->Initialize();
    // Drops whatever was tracked while starting up, so a test sees its own events only. User
    // properties are not cleared, which is why days_played can still be read after Begin.
    analytics->tracked.clear();
  }
  // Takes the events and leaves an empty list behind, so each call reports what happened since the
  // previous one.
  std::vector<std::string> Tracked() { return Described(std::exchange(analytics->tracked, {})); }
  template <class Signal>
  void Fire(const Signal& signal) {
    template_.Bus()->Fire(signal);
  }

  // The world is built from this folder's path, so the folder comes first; it is also destroyed
  // after the world.
  platform::TempDir folder;
  testing::TemplateWorld template_{folder.Path()};
  std::shared_ptr<corbelin::testing::RecordingAnalytics> analytics =
      std::make_shared<corbelin::testing::RecordingAnalytics>();
  std::shared_ptr<OrvikAnalyticEventFactory> factory;
  std::shared_ptr<HalvaneAnalyticHandler> handler;

 private:
  // The argument has no name because only its type matters. The fold expression declares one
  // signal for each type in the list.
  template <class... Signals>
  void Declare(corbelin::AdSignalList<Signals...>) {
    (template_.Bus()->DeclareSignal<Signals>(), ...);
  }
};

TEST_F(AnalyticHandlerTest, ItStartsTheServiceAndRefusesAnythingButExactlyOneFactory) {
  // The inner catch checks the message and rethrows, and the outer macro checks the type. Without
  // the rethrow the macro would see no exception and fail; if nothing is thrown at all, it fails
  // as well.
  EXPECT_THROW(
      {
        try {
          Make({});
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(),
                       "Error: No analytic event factory found. Please add one of them (PLOSK,KELVAR,TAMSEL,Orvik...) "
                       "into (Project Setting/Script Define Symbols).");
          throw;
        }
      },
      std::runtime_error);
  EXPECT_THROW(
      {
        try {
          // The same factory twice is still refused: the entries are counted, not the distinct
          // objects.
          Make({factory, factory});
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(),
                       "Error: More than one analytic event factory found. Please remove one of them (Project "
                       "Setting/Script Define Symbols).");
          throw;
        }
      },
      std::runtime_error);
  Begin();
  EXPECT_TRUE(analytics->started);
  // Initialize writes this property, and it outlasts the clearing of events in Begin.
  EXPECT_EQ(analytics->UserProperties().Get<int>("days_played"), 0) << "first opened today";
}

TEST_F(AnalyticHandlerTest, ALevelStartSetsTheLastLevelAndTracksTheStartAndForTheFirstFiftyPlayLevel) {
  Begin();
  // The signal's level and the controller's level are kept apart on purpose: the events say 7,
  // while last_level is 1, read from the controller, which has not moved.
  Fire(LevelStartedSignal(7));
  EXPECT_THAT(Tracked(), ElementsAre(R"(LevelStart {"Level":7,"Gold":0})", "play_level_7 {}"));
  EXPECT_EQ(analytics->UserProperties().Get<int>("last_level"), 1) << "the controller's current level";
  // The limit is inclusive: 50 still yields the extra play_level event, and 51 yields the start
  // alone.
  Fire(LevelStartedSignal(50));
  EXPECT_THAT(Tracked(), ElementsAre(R"(LevelStart {"Level":50,"Gold":0})", "play_level_50 {}"));
  Fire(LevelStartedSignal(51));
  EXPECT_THAT(Tracked(), ElementsAre(R"(LevelStart {"Level":51,"Gold":0})"));
}

TEST_F(AnalyticHandlerTest, TheFirstWinOfALevelAlsoTracksTheAchievementAndALossCarriesTheLossCount) {
  Begin();
  auto levels = template_.Levels();
  // Goes through the real controller, which records the win, fires the signal and moves on to
  // level 2. That is why the losses further down report level 2.
  levels->PassCurrentLevel(40);
  EXPECT_THAT(Tracked(), ElementsAre(R"(LevelComplete {"Level":1,"TimeSpent":40})",
                                     R"(LevelAchieved {"Level":1,"TimeSpent":40})"));
  EXPECT_EQ(analytics->UserProperties().Get<int>("level_max"), 1);

  // The same level won again: the win only.
  Fire(LevelEndedSignal{1, true, 20, std::nullopt});
  // The signals fired by hand bypass the controller and leave WinCount alone. The one above still
  // finds the count of a first win and tracks the achievement too; with the count at 2, the next
  // tracks the win only.
  levels->GetLevelData(1)->WinCount = 2;
  Fire(LevelEndedSignal{1, true, 20, std::nullopt});
  EXPECT_THAT(Tracked(), ElementsAre(R"(LevelComplete {"Level":1,"TimeSpent":20})",
                                     R"(LevelAchieved {"Level":1,"TimeSpent":20})",
                                     R"(LevelComplete {"Level":1,"TimeSpent":20})"));

  // The 99 passed as time does not show up in the events. TimeCount is 0 for the first loss and 1
  // for the second.
  levels->LoseCurrentLevel(99);
  levels->LoseCurrentLevel(99);
  EXPECT_THAT(Tracked(), ElementsAre(R"(LevelFail {"Level":2,"TimeCount":0})", R"(LevelFail {"Level":2,"TimeCount":1})"))
      << "the loss count before this loss";
  levels->SkipCurrentLevel(5);
  EXPECT_THAT(Tracked(), ElementsAre(R"(LevelSkipped {"Level":2,"Time":5})"));
}

TEST_F(AnalyticHandlerTest, TheColoringGamesLevelZeroEndTracksNothingAndLeavesNoRecord) {
  Begin();
  Fire(LevelEndedSignal{});
  EXPECT_THAT(Tracked(), IsEmpty());
  // Looks the level up with count, which does not insert, so the check cannot create the record it
  // is looking for.
  EXPECT_EQ(template_.Levels()->Record()->LevelToLevelData.count(0), 0U);
}

TEST_F(AnalyticHandlerTest, CurrencyUpdatesWriteTheSpentOrEarnedTotal) {
  Begin();
  auto inventory = template_.Inventory();
  ASSERT_TRUE(inventory->AddCurrency(30, "Coin").IsDone());
  // Compared with the inventory's own figure and not a fixed 30, so the test does not depend on
  // what the player starts with.
  EXPECT_EQ(analytics->UserProperties().Get<int>("total_earned"), inventory->GetCurrencyData("Coin")->TotalEarned);
  ASSERT_TRUE(inventory->AddCurrency(-10, "Coin").IsDone());
  const auto coin = inventory->GetCurrencyData("Coin");
  // Spending is derived, not stored: what was ever earned minus what is left. With 30 earned and
  // 20 left, the total spent is 10.
  EXPECT_EQ(analytics->UserProperties().Get<int>("total_spent"), coin->TotalEarned - coin->Value);
  const int spentBefore = analytics->UserProperties().Get<int>("total_spent");
  // An amount of 0 with an unchanged balance must leave the spent total as it was.
  Fire(OnUpdateCurrencySignal("Coin", 0, coin->Value));
  EXPECT_EQ(analytics->UserProperties().Get<int>("total_spent"), spentBefore) << "an update of 0 counts as spending";
  EXPECT_THAT(Tracked(), IsEmpty()) << "no event";
}

TEST_F(AnalyticHandlerTest, AnOpenedScreenTracksEnterWithItsShortName) {
  Begin();
  auto home = std::make_shared<corbelin::testing::HomeScreenPresenter>(template_.Bus());
  // The same presenter is announced as a screen and as a popup, yet a single enter event is
  // expected from the two signals.
  Fire(corbelin::ScreenShowSignal{home});
  Fire(corbelin::PopupShowedSignal{home});
  EXPECT_THAT(Tracked(), ElementsAre("EnterHome {}"));
  // The words Screen, Popup and Presenter are cut from the class name and "Enter" is put in front.
  // "ShopScreenPresenter" leaves "Shop"; "ScreenPopupScreen" leaves nothing, so repeated words go
  // too.
  const std::pair<const char*, const char*> names[] = {{"ShopScreenPresenter", "EnterShop"},
                                                       {"SettingPopupPresenter", "EnterSetting"},
                                                       {"Popup", "Enter"},
                                                       {"ScreenPopupScreen", "Enter"}};
  for (const auto& [className, event] : names) EXPECT_EQ(HalvaneAnalyticHandler::EnterEventName(className), event);
}

TEST_F(AnalyticHandlerTest, AdDisplaysWriteThePlacementAndTotalsBeforeTheirEvents) {
  Begin();
  auto ads = template_.Resolve<HalvaneAdsController>();
  // The display signals do not raise the counts themselves. The handler copies the controller's
  // total, so the count has to be updated before the signal is fired.
  ads->UpdateWatchedInterstitialAds();
  Fire(corbelin::InterstitialAdEligibleSignal("EndLevel"));
  Fire(corbelin::InterstitialAdDisplayedSignal("EndLevel"));
  // Eligible and displayed signals each give two events: the factory's own, then a custom one with
  // the placement built into its name.
  EXPECT_THAT(Tracked(), ElementsAre(R"(AdsIntersEligible {"placement":"EndLevel"})", "Interstitial_Eligible_EndLevel {}",
                                     R"(AdInterShow {"Placement":"EndLevel"})", "Interstitial_Displayed_EndLevel {}"));
  EXPECT_EQ(analytics->UserProperties().Get<std::string>("last_placement"), "EndLevel");
  EXPECT_EQ(analytics->UserProperties().Get<int>("total_interstitial_ads"), 1);

  // Two updates and a single display signal: the expected total of 2 shows that the figure comes
  // from the controller and is not a count of signals.
  ads->UpdateWatchedRewardedAds();
  ads->UpdateWatchedRewardedAds();
  Fire(corbelin::RewardedAdDisplayedSignal("Revive"));
  Fire(corbelin::RewardedAdCompletedSignal("Revive"));
  Fire(corbelin::RewardedSkippedSignal("Revive"));
  Fire(corbelin::RewardedInterstitialAdCompletedSignal("Bonus"));
  EXPECT_THAT(Tracked(), ElementsAre(R"(AdsRewardShow {"Placement":"Revive"})", "Rewarded_Displayed_Revive {}",
                                     R"(RewardedAdCompleted {"placememt":"Revive"})",
                                     R"(RewardedSkipped {"placememt":"Revive"})"))
      << "the rewarded interstitial's unnamed event is dropped";
  // "Bonus" came with the rewarded interstitial signal alone, so the placement is written even
  // though that signal's event is dropped.
  EXPECT_EQ(analytics->UserProperties().Get<std::string>("last_placement"), "Bonus");
  EXPECT_EQ(analytics->UserProperties().Get<int>("total_rewarded_ads"), 2);

  Fire(corbelin::AppOpenCalledSignal(""));
  Fire(TutorialCompletionSignal(true, "feed"));
  EXPECT_THAT(Tracked(), ElementsAre("AppOpenCalled {}", R"(GameTutorialCompletion {"Success":true,"TutorialId":"feed"})"));

  // The fixture's destructor disposes of this handler again, so Dispose has to tolerate a second
  // call.
  handler->Dispose();
  Fire(corbelin::AppOpenCalledSignal(""));
  EXPECT_THAT(Tracked(), IsEmpty()) << "disposed, it hears nothing";
}

// [SECTION] What a tracker sees

// Property writes and tracked events in the order they happen.
class OrderRecordingAnalytics final : public corbelin::IAnalyticServices {
 public:
  OrderRecordingAnalytics() {
    // The listener reads the new value back from the store, so the store must already hold it when
    // the change is announced. Values are written as JSON, which puts quotes around strings in the
    // expected lines below.
    changes_ = properties_.PropertyChanged().Subscribe([this](const std::string& name) {
      order.push_back("set " + name + "=" + properties_.Store().at(name).dump());
    });
  }
  corbelin::UserProperties& UserProperties() override { return properties_; }
  void Start() override {}
  void Track(std::shared_ptr<const corbelin::IEvent> trackedEvent) override {
    // Uses the class name alone, so custom events show up as "CustomEvent" here, unlike in
    // Describe.
    order.push_back("track " + std::string(trackedEvent->ClassName()));
  }
  std::vector<std::string> order;

 private:
  // Declared before the subscription, so the subscription is dropped first and its listener never
  // outlives the properties it reads.
  corbelin::UserProperties properties_;
  platform::Subscription changes_;
};

TEST_F(AnalyticHandlerTest, EachPropertyIsWrittenBeforeTheEventsOfTheSameSignal) {
  // Builds its own factory and handler around this recorder and does not call Begin, whose handler
  // would report to the fixture's analytics.
  auto recording = std::make_shared<OrderRecordingAnalytics>();
  auto orvik = std::make_shared<OrvikAnalyticEventFactory>(recording, template_.Bus());
  auto ordered = std::make_shared<HalvaneAnalyticHandler>(
      template_.Bus(), recording, std::vector<std::shared_ptr<IAnalyticEventFactory>>{orvik}, template_.Levels(),
      template_.Inventory(), template_.Resolve<HalvaneDailyRewardController>(), template_.Resolve<HalvaneAdsController>());
  ordered->Initialize();
  // Runs one action and returns its filtered trace. Clearing first removes the entries left by
  // Initialize and by earlier actions.
  auto eventsAndWritesOf = [&](auto fire) {
    recording->order.clear();
    fire();
    std::vector<std::string> seen;
    // Searching backwards from position 0 is a "starts with" test, so each tracked event is kept.
    // Writes are kept by parts of their names: "last_" matches both last_level and last_placement,
    // while days_played is left out.
    for (const std::string& line : recording->order) {
      // Only what the handler itself writes and tracks, not what the
      // factory refreshes before each event.
      if (line.rfind("track ", 0) == 0 || line.find("last_") != std::string::npos ||
          line.find("level_max") != std::string::npos || line.find("total_") != std::string::npos)
        seen.push_back(line);
    }
    return seen;
  };
  EXPECT_THAT(eventsAndWritesOf([&] { Fire(LevelStartedSignal(3)); }),
              ElementsAre("set last_level=1", "track LevelStart", "track CustomEvent"));
  EXPECT_THAT(eventsAndWritesOf([&] { template_.Levels()->PassCurrentLevel(10); }),
              ElementsAre("set level_max=1", "track LevelComplete", "track LevelAchieved"));
  // The total is matched by its prefix, since the order is what counts here and not the number.
  EXPECT_THAT(eventsAndWritesOf([&] { Fire(corbelin::InterstitialAdDisplayedSignal("EndLevel")); }),
              ElementsAre("set last_placement=\"EndLevel\"", ::testing::StartsWith("set total_interstitial_ads="),
                          "track AdInterShow", "track CustomEvent"));
  EXPECT_THAT(eventsAndWritesOf([&] { Fire(corbelin::RewardedAdDisplayedSignal("Revive")); }),
              ElementsAre("set last_placement=\"Revive\"", ::testing::StartsWith("set total_rewarded_ads="),
                          "track AdsRewardShow", "track CustomEvent"));
  // The fixture does not know this handler, so it is disposed of here, while the bus it listens to
  // still exists.
  ordered->Dispose();
}

// Days played count calendar days since the first open, however long the
// player stayed away.
TEST_F(AnalyticHandlerTest, DaysPlayedCountsCalendarDaysSinceTheFirstOpen) {
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  // The cast holds because the engine was created with a ManualClock on the line above; with
  // another kind of clock it would be undefined behaviour.
  auto& clock = static_cast<platform::ManualClock&>(engine.loop.WallClock());
  using std::chrono::hours;
  using std::chrono::minutes;
  struct Case {
    const char* name;
    std::chrono::minutes firstOpenBefore;  // how long before now the app first opened
    int days;
  };
  // Now is 00:30 local time, so 40 minutes earlier was yesterday.
  const auto midnight = std::chrono::floor<std::chrono::days>(clock.UtcNow());
  // Rounding down to the day first makes the time 00:30 whatever the clock started with, so the
  // cases fall on fixed sides of midnight.
  clock.SetUtc(midnight + minutes(30));
  // From 00:30, 20 minutes back is 00:10 the same day, and 40 minutes back is 23:50 the day
  // before, so 1. Seven days and 5 hours back is 19:30 eight dates earlier, so 8, where counting
  // full 24-hour spans would give 7.
  const Case cases[] = {{"today", minutes(20), 0},
                        {"yesterday by the calendar, not a full day ago", minutes(40), 1},
                        {"a week away, by the calendar", hours(24 * 7 + 5), 8},
                        {"two months away", hours(24 * 61), 61}};
  auto record = template_.Resolve<HalvaneDailyRewardController>()->Record();
  for (const Case& c : cases) {
    const platform::DateTime now = platform::DateTime::LocalNow(clock);
    // Moves the wall time back but keeps the kind and offset of now, so both dates are read on the
    // same calendar.
    record->FirstTimeOpenedDate = platform::DateTime::FromWall(now.Wall() - c.firstOpenBefore, now.Kind(), now.Offset());
    // The property is written during Initialize, so each case needs a new handler after the record
    // has changed.
    auto fresh = Make({factory});
    fresh->Initialize();
    EXPECT_EQ(analytics->UserProperties().Get<int>("days_played"), c.days) << c.name;
    // Ends this case's handler before the next one starts, so that old handlers do not pile up on
    // the shared bus.
    fresh->Dispose();
  }
}

}  // namespace
}  // namespace halvane
