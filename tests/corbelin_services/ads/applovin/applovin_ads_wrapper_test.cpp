/*
 * Runs AppLovinAdsWrapper and ApplovinAdRevenueTracker against a scripted mediation SDK. The
 * wrapper subscribes to the SDK's events and turns them into bus signals, while calls such as show
 * and load go the other way and are read back from the SDK's call record. Loads begin after the
 * SDK reports that it has started, so tests step some frames before expecting an ad. Most tests go
 * through Start, which also drops the start-up signals; others raise SDK events directly to check
 * one translation at a time.
 */
#include "corbelin_services/ads/applovin/applovin_ads_wrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corbelin_services/ads/applovin/applovin_ad_revenue_tracker.h"
#include "corbelin_services/support/ad_test_world.h"
#include "platform/core/log_console.h"

namespace corbelin {
namespace {

using platform::sdk::LoadOutcome;
using platform::sdk::MaxAdInfo;
using platform::sdk::MaxAdViewPosition;
using platform::sdk::MaxErrorInfo;
using platform::sdk::ShowOutcome;
using testing::Id;
using testing::PlacementIds;
using testing::PositionIds;

// Configures a unit for each format, with MREC views at anchors 4 and 7. The argument is laid over
// these defaults, so blanking one id, as the app-open test does, leaves the other formats working.
nlohmann::json AppLovinWrapperSettings(nlohmann::json appLovin = nlohmann::json::object()) {
  nlohmann::json base = {{"mSDKKey", "sdk-key-setting"},
                         {"mDefaultBannerAdId", Id("banner")},
                         {"mDefaultInterstitialAdId", Id("inter")},
                         {"mDefaultRewardedAdId", Id("rewarded")},
                         {"mAOAAdId", Id("aoa")},
                         {"mMRECAdIds", PositionIds({{4, "mrec-c"}, {7, "mrec-b"}})}};
  base.merge_patch(appLovin);
  return {{"enableAppLovin", true}, {"mAppLovin", base}};
}

class AppLovinAdsWrapperTest : public ::testing::Test {
 protected:
  // Does not initialise, so a test can script the SDK or look at the moment before it has started.
  void Make(nlohmann::json appLovin = nlohmann::json::object()) {
    wrapper = std::make_unique<AppLovinAdsWrapper>(world.log, world.bus, testing::MakeThirdParties(AppLovinWrapperSettings(appLovin)), sdk);
  }
  // Three frames cover the SDK's start and the requests that follow it. A test that needs an ad to
  // be ready may still have to step further frames for the fill.
  void Start(nlohmann::json appLovin = nlohmann::json::object()) {
    Make(std::move(appLovin));
    wrapper->Initialize();
    world.Frames(3);
    // Start-up raises signals of its own; dropping them lets a test compare the whole list
    // afterwards.
    world.TakeHeard();
  }

  // The wrapper is declared last and so destroyed first, while the SDK and the world it works with
  // still exist.
  testing::AdTestWorld world;
  std::shared_ptr<platform::sdk::MediationSdk> sdk = std::make_shared<platform::sdk::MediationSdk>();
  std::unique_ptr<AppLovinAdsWrapper> wrapper;
};

TEST_F(AppLovinAdsWrapperTest, StartsTheNetworkThenLoadsEveryFormatOnceItHasStarted) {
  // Delays the start by 1 s: the check at 0.5 s falls before it, when no interstitial may have
  // been asked for, and the one at 1.5 s after it.
  sdk->Script().initializeDelay = 1.0;
  Make({{"mAgeRestrictMode", true}, {"mMediationDebugger", true}});
  wrapper->Initialize();
  // The key and the age restriction are in place straight after Initialize, while the SDK is still
  // starting; setting them after the start would be too late for this check.
  EXPECT_TRUE(sdk->HasSdkKey());
  EXPECT_TRUE(sdk->IsAgeRestrictedUser());
  world.Seconds(0.5);
  EXPECT_FALSE(wrapper->IsAdsInitialized());
  EXPECT_EQ(sdk->Calls().Count("LoadInterstitial"), 0);

  world.Seconds(1.0);
  EXPECT_TRUE(wrapper->IsAdsInitialized());
  // The anchors come from the settings keys: 4 becomes Centered and 7 becomes BottomCenter.
  EXPECT_EQ(sdk->Calls().Count("CreateMRec(mrec-c, Centered)"), 1);
  EXPECT_EQ(sdk->Calls().Count("CreateMRec(mrec-b, BottomCenter)"), 1);
  EXPECT_EQ(sdk->Calls().Count("LoadInterstitial(inter)"), 1);
  EXPECT_EQ(sdk->Calls().Count("LoadRewardedAd(rewarded)"), 1);
  // The app-open ad is asked for right away, not on a second start report.
  EXPECT_EQ(sdk->Calls().Count("LoadAppOpenAd(aoa)"), 1);
  EXPECT_EQ(sdk->Calls().Count("ShowMediationDebugger"), 1);
  EXPECT_TRUE(world.log->Has("log", "AppLovin Ads Services has been initialized!"));
  // The key is a setting: it reaches the SDK but no record or log line.
  for (const std::string& line : sdk->Calls().Lines()) EXPECT_EQ(line.find("sdk-key-setting"), std::string::npos);
  for (const auto& line : world.log->lines) EXPECT_EQ(line.text.find("sdk-key-setting"), std::string::npos);

  // Two more frames for the fills: having been asked for is not yet being ready.
  world.Frames(2);
  EXPECT_TRUE(wrapper->IsInterstitialAdReady(""));
  EXPECT_TRUE(wrapper->IsRewardedAdReady(""));
  EXPECT_TRUE(wrapper->IsAOAReady());
  EXPECT_TRUE(wrapper->IsMRECReady(AdViewPosition::Centered));
}

TEST_F(AppLovinAdsWrapperTest, WithoutAnAppOpenUnitNoAppOpenCallbackIsEverSubscribed) {
  // An id of three spaces counts as no unit, so the format is skipped as a whole: no handlers and
  // no load.
  Start({{"mAOAAdId", Id("   ")}});
  EXPECT_FALSE(wrapper->IsAOAReady());
  EXPECT_FALSE(sdk->OnAppOpenAdHiddenEvent.HasHandlers());
  EXPECT_FALSE(sdk->OnAppOpenAdLoadedEvent.HasHandlers());
  EXPECT_EQ(sdk->Calls().Count("LoadAppOpenAd"), 0);
}

TEST_F(AppLovinAdsWrapperTest, ABannerIsMadeOnceForOnePositionAndSizeAndAgainForAnother) {
  // Turned off to see the setting arrive at the SDK as the text "false" in the banner's extra
  // parameters.
  Start({{"isAdaptiveBanner", false}});
  wrapper->ShowBannerAd(BannerAdsPosition::Bottom, 320, 50);
  // The same position and size again: the existing banner is shown once more, giving two shows but
  // one creation.
  wrapper->ShowBannerAd(BannerAdsPosition::Bottom, 320, 50);
  EXPECT_EQ(sdk->Calls().Count("CreateBanner(banner, BottomCenter)"), 1);
  EXPECT_EQ(sdk->Calls().Count("ShowBanner(banner)"), 2);
  const auto* banner = sdk->Banner("banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->extraParameters.at("adaptive_banner"), "false");
  EXPECT_EQ(banner->width, 320);
  EXPECT_EQ(banner->background, (platform::sdk::MaxColor{1, 1, 1, 0}));
  EXPECT_TRUE(banner->visible);

  // A new height alone, 90 instead of 50, is enough to create the banner again; a new position
  // does the same below.
  wrapper->ShowBannerAd(BannerAdsPosition::Bottom, 320, 90);
  // The text ends at the unit id, so creations at either position are counted.
  EXPECT_EQ(sdk->Calls().Count("CreateBanner(banner"), 2);
  wrapper->ShowBannerAd(BannerAdsPosition::Top, 320, 90);
  EXPECT_EQ(sdk->Calls().Count("CreateBanner(banner, TopCenter)"), 1);

  wrapper->HideBannedAd();
  EXPECT_FALSE(sdk->Banner("banner")->visible);
  wrapper->DestroyBannerAd();
  EXPECT_EQ(sdk->Banner("banner"), nullptr);
  // Position and size equal those of the last call, so this also checks that destroying the banner
  // clears what is remembered about it. Otherwise the call would try to show a banner that no
  // longer exists.
  wrapper->ShowBannerAd(BannerAdsPosition::Top, 320, 90);
  EXPECT_EQ(sdk->Calls().Count("CreateBanner(banner, TopCenter)"), 2) << "a destroyed banner is made again";
}

TEST_F(AppLovinAdsWrapperTest, ANamedPlacementHasAnAdUnitOnlyWhenItsCustomMapNamesIt) {
  // One placement has a real id and the other a blank one; skip_level is left out of the map
  // entirely. The last two must behave alike.
  Start({{"mCustomRewardedAdIds", PlacementIds({{"revive", "rewarded-revive"}, {"blank", " "}})}});
  world.Frames(2);
  // The empty placement stands for the default unit. Its being ready is what gives the next check
  // meaning: skip_level is refused although a default ad could be shown.
  ASSERT_TRUE(wrapper->IsRewardedAdReady(""));
  EXPECT_FALSE(wrapper->IsRewardedAdReady("skip_level")) << "no fallback to the default unit";
  EXPECT_FALSE(wrapper->IsRewardedAdReady("blank"));
  wrapper->LoadRewardAds("skip_level");
  wrapper->LoadRewardAds("blank");
  // Neither load above reached the custom unit, and the start-up did not load it either: a custom
  // unit waits until its placement is asked for.
  EXPECT_EQ(sdk->Calls().Count("LoadRewardedAd(rewarded-revive)"), 0);
  wrapper->LoadRewardAds("revive");
  world.Frames(1);
  EXPECT_TRUE(wrapper->IsRewardedAdReady("revive"));
  EXPECT_EQ(sdk->Calls().Count("LoadRewardedAd"), 2) << "the default at start-up and revive";
}

// Displayed signals carry the placement that the SDK reports, while the signals that end the show
// carry the caller's, here revive. A display that fails raises just its failure signal, with no
// displayed or closed signal around it.
TEST(AppLovinRewardedTest, ARewardedAdEndsWithExactlyOneOfItsCallbacks) {
  struct Case {
    ShowOutcome show;
    std::vector<std::string> callbacks;
    std::vector<std::string> signals;
  };
  const Case cases[] = {
      {ShowOutcome::Completed(),
       {"completed"},
       {"RewardedAdDisplayedSignal(standin_placement)", "RewardedAdCompletedSignal(revive)",
        "RewardedAdClosedSignal(revive)"}},
      {ShowOutcome::Skipped(),
       {"failed"},
       {"RewardedAdDisplayedSignal(standin_placement)", "RewardedSkippedSignal(revive)",
        "RewardedAdClosedSignal(revive)"}},
      // A display that fails ends the show as well: the input lock and the
      // caller's flow are released by it.
      {ShowOutcome::DisplayFailed("no fill"), {"failed"}, {"RewardedAdShowFailedSignal(revive)"}},
  };
  for (const Case& c : cases) {
    // A new world and SDK for each case, so call counts and queued outcomes do not run over from
    // the one before.
    testing::AdTestWorld fresh;
    auto freshSdk = std::make_shared<platform::sdk::MediationSdk>();
    AppLovinAdsWrapper ads(fresh.log, fresh.bus,
                           testing::MakeThirdParties(AppLovinWrapperSettings({{"mCustomRewardedAdIds", PlacementIds({{"revive", "r"}})}})),
                           freshSdk);
    ads.Initialize();
    fresh.Frames(3);
    // The custom unit is not loaded at start-up, so it is asked for here and given two frames to
    // fill.
    ads.LoadRewardAds("revive");
    fresh.Frames(2);
    fresh.TakeHeard();
    freshSdk->Script().rewardedShows.Then(c.show);
    std::vector<std::string> callbacks;
    ads.ShowRewardedAd("revive", [&] { callbacks.push_back("completed"); }, [&] { callbacks.push_back("failed"); });
    // Counted after the show call but before the frames, so the one extra load must come from the
    // show's end and not from the call itself.
    const int loadsBefore = freshSdk->Calls().Count("LoadRewardedAd(r)");
    fresh.Frames(4);
    EXPECT_EQ(callbacks, c.callbacks);
    std::vector<std::string> heard = fresh.TakeHeard();
    // The replacement ad may fill within these frames. Its loaded signal is taken out because the
    // expected lists describe the show alone.
    std::erase_if(heard, [](const std::string& s) { return s.starts_with("RewardedAdLoadedSignal"); });
    EXPECT_EQ(heard, c.signals);
    EXPECT_EQ(freshSdk->Calls().Count("LoadRewardedAd(r)"), loadsBefore + 1) << "the next one is asked for";
  }
}

// The letters a, b and c in the log mark three callers, so the final list shows both who was
// answered and in what order.
TEST_F(AppLovinAdsWrapperTest, NoRewardedCallerIsLeftWaiting) {
  Start();
  world.Frames(2);
  std::vector<std::string> callbacks;
  // A placement without an ad unit cannot show: the failure runs at once.
  wrapper->ShowRewardedAd("nowhere", [&] { callbacks.push_back("a completed"); }, [&] { callbacks.push_back("a failed"); });
  EXPECT_EQ(callbacks, std::vector<std::string>{"a failed"});
  // A second request while the first waits: the first caller hears its end.
  sdk->Script().rewardedShows.Then(ShowOutcome::Unanswered());
  wrapper->ShowRewardedAd("", [&] { callbacks.push_back("b completed"); }, [&] { callbacks.push_back("b failed"); });
  // The first show used up the ad although it has no answer yet; without another load the third
  // caller would have nothing to show.
  wrapper->LoadRewardAds("");
  world.Frames(2);
  // Takes the place of the waiting show, whose failure callback runs first, so nobody's callback
  // is lost when the stored pair is replaced.
  wrapper->ShowRewardedAd("", [&] { callbacks.push_back("c completed"); }, [&] { callbacks.push_back("c failed"); });
  world.Frames(4);
  // Exact equality shows that b is answered once and that c's completion goes to c alone.
  EXPECT_EQ(callbacks, (std::vector<std::string>{"a failed", "b failed", "c completed"}));
}

TEST_F(AppLovinAdsWrapperTest, AnInterstitialReportsItsEndAtTheShownPlacementAndLoadsTheNext) {
  Start({{"mCustomInterstitialAdIds", PlacementIds({{"EndDIY", "inter-diy"}})}});
  wrapper->LoadInterstitialAd("EndDIY");
  world.Frames(2);
  ASSERT_TRUE(wrapper->IsInterstitialAdReady("EndDIY"));
  wrapper->ShowInterstitialAd("EndDIY");
  world.Frames(3);
  // The whole list is compared, so it also shows that a filled interstitial raises no signal here,
  // neither for the first load nor for the replacement.
  EXPECT_EQ(world.TakeHeard(), (std::vector<std::string>{"InterstitialAdDisplayedSignal(standin_placement)",
                                                         "InterstitialAdClosedSignal(EndDIY)"}));
  // One load from the test and one after the show, both for the placement's own unit.
  EXPECT_EQ(sdk->Calls().Count("LoadInterstitial(inter-diy)"), 2);

  // Showing one that is not ready fails to display; that ends the show too.
  ASSERT_TRUE(wrapper->IsInterstitialAdReady("EndDIY"));
  // From here loads get no answer, so the show below leaves the placement empty and the second
  // show has nothing ready.
  sdk->Script().interstitialLoads.SetDefault(LoadOutcome::Unanswered());
  wrapper->ShowInterstitialAd("EndDIY");
  EXPECT_FALSE(wrapper->IsInterstitialAdReady("EndDIY"));
  wrapper->ShowInterstitialAd("EndDIY");
  world.Frames(3);
  const std::vector<std::string> heard = world.TakeHeard();
  // Searched for in the list because the first of the two shows has its signals in there as well.
  EXPECT_NE(std::find(heard.begin(), heard.end(), "InterstitialAdDisplayedFailedSignal(EndDIY)"), heard.end())
      << ::testing::PrintToString(heard);
}

// Raises the events on the SDK directly, without loading or showing, so a case depends on nothing
// but the wrapper's subscription for it.
TEST_F(AppLovinAdsWrapperTest, EveryCallbackBecomesItsSignal) {
  Start();
  MaxAdInfo info = sdk->AdInfoFor("unit", "FORMAT");
  // Set to something other than the unit id, so that the expected text tells which of the two a
  // signal was built from.
  info.Placement = "net_place";
  const MaxErrorInfo error{-1, "no fill"};
  struct Case {
    std::function<void()> raise;
    std::string signal;
  };
  // Three rules show up in the table. Events with ad info mostly give the network's placement;
  // banner, interstitial and rewarded load failures have no info and give the word empty; MREC and
  // app-open signals give the unit id, even where info is at hand.
  const Case cases[] = {
      {[&] { sdk->OnBannerAdLoadedEvent.Raise("unit", info); }, "BannerAdLoadedSignal(net_place)"},
      {[&] { sdk->OnBannerAdLoadFailedEvent.Raise("unit", error); }, "BannerAdLoadFailedSignal(empty)"},
      {[&] { sdk->OnBannerAdClickedEvent.Raise("unit", info); }, "BannerAdClickedSignal(net_place)"},
      {[&] { sdk->OnBannerAdExpandedEvent.Raise("unit", info); }, "BannerAdPresentedSignal(net_place)"},
      {[&] { sdk->OnBannerAdCollapsedEvent.Raise("unit", info); }, "BannerAdDismissedSignal(net_place)"},
      {[&] { sdk->OnMRecAdClickedEvent.Raise("unit", info); }, "MRecAdClickedSignal(unit)"},
      {[&] { sdk->OnInterstitialDisplayedEvent.Raise("unit", info); }, "InterstitialAdDisplayedSignal(net_place)"},
      {[&] { sdk->OnInterstitialClickedEvent.Raise("unit", info); }, "InterstitialAdClickedSignal(net_place)"},
      {[&] { sdk->OnInterstitialLoadFailedEvent.Raise("unit", error); }, "InterstitialAdLoadFailedSignal(empty)"},
      {[&] { sdk->OnRewardedAdDisplayedEvent.Raise("unit", info); }, "RewardedAdDisplayedSignal(net_place)"},
      {[&] { sdk->OnRewardedAdClickedEvent.Raise("unit", info); }, "RewardedAdLoadClickedSignal(net_place)"},
      {[&] { sdk->OnRewardedAdLoadedEvent.Raise("unit", info); }, "RewardedAdLoadedSignal(net_place)"},
      {[&] { sdk->OnRewardedAdLoadFailedEvent.Raise("unit", error); }, "RewardedAdLoadFailedSignal(empty)"},
      {[&] { sdk->OnAppOpenAdLoadedEvent.Raise("aoa", info); }, "AppOpenLoadedSignal(aoa)"},
      {[&] { sdk->OnAppOpenAdLoadFailedEvent.Raise("aoa", error); }, "AppOpenLoadFailedSignal(aoa)"},
      {[&] { sdk->OnAppOpenAdClickedEvent.Raise("aoa", info); }, "AppOpenClickedSignal(aoa)"},
      {[&] { sdk->OnAppOpenAdFailedToDisplayEvent.Raise("aoa", error, info); },
       "AppOpenFullScreenContentFailedSignal(aoa)"},
  };
  for (const Case& c : cases) {
    c.raise();
    // Compares with a list of one, so a callback that raised a second signal would fail too.
    EXPECT_EQ(world.TakeHeard(), std::vector<std::string>{c.signal});
  }
  // The heard text shows just the placement, so the error message is read through a subscription
  // of its own.
  std::string message;
  auto failed = world.bus->Subscribe<BannerAdLoadFailedSignal>([&](const BannerAdLoadFailedSignal& s) { message = s.Message; });
  sdk->OnBannerAdLoadFailedEvent.Raise("unit", error);
  EXPECT_EQ(message, "no fill");
}

TEST_F(AppLovinAdsWrapperTest, MrecViewsFollowTheirLoadsAndAreShownAndHiddenByAnchor) {
  // Of the two views created at start-up, one fills and the other fails. Which is which is not
  // assumed; both are expected to be ready in the end.
  sdk->Script().mrecLoads.Then(LoadOutcome::Filled()).Then(LoadOutcome::Failed("none"));
  Start();
  // The failed one was asked again at once, and the next load filled it.
  EXPECT_EQ(sdk->Calls().Count("LoadMRec("), 1);
  EXPECT_TRUE(wrapper->IsMRECReady(AdViewPosition::Centered));
  EXPECT_TRUE(wrapper->IsMRECReady(AdViewPosition::BottomCenter));
  // Auto-refresh is already on once the view has loaded, before it is shown, and stays on until it
  // is stopped for that anchor.
  EXPECT_TRUE(sdk->MRec("mrec-c")->autoRefresh);
  EXPECT_FALSE(wrapper->IsMRECReady(AdViewPosition::TopLeft)) << "no unit at that anchor";
  world.TakeHeard();

  wrapper->ShowMREC(AdViewPosition::Centered);
  EXPECT_TRUE(sdk->MRec("mrec-c")->visible);
  EXPECT_EQ(sdk->MRec("mrec-c")->position, MaxAdViewPosition::Centered);
  wrapper->HideAllMREC();
  EXPECT_FALSE(sdk->MRec("mrec-c")->visible);
  const std::vector<std::string> heard = world.TakeHeard();
  EXPECT_EQ(heard.front(), "MRecAdDisplayedSignal(mrec-c)");
  // Two dismissals for one shown view: hiding goes through all configured views and does not ask
  // which are visible.
  EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const std::string& s) { return s.starts_with("MRecAdDismissedSignal"); }),
            2);
  wrapper->StopMRECAutoRefresh(AdViewPosition::Centered);
  EXPECT_FALSE(sdk->MRec("mrec-c")->autoRefresh);
}

TEST_F(AppLovinAdsWrapperTest, AnAppOpenAdIsNotReadyWhileItShowsAndTheNextIsLoadedAfterIt) {
  Start();
  world.Frames(2);
  ASSERT_TRUE(wrapper->IsAOAReady());
  // The 1 s show outlasts the frames in which the next ad loads, which separates two conditions:
  // an ad being loaded and no ad being on screen. Readiness needs both.
  sdk->Script().appOpenShows.Then(ShowOutcome::Completed(1.0));
  wrapper->ShowAOAAds();
  world.Frames(2);
  EXPECT_TRUE(wrapper->IsShowingAOAAd);
  EXPECT_FALSE(wrapper->IsAOAReady()) << "on screen, though the next one has loaded";
  world.Seconds(1.0);
  EXPECT_FALSE(wrapper->IsShowingAOAAd);
  EXPECT_TRUE(wrapper->IsAOAReady());
  const std::vector<std::string> heard = world.TakeHeard();
  // The opened signal names the unit, while the closed one carries nothing, hence the empty
  // brackets in the next check.
  EXPECT_NE(std::find(heard.begin(), heard.end(), "AppOpenFullScreenContentOpenedSignal(aoa)"), heard.end());
  EXPECT_NE(std::find(heard.begin(), heard.end(), "AppOpenFullScreenContentClosedSignal()"), heard.end());
}

// Raises one event each for the banner, rewarded and app-open formats after Dispose. The SDK lives
// on, so a handler left behind would still be called and would be heard here.
TEST_F(AppLovinAdsWrapperTest, DisposeStopsEveryCallback) {
  Start();
  wrapper->Dispose();
  sdk->OnBannerAdLoadedEvent.Raise("banner", sdk->AdInfoFor("banner", "BANNER"));
  sdk->OnRewardedAdHiddenEvent.Raise("rewarded", sdk->AdInfoFor("rewarded", "REWARDED"));
  sdk->OnAppOpenAdHiddenEvent.Raise("aoa", sdk->AdInfoFor("aoa", "APPOPEN"));
  EXPECT_TRUE(world.TakeHeard().empty());
}

TEST(AppLovinPositionsTest, EachAnchorHasItsNetworkAnchor) {
  using P = MaxAdViewPosition;
  // Plain numbers cast to the enum, which pins the stored values as well as the names. The last
  // entry, 9, becomes Centered here but BottomCenter for MREC views, so the two conversions must
  // not be merged into one.
  const std::pair<int, P> banners[] = {{0, P::TopCenter},  {1, P::BottomCenter}, {2, P::TopLeft}, {3, P::TopRight},
                                       {4, P::BottomLeft}, {5, P::BottomRight},  {6, P::Centered}, {9, P::Centered}};
  for (const auto& [position, expected] : banners) {
    EXPECT_EQ(AppLovinAdsWrapper::ConvertToBannerAdPosition(static_cast<BannerAdsPosition>(position)), expected) << position;
  }
  const std::pair<int, P> mrecs[] = {{0, P::TopLeft},    {1, P::TopCenter},    {2, P::TopRight},
                                     {3, P::CenterLeft}, {4, P::Centered},     {5, P::CenterRight},
                                     {6, P::BottomLeft}, {7, P::BottomCenter}, {8, P::BottomRight},
                                     {9, P::BottomCenter}};
  for (const auto& [position, expected] : mrecs) {
    EXPECT_EQ(AppLovinAdsWrapper::ConvertAdViewPosition(static_cast<AdViewPosition>(position)), expected) << position;
  }
  // The two enums number the middle row differently: Centered is 4 in the settings and 3 in the
  // SDK, CenterLeft the reverse. A plain cast would swap them.
  EXPECT_EQ(static_cast<int>(AppLovinAdsWrapper::ConvertAdViewPosition(AdViewPosition::Centered)), 3);
  EXPECT_EQ(static_cast<int>(AppLovinAdsWrapper::ConvertAdViewPosition(AdViewPosition::CenterLeft)), 4);
}

// The tracker needs no start call: constructing it is enough for it to receive the paid events
// raised below.
TEST(ApplovinAdRevenueTrackerTest, APaidImpressionWithAnAdInfoBecomesOneRevenueEvent) {
  testing::AdTestWorld world;
  auto sdk = std::make_shared<platform::sdk::MediationSdk>();
  ApplovinAdRevenueTracker tracker(world.analytics, world.bus, sdk);
  // Network, placement and revenue are then set by hand, so the event's fields can be traced back
  // to this info.
  MaxAdInfo info = sdk->AdInfoFor("inter-unit", "INTER");
  info.NetworkName = "SomeNetwork";
  info.Placement = "net_place";
  info.Revenue = 0.0042;
  sdk->OnInterstitialAdRevenuePaidEvent.Raise("inter-unit", info);
  // Arrives without ad info, so there is nothing to build an event from; the count of one below
  // shows that it is passed over.
  sdk->OnCrossPromoAdRevenuePaidEvent.Raise("promo", std::nullopt);
  ASSERT_EQ(world.revenues.size(), 1U);
  const AdsRevenueEvent& event = world.revenues.front();
  EXPECT_EQ(event.AdsRevenueSourceId, "applovin_max_sdk");
  EXPECT_EQ(event.AdNetwork, "SomeNetwork");
  EXPECT_EQ(event.AdUnit, "inter-unit");
  EXPECT_EQ(event.AdFormat, "INTER");
  EXPECT_EQ(event.Placement, "net_place");
  // No currency is set on the info above; the event says USD all the same.
  EXPECT_EQ(event.Currency, "USD");
  EXPECT_DOUBLE_EQ(event.Revenue, 0.0042);
  // The same impression reaches both the bus and analytics, once each.
  ASSERT_EQ(world.analytics->Of<AdsRevenueEvent>().size(), 1U);
  EXPECT_EQ(world.analytics->Of<AdsRevenueEvent>().front()->AdUnit, "inter-unit");
}

}  // namespace
}  // namespace corbelin
