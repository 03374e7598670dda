/*
 * Runs AdMobWrapper, which looks after the app-open ad and the MREC views, against a scripted SDK.
 * Initialize starts the SDK, the first frame asks for the first loads, and later frames bring
 * answers, retries and signals. Two clocks matter: retry waits are measured by stepping the game
 * loop, while the age of an app-open ad is tested by advancing world.clock. Settings errors are
 * covered at the end, on wrappers built outside the fixture.
 */
#include "corbelin_services/ads/admob/admob_wrapper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corbelin_services/support/ad_test_world.h"
#include "platform/core/log_console.h"

namespace corbelin {
namespace {

using platform::sdk::LoadOutcome;
using platform::sdk::ShowOutcome;
using testing::Id;
using testing::PlacementIds;
using testing::PositionIds;

// Gives one app-open unit and two MREC units, keyed by position number: 0 is the top left and 8
// the bottom right. The threshold sits outside mAdMob, so the argument cannot change it.
nlohmann::json AdMobWrapperSettings(nlohmann::json adMob = nlohmann::json::object()) {
  nlohmann::json base = {{"mAoaAdId", Id("aoa")}, {"mMRECAdIds", PositionIds({{0, "mrec-tl"}, {8, "mrec-br"}})}};
  base.merge_patch(adMob);
  return {{"enableAdMob", true}, {"mAOAThreshHold", 7}, {"mAdMob", base}};
}

class AdMobWrapperTest : public ::testing::Test {
 protected:
  // Builds without initialising, for a test that watches start-up itself; Start also initialises
  // and runs a frame.
  void Make(nlohmann::json adMob = nlohmann::json::object()) {
    wrapper = std::make_unique<AdMobWrapper>(world.log, world.bus, world.analytics,
                                             testing::MakeThirdParties(AdMobWrapperSettings(std::move(adMob))), sdk);
  }
  void Start(nlohmann::json adMob = nlohmann::json::object()) {
    Make(std::move(adMob));
    wrapper->Initialize();
    world.Frames(1);  // initialised; the first loads asked
  }
  // A running total since the SDK was made, so tests compare it before and after a step rather
  // than expect it to restart.
  int AppOpenLoads() const { return sdk->Calls().Count("AppOpenAd.Load(aoa)"); }

  testing::AdTestWorld world;
  std::shared_ptr<platform::sdk::MobileAdsSdk> sdk = std::make_shared<platform::sdk::MobileAdsSdk>();
  std::unique_ptr<AdMobWrapper> wrapper;
};

TEST_F(AdMobWrapperTest, StartsTheSdkOnTheMainThreadAndLoadsTheAppOpenAdAndEveryMrec) {
  Make();
  wrapper->Initialize();
  // Checked before a frame has run: Initialize itself must set this, ahead of the first ad event.
  EXPECT_TRUE(sdk->RaisesAdEventsOnMainThread());
  EXPECT_EQ(wrapper->LoadingTimeToShowAOA(), 7.0F);
  world.Frames(2);
  EXPECT_TRUE(world.log->Has("log", "AOA start init"));
  EXPECT_TRUE(world.log->Has("log", "AOA finished init"));
  EXPECT_EQ(AppOpenLoads(), 1);
  // The last argument is the SDK's position number, not the settings key: key 0 is sent as 2, and
  // key 8 as 5.
  EXPECT_EQ(sdk->Calls().Count("CreateBannerView(mrec-tl, 300x250, 2)"), 1);
  EXPECT_EQ(sdk->Calls().Count("CreateBannerView(mrec-br, 300x250, 5)"), 1);
  EXPECT_TRUE(wrapper->IsAOAReady());
  EXPECT_TRUE(wrapper->IsMRECReady(AdViewPosition::TopLeft));
  EXPECT_FALSE(sdk->BannerViews().front()->IsVisible()) << "a loaded MREC waits hidden";
  EXPECT_EQ(world.TakeHeard(), (std::vector<std::string>{"AppOpenLoadedSignal()", "MRecAdLoadedSignal()",
                                                         "MRecAdLoadedSignal()"}));
}

TEST_F(AdMobWrapperTest, FailedAppOpenLoadsWaitLongerEachTimeUpToSixtyFourSeconds) {
  // Queues five failures, then a fill, then one more failure, which is used after the show to see
  // whether the wait starts over.
  for (int i = 0; i < 5; ++i) sdk->Script().appOpenLoads.Then(LoadOutcome::Failed("no fill"));
  sdk->Script().appOpenLoads.Then(LoadOutcome::Filled()).Then(LoadOutcome::Failed("no fill"));
  // Leaves out the MREC units so that the app-open loads are the subject alone.
  Start({{"mMRECAdIds", PositionIds({})}});
  // The game time of every load request, stepping 0.1 s frames.
  std::vector<double> loadTimes = {world.engine.loop.Time().time};
  // Steps until the list holds count times, noting the game time whenever a frame raised the
  // number of loads. The cap of 3000 frames is 300 s, enough for the 184 s of waits expected here,
  // and it keeps a load that never comes from looping forever.
  auto runUntilLoads = [&](std::size_t count) {
    for (int frame = 0; frame < 3000 && loadTimes.size() < count; ++frame) {
      const int before = AppOpenLoads();
      world.engine.loop.Step(0.1);
      if (AppOpenLoads() > before) loadTimes.push_back(world.engine.loop.Time().time);
    }
  };
  runUntilLoads(6);
  ASSERT_EQ(loadTimes.size(), 6U);
  std::vector<int> waits;
  // Each failure answers in the frame after its request, then waits.
  for (std::size_t i = 1; i < loadTimes.size(); ++i) {
    // Takes off the 0.1 s frame of the answer and rounds to the nearest second: a gap of 8.1 s
    // gives 8.1 - 0.1 + 0.5 = 8.5, cut to 8.
    waits.push_back(static_cast<int>(loadTimes[i] - loadTimes[i - 1] - 0.1 + 0.5));
  }
  // Six requests give five gaps. The wait doubles from 8 and is held at 64, so the fifth is 64 and
  // not 128.
  EXPECT_EQ(waits, (std::vector<int>{8, 16, 32, 64, 64}));
  world.Frames(1);
  EXPECT_TRUE(wrapper->IsAOAReady()) << "the sixth attempt filled";
  EXPECT_TRUE(world.log->Has("log", "Failed to load the ad. (reason: no fill), id: aoa"));

  // After a success the next failure waits 8 seconds again.
  wrapper->ShowAOAAds();
  // Starts the list again at the time of the show. The next load is asked for inside the show
  // call; if it came in a later frame, that request would be recorded and the gap would be about
  // 0.1 s instead of 8.1 s.
  loadTimes = {world.engine.loop.Time().time};
  runUntilLoads(2);
  ASSERT_EQ(loadTimes.size(), 2U);
  EXPECT_NEAR(loadTimes[1] - loadTimes[0], 8.1, 0.15);
}

TEST_F(AdMobWrapperTest, TheAppOpenAdIsUnavailableWhileOnScreenAndFourHoursAfterItsLoad) {
  sdk->Script().appOpenShows.SetDefault(ShowOutcome::Completed(1.0));
  // The second load takes 2 s against a show of 1 s, which opens a stretch where nothing is on
  // screen and nothing is ready.
  sdk->Script().appOpenLoads.Then(LoadOutcome::Filled()).Then(LoadOutcome::Filled(2.0));
  Start({{"mMRECAdIds", PositionIds({})}});
  world.Frames(1);
  ASSERT_TRUE(wrapper->IsAOAReady());
  wrapper->ShowAOAAds();
  world.Frames(1);
  EXPECT_TRUE(wrapper->IsShowingAOAAd);
  EXPECT_FALSE(wrapper->IsAOAReady());
  world.Seconds(1.0);
  EXPECT_FALSE(wrapper->IsShowingAOAAd);
  EXPECT_FALSE(wrapper->IsAOAReady()) << "the next one has not loaded yet";
  world.Seconds(1.0);
  EXPECT_TRUE(wrapper->IsAOAReady());

  // Just short of four hours the ad still counts as ready, and asking for a load merely logs that
  // one is held. One more minute makes it stale.
  world.clock->Advance(std::chrono::hours(3) + std::chrono::minutes(59));
  EXPECT_TRUE(wrapper->IsAOAReady());
  wrapper->LoadAppOpenAd();
  EXPECT_TRUE(world.log->Has("log", "AOA ads was already loaded"));
  world.clock->Advance(std::chrono::minutes(1));
  EXPECT_FALSE(wrapper->IsAOAReady());
  const int loads = AppOpenLoads();
  wrapper->LoadAppOpenAd();
  EXPECT_EQ(AppOpenLoads(), loads + 1) << "a stale ad is replaced";
}

TEST_F(AdMobWrapperTest, AFailedMrecIsTriedAgainAtTheNextPassAndALoadedOneNever) {
  // One load fills and the next fails, but which unit is asked first is not assumed; the lines
  // below find out which one filled.
  sdk->Script().bannerLoads.Then(LoadOutcome::Filled()).Then(LoadOutcome::Failed("none"));
  Start();
  world.Frames(1);
  const bool topLeft = wrapper->IsMRECReady(AdViewPosition::TopLeft);
  EXPECT_NE(topLeft, wrapper->IsMRECReady(AdViewPosition::BottomRight)) << "one filled, one failed";
  const std::string failedUnit = topLeft ? "mrec-br" : "mrec-tl";
  const std::string loadedUnit = topLeft ? "mrec-tl" : "mrec-br";
  // The failed unit is not retried within 4.5 s but is by 5.5 s, so the passes come about five
  // seconds apart.
  world.Seconds(4.5);
  // The text stops after the unit name, so it counts creations whatever size and position follow.
  EXPECT_EQ(sdk->Calls().Count("CreateBannerView(" + failedUnit), 1);
  world.Seconds(1.0);
  EXPECT_EQ(sdk->Calls().Count("CreateBannerView(" + failedUnit), 2);
  EXPECT_EQ(sdk->Calls().Count("CreateBannerView(" + loadedUnit), 1);
  world.Seconds(20.0);
  EXPECT_EQ(sdk->Calls().Count("CreateBannerView(" + loadedUnit), 1) << "a loaded MREC stays for the run";
  EXPECT_TRUE(wrapper->IsMRECReady(AdViewPosition::TopLeft));
  EXPECT_TRUE(wrapper->IsMRECReady(AdViewPosition::BottomRight));

  wrapper->StopMRECAutoRefresh(AdViewPosition::TopLeft);
  EXPECT_TRUE(wrapper->IsMRECReady(AdViewPosition::TopLeft));
  world.TakeHeard();
  wrapper->ShowMREC(AdViewPosition::TopLeft);
  // Hiding reports a dismissal for both views, also for the one that was never shown: one
  // displayed signal, two dismissed.
  wrapper->HideAllMREC();
  EXPECT_EQ(world.TakeHeard(), (std::vector<std::string>{"MRecAdDisplayedSignal()", "MRecAdDismissedSignal()",
                                                         "MRecAdDismissedSignal()"}));
}

TEST_F(AdMobWrapperTest, PaidImpressionsAreTrackedInTheirOwnCurrencyWithoutARevenueSignal) {
  sdk->Script().revenue.value = 0.0025;
  sdk->Script().revenue.currency = "EUR";
  // A single MREC unit, so that exactly two paid events are expected: one for the MREC and one for
  // the app-open ad.
  Start({{"mMRECAdIds", PositionIds({{4, "mrec-c"}})}});
  world.Frames(1);
  wrapper->ShowAOAAds();
  world.Frames(2);
  // world.revenues stays empty although analytics has both events: this wrapper does not announce
  // revenue on the bus.
  EXPECT_TRUE(world.revenues.empty());
  const auto events = world.analytics->Of<AdsRevenueEvent>();
  ASSERT_EQ(events.size(), 2U);
  const AdsRevenueEvent* mrec = events[0];
  const AdsRevenueEvent* aoa = events[1];
  EXPECT_EQ(mrec->AdFormat, "MREC");
  EXPECT_EQ(mrec->Placement, "MREC");
  EXPECT_EQ(aoa->AdFormat, "AOA");
  EXPECT_EQ(aoa->Placement, "AOA");
  EXPECT_EQ(aoa->AdsRevenueSourceId, "admob_sdk");
  EXPECT_EQ(aoa->AdNetwork, "AdMob");
  EXPECT_TRUE(aoa->AdUnit.empty());
  EXPECT_DOUBLE_EQ(aoa->Revenue, 0.0025);
  EXPECT_EQ(aoa->Currency, "EUR");
  // The logged value is in millionths of the currency unit: 0.0025 becomes 2500.
  EXPECT_TRUE(world.log->Has("log", "Received paid event. (currency: EUR, value: 2500"));
}

TEST(AdMobVerifySettingTest, DuplicatedAdUnitsAreRefusedAndLeaveAdMobOff) {
  struct Case {
    nlohmann::json adMob;
    std::string error;  // empty: accepted
  };
  // The second case differs just by spaces, " x " against "x", and is refused as well, so ids are
  // compared after trimming.
  const Case cases[] = {
      {{{"mDefaultInterstitialAdId", Id("i")}, {"mCustomInterstitialAdIds", PlacementIds({{"a", "i"}})}},
       "The default interstitial id is duplicated with custom interstitial Id"},
      {{{"mCustomInterstitialAdIds", PlacementIds({{"a", "x"}, {"b", " x "}})}},
       "There is duplicated interstitial admob ads service"},
      {{{"mDefaultRewardedAdId", Id("r")}, {"mCustomRewardedAdIds", PlacementIds({{"a", "r"}})}},
       "The default rewarded id is duplicated with custom rewarded Id"},
      {{{"mCustomRewardedAdIds", PlacementIds({{"a", "y"}, {"b", "y"}})}},
       "There is duplicated Rewarded video admob ads service"},
      // An empty default is no ad unit: nothing to duplicate.
      {{{"mDefaultInterstitialAdId", Id("")}, {"mCustomInterstitialAdIds", PlacementIds({{"a", ""}, {"b", ""}})}}, ""},
  };
  for (const Case& c : cases) {
    testing::AdTestWorld world;
    auto sdk = std::make_shared<platform::sdk::MobileAdsSdk>();
    AdMobWrapper wrapper(world.log, world.bus, world.analytics, testing::MakeThirdParties(AdMobWrapperSettings(c.adMob)), sdk);
    if (c.error.empty()) {
      EXPECT_NO_THROW(wrapper.VerifySetting());
      continue;
    }
    try {
      wrapper.VerifySetting();
      // Reached when nothing was thrown. The try block is used instead of a throw assertion
      // because the message text has to be compared too.
      ADD_FAILURE() << "accepted: " << c.adMob.dump();
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), c.error);
    }
    // At start-up the error is logged and AdMob stays off; the game goes on.
    EXPECT_NO_THROW(wrapper.Initialize());
    EXPECT_TRUE(world.log->Has("error", c.error));
    // The refusal happens before the SDK is touched: not even its initialisation is asked for.
    EXPECT_EQ(sdk->Calls().Count("Initialize"), 0);
  }
}

}  // namespace
}  // namespace corbelin
