/*
 * Runs AdMobAdService against a scripted mobile ads SDK and a test world that is stepped by frames
 * or seconds. A test queues load and show outcomes on the SDK script, calls the service, steps the
 * world so that the pending answers arrive, then compares the signals heard on the bus, the SDK's
 * call record and the tracked revenue. Order matters: Make comes first, outcomes are queued before
 * the call that uses them, and TakeHeard empties the record between phases so that a later
 * comparison sees just its own signals.
 */
#include "corbelin_services/ads/admob/admob_ad_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corbelin_services/support/ad_test_world.h"

namespace corbelin {
namespace {

using platform::sdk::LoadOutcome;
using platform::sdk::ShowOutcome;
using testing::Id;

// Supplies ids for four ad units and overlays the argument on them, so a test names just the keys
// it changes. Passing {"mIsAdaptiveBannerEnabled": false}, for example, adds that key and leaves
// the four ids in place.
nlohmann::json AdMobServiceSettings(nlohmann::json adMob = nlohmann::json::object()) {
  nlohmann::json base = {{"mDefaultBannerAdId", Id("banner")},
                         {"mCollapsibleBannerAdId", Id("collapsible")},
                         {"mDefaultInterstitialAdId", Id("inter")},
                         {"mDefaultRewardedAdId", Id("rewarded")}};
  // Merge-patch rules apply: a key in the argument wins over the same key here, and a null value
  // would remove the key altogether.
  base.merge_patch(adMob);
  return {{"enableAdMob", true}, {"mAdMob", base}};
}

class AdMobAdServiceTest : public ::testing::Test {
 protected:
  // Called in the test body because the settings differ by test; until then service is null and
  // must not be touched.
  void Make(nlohmann::json adMob = nlohmann::json::object()) {
    service = std::make_unique<AdMobAdService>(testing::MakeThirdParties(AdMobServiceSettings(std::move(adMob))), world.bus,
                                               world.analytics, sdk);
    service->Initialize();
  }

  // Members are destroyed in reverse order, so the service goes before the SDK and the world it
  // was built on.
  testing::AdTestWorld world;
  std::shared_ptr<platform::sdk::MobileAdsSdk> sdk = std::make_shared<platform::sdk::MobileAdsSdk>();
  std::unique_ptr<AdMobAdService> service;
};

TEST_F(AdMobAdServiceTest, TwoLoadsInFlightBothReportAndTheLaterAdReplacesTheEarlier) {
  Make();
  EXPECT_TRUE(service->IsAdsInitialized());
  // Outcomes are taken in queue order: the first load fills after 0.1 s, the second after 0.2 s,
  // which leaves a gap in which just the first ad is held.
  sdk->Script().interstitialLoads.Then(LoadOutcome::Filled(0.1)).Then(LoadOutcome::Filled(0.2));
  service->LoadInterstitialAd("first");
  service->LoadInterstitialAd("second");
  EXPECT_EQ(sdk->Calls().Count("InterstitialAd.Load(inter)"), 2) << "no guard against a load in flight";
  world.Seconds(0.1);
  // Taken between the two fills, because the second one replaces this member and the test still
  // has to ask the earlier ad whether it was destroyed.
  const auto firstAd = service->interstitialAd;
  world.Seconds(0.2);
  EXPECT_EQ(world.TakeHeard(), (std::vector<std::string>{"InterstitialAdDownloadedSignal(first)",
                                                         "InterstitialAdDownloadedSignal(second)"}));
  ASSERT_NE(firstAd, nullptr);
  EXPECT_TRUE(firstAd->IsDestroyed());
  EXPECT_NE(service->interstitialAd, firstAd);
  // Readiness does not depend on the placement.
  EXPECT_TRUE(service->IsInterstitialAdReady("first"));
  EXPECT_TRUE(service->IsInterstitialAdReady("anything"));
  service->LoadInterstitialAd("third");
  EXPECT_EQ(sdk->Calls().Count("InterstitialAd.Load(inter)"), 2) << "a showable ad is held";

  // The next load is scripted to fail, and the show below uses up the held ad; without that show
  // the load would be refused as above and the failure would stay unused.
  sdk->Script().interstitialLoads.Then(LoadOutcome::Failed("no fill"));
  service->ShowInterstitialAd("x");
  world.Frames(3);
  service->LoadInterstitialAd("again");
  world.Frames(1);
  const std::vector<std::string> heard = world.TakeHeard();
  // Searched for rather than compared as a whole list, since the show's own signals are in the
  // record too.
  EXPECT_NE(std::find(heard.begin(), heard.end(), "InterstitialAdLoadFailedSignal(again)"), heard.end());
}

TEST_F(AdMobAdServiceTest, OnePaidInterstitialIsReportedOnceAtTheShownPlacement) {
  Make();
  sdk->Script().revenue.value = 0.01;
  std::vector<std::string> order;
  // This handler and the next write to one list, which is what makes the order between the two
  // signals checkable.
  auto eligible = world.bus->Subscribe<InterstitialAdEligibleSignal>(
      [&](const InterstitialAdEligibleSignal& s) { order.push_back("eligible " + s.Placement); });
  auto paid = world.bus->Subscribe<AdRevenueSignal>([&](const AdRevenueSignal& s) {
    order.push_back("revenue " + s.AdsRevenueEvent.AdFormat + " " + s.AdsRevenueEvent.Placement);
    // Records how many events analytics holds when the signal arrives. It reads 0 in the first
    // round and 1 in the second, so the bus hears of an impression before analytics gets it.
    order.push_back("tracked before: " + std::to_string(world.analytics->tracked.size()));
  });
  for (int round = 0; round < 2; ++round) {
    // Loaded under an empty placement and shown under another: the expected reports carry the name
    // given to the show, not the one given to the load.
    service->LoadInterstitialAd("");
    world.Frames(1);
    service->ShowInterstitialAd("EndDIY");
    world.Frames(3);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"eligible EndDIY", "revenue Interstitial EndDIY", "tracked before: 0",
                                             "eligible EndDIY", "revenue Interstitial EndDIY", "tracked before: 1"}));
  ASSERT_EQ(world.analytics->Of<AdsRevenueEvent>().size(), 2U);
  EXPECT_EQ(world.analytics->Of<AdsRevenueEvent>().back()->AdsRevenueSourceId, "admob_sdk");
  const std::vector<std::string> heard = world.TakeHeard();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "InterstitialAdClosedSignal(EndDIY)"), 2);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "InterstitialAdDisplayedSignal(EndDIY)"), 2);
}

// The skipped and the completed show differ in order: a skip runs the failure callback before the
// closed signal, while a completion runs its callback after it.
TEST_F(AdMobAdServiceTest, ARewardedAdReportsTheRewardWhenEarnedAndItsEndWhenItCloses) {
  struct Case {
    ShowOutcome show;
    std::vector<std::string> log;  // signals and callbacks in order
  };
  const Case cases[] = {
      {ShowOutcome::Completed(1.0),
       {"RewardedAdCalledSignal(revive)", "RewardedAdDisplayedSignal(revive)", "RewardedAdEligibleSignal(revive)",
        "RewardedAdCompletedSignal(revive)", "RewardedAdClosedSignal(revive)", "completed"}},
      {ShowOutcome::Skipped(1.0),
       {"RewardedAdCalledSignal(revive)", "RewardedAdDisplayedSignal(revive)", "RewardedAdEligibleSignal(revive)",
        "RewardedSkippedSignal(revive)", "failed", "RewardedAdClosedSignal(revive)"}},
      {ShowOutcome::DisplayFailed("expired"),
       {"RewardedAdCalledSignal(revive)", "RewardedSkippedSignal(revive)", "failed",
        "RewardedAdShowFailedSignal(revive)"}},
  };
  Make();
  for (const Case& c : cases) {
    // Loads again in each round because a show uses up its ad, including one that fails to
    // display.
    service->LoadRewardAds("revive");
    world.Frames(1);
    // Drops the load's signals so that the log starts with the show.
    world.TakeHeard();
    sdk->Script().rewardedShows.Then(c.show);
    // Refers to the world's own record instead of a copy, so the callbacks below land between the
    // signals in the order they really happen.
    std::vector<std::string>& log = world.heard;
    service->ShowRewardedAd("revive", [&] { log.push_back("completed"); }, [&] { log.push_back("failed"); });
    // Half of the 1.0 s show: the ad is still on screen. The later step brings the total to 1.5 s,
    // past its close.
    world.Seconds(0.5);
    if (c.show.kind == ShowOutcome::Kind::Complete) {
      EXPECT_EQ(std::count(log.begin(), log.end(), "completed"), 0) << "not before the ad closes";
    }
    world.Seconds(1.0);
    EXPECT_EQ(world.TakeHeard(), c.log);
  }
  // Nothing showable: the failure runs at once, without a signal.
  std::vector<std::string> callbacks;
  service->ShowRewardedAd("revive", [&] { callbacks.push_back("completed"); }, [&] { callbacks.push_back("failed"); });
  EXPECT_EQ(callbacks, std::vector<std::string>{"failed"});
  EXPECT_TRUE(world.TakeHeard().empty());
}

// The preloader loads again while an ad shows (a shown ad is not ready); the
// new ad must not take the place of the one on screen, whose close is what
// unlocks the input and runs the caller's finish.
TEST_F(AdMobAdServiceTest, ALoadFinishingWhileAnAdShowsKeepsThatAdAndItsClose) {
  Make();
  // Both shows last 2 s. The new loads are asked for 0.5 s in and have filled by 1.0 s, so they
  // arrive with the old ads still up; the last step reaches 3.0 s, after both closes.
  sdk->Script().interstitialShows.Then(ShowOutcome::Completed(2.0));
  sdk->Script().rewardedShows.Then(ShowOutcome::Completed(2.0));
  service->LoadInterstitialAd("a");
  service->LoadRewardAds("b");
  world.Frames(1);
  service->ShowInterstitialAd("inter-shown");
  std::vector<std::string> callbacks;
  service->ShowRewardedAd("rewarded-shown", [&] { callbacks.push_back("completed"); },
                          [&] { callbacks.push_back("failed"); });
  world.Seconds(0.5);
  EXPECT_FALSE(service->IsInterstitialAdReady("")) << "the ad on screen is not ready";
  service->LoadInterstitialAd("next");
  service->LoadRewardAds("next");
  world.Seconds(0.5);
  EXPECT_TRUE(service->IsInterstitialAdReady(""));
  EXPECT_TRUE(service->IsRewardedAdReady(""));
  // Clears what was heard so far, so the closed signals found below must come from the final step.
  world.TakeHeard();

  world.Seconds(2.0);
  const std::vector<std::string> heard = world.TakeHeard();
  EXPECT_NE(std::find(heard.begin(), heard.end(), "InterstitialAdClosedSignal(inter-shown)"), heard.end());
  EXPECT_NE(std::find(heard.begin(), heard.end(), "RewardedAdClosedSignal(rewarded-shown)"), heard.end());
  // Exact equality also rules out a second run of the callback or a failure beside the completion.
  EXPECT_EQ(callbacks, std::vector<std::string>{"completed"});
  EXPECT_TRUE(service->IsInterstitialAdReady("")) << "the ad loaded meanwhile is next";
  EXPECT_TRUE(service->IsRewardedAdReady(""));
}

TEST_F(AdMobAdServiceTest, TheBannerIsMadeOnceAndMovedAfterwards) {
  Make();
  service->ShowBannerAd(BannerAdsPosition::Bottom, 320, 50);
  world.Frames(1);
  EXPECT_EQ(world.TakeHeard(), std::vector<std::string>{"BannerAdLoadedSignal(Banner)"});
  ASSERT_EQ(world.revenues.size(), 1U);
  EXPECT_EQ(world.revenues[0].AdFormat, "Banner");
  EXPECT_EQ(world.revenues[0].Placement, "Banner");
  // The second call changes both position and size, yet just the position takes effect: the one
  // view moves to the top left and stays 320x50.
  service->ShowBannerAd(BannerAdsPosition::TopLeft, 728, 90);
  ASSERT_EQ(sdk->BannerViews().size(), 1U);
  const auto& view = *sdk->BannerViews().front();
  EXPECT_EQ(view.Position(), platform::sdk::AdPosition::TopLeft);
  EXPECT_EQ(view.Size(), (platform::sdk::AdSize{320, 50}));
  service->HideBannedAd();
  EXPECT_FALSE(view.IsVisible());
  service->DestroyBannerAd();
  EXPECT_TRUE(view.IsDestroyed());
  // The service lets go of its own pointer as well, so a destroyed view is not reused by a later
  // call.
  EXPECT_EQ(service->bannerView, nullptr);
}

TEST_F(AdMobAdServiceTest, CollapsibleRequestsKeepOrRenewTheirIdAndAHiddenBannerStaysHidden) {
  Make();
  // Read before the first request, so the id exists once the service is made. Its 36 characters
  // are the usual GUID text: 32 hex digits and 4 hyphens.
  const std::string firstGuid = service->collapsibleBannerGuid;
  EXPECT_EQ(firstGuid.size(), 36U);
  // Passing false keeps the request id and passing true renews it, so requests 0 and 1 share
  // firstGuid and request 2 has another.
  service->ShowCollapsibleBannerAd(false, BannerAdsPosition::Bottom);
  service->ShowCollapsibleBannerAd(false, BannerAdsPosition::Bottom);
  service->ShowCollapsibleBannerAd(true, BannerAdsPosition::Top);
  ASSERT_EQ(sdk->BannerViews().size(), 1U);
  const auto& view = *sdk->BannerViews().front();
  EXPECT_EQ(view.Size(), (platform::sdk::AdSize{360, 50})) << "adaptive at full width";
  EXPECT_EQ(view.Position(), platform::sdk::AdPosition::Bottom) << "an existing view keeps its position";
  ASSERT_EQ(view.Requests().size(), 3U);
  EXPECT_EQ(view.Requests()[0].Extras.at("collapsible_request_id"), firstGuid);
  EXPECT_EQ(view.Requests()[1].Extras.at("collapsible_request_id"), firstGuid);
  EXPECT_NE(view.Requests()[2].Extras.at("collapsible_request_id"), firstGuid);
  EXPECT_EQ(view.Requests()[0].Extras.at("collapsible"), "bottom");
  // The request's extra follows the position asked for, even though the view itself stayed at the
  // bottom.
  EXPECT_EQ(view.Requests()[2].Extras.at("collapsible"), "top");

  world.Frames(1);
  world.TakeHeard();
  // The 0.5 s fill makes the hide below arrive while the load is in flight. The load is still
  // reported when it lands, but it must not bring the view back.
  sdk->Script().bannerLoads.Then(LoadOutcome::Filled(0.5));
  service->ShowCollapsibleBannerAd(false, BannerAdsPosition::Bottom);
  service->HideCollapsibleBannerAd();
  world.Seconds(1.0);
  EXPECT_EQ(world.TakeHeard(), std::vector<std::string>{"CollapsibleBannerAdLoadedSignal(CollapsibleBanner)"});
  EXPECT_FALSE(view.IsVisible());
  service->DestroyCollapsibleBannerAd();
  EXPECT_TRUE(view.IsDestroyed());
}

TEST_F(AdMobAdServiceTest, WithoutACollapsibleUnitNothingIsRequestedAndNothingFires) {
  // An id holding just a space counts as no ad unit.
  Make({{"mCollapsibleBannerAdId", Id(" ")}, {"mIsAdaptiveBannerEnabled", false}});
  service->ShowCollapsibleBannerAd(true, BannerAdsPosition::Bottom);
  world.Frames(2);
  EXPECT_TRUE(sdk->BannerViews().empty());
  EXPECT_TRUE(world.TakeHeard().empty());
  EXPECT_FALSE(service->isAvailableShowCollapsibleBanner);
}

}  // namespace
}  // namespace corbelin
