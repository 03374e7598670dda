// The template's interstitial and rewarded rules over scripted networks.

#include <gmock/gmock.h>

#include "halvane/services/ads/break_ads/break_ads_popup_presenter.h"
#include "halvane/services/ads/halvane_ad_service_wrapper_creative.h"
#include "halvane/support/ad_policy_world.h"
#include "platform/di/container_locator.h"

namespace halvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using testing::AdPolicyTest;

// [SECTION] When an interstitial may show

struct RuleCase {
  // Also used as the suffix of the generated test name, so it must be unique and made of letters
  // and digits.
  const char* name;
  int startLevel = 1;
  int currentLevel = 1;
  std::vector<std::string> activePlacements{std::string()};
  std::string place = "EndLevel";
  int delayFirstRun = 0;
  int delayNewSession = 0;
  int openTime = 1;
  // An interstitial was displayed and closed earlier in this run.
  bool oneDisplayedBefore = false;
  double playedSeconds = 0;
  bool force = false;
  bool allowed = false;
  bool intervalWarning = false;
};

// One row of the table below becomes one test with a fresh world, so no row inherits the interval
// or the counts of another.
class InterstitialRuleTest : public AdPolicyTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(InterstitialRuleTest, TheRequestIsAllowedOnlyWhenEveryRulePasses) {
  const RuleCase& c = GetParam();
  // Rules and records are in place before Start, so the wrapper sees them from its first frame.
  config->InterstitialAdStartLevel = c.startLevel;
  config->InterstitialAdActivePlacements = c.activePlacements;
  config->DelayFirstInterstitialAdInterval = c.delayFirstRun;
  config->DelayFirstInterNewSession = c.delayNewSession;
  levelRecord->CurrentLevel = c.currentLevel;
  sessionRecord->OpenTime = c.openTime;
  auto ads = Start();
  if (c.oneDisplayedBefore) {
    // The signals are fired straight onto the bus with no request behind them, so the watched
    // count stays 0 and the checks at the end hold for this case too.
    bus->Fire(corbelin::InterstitialAdDisplayedSignal("Before"));
    bus->Fire(corbelin::InterstitialAdClosedSignal("Before"));
  }
  Play(c.playedSeconds);
  // Drops what the setup caused, so that the checks below see the request alone.
  TakeHeard();
  TakeCalls();

  std::vector<bool> finished;
  const bool shown = ads->ShowInterstitialAd(c.place, [&](bool success) { finished.push_back(success); }, c.force);

  EXPECT_EQ(shown, c.allowed);
  // The warning belongs to the timing rules. A refusal by level or placement leaves it out, which
  // shows which rule stopped the request.
  EXPECT_EQ(log->Has("warning", "InterstitialAd was not passed interval"), c.intervalWarning);
  if (c.allowed) {
    EXPECT_THAT(TakeHeard(), ElementsAre("InterstitialAdEligibleSignal(" + c.place + ")",
                                         "InterstitialAdCalledSignal(" + c.place + ")"));
    EXPECT_THAT(TakeCalls(), ElementsAre("main.ShowInterstitial(" + c.place + ")"));
    EXPECT_THAT(finished, IsEmpty()) << "the callback waits for the ad to close";
    EXPECT_EQ(adsRecord->WatchedInterstitialAds, 1);
  } else {
    EXPECT_THAT(TakeHeard(), IsEmpty()) << "a refused request fires nothing";
    EXPECT_THAT(TakeCalls(), IsEmpty());
    // A refused request answers its callback before returning, so a caller waiting for it is never
    // left hanging.
    EXPECT_THAT(finished, ElementsAre(false));
    EXPECT_EQ(adsRecord->WatchedInterstitialAds, 0);
  }
}

// Fifteen seconds pass and ten do not. Force skips that wait but not the start level or the
// placement list. The first run (openTime 1) waits for delayFirstRun, so 59 fails and 60 passes; a
// later run waits for delayNewSession, so 29 fails and 30 passes. Once an interstitial has been
// displayed, the first delay no longer counts: 15 seconds pass in spite of a delay of 60.
// Designated initialisers must follow the order of the fields in RuleCase.
INSTANTIATE_TEST_SUITE_P(
    Rules, InterstitialRuleTest,
    ::testing::Values(
        RuleCase{.name = "TenSecondsIsTooSoon", .playedSeconds = 10, .intervalWarning = true},
        RuleCase{.name = "FifteenSecondsPass", .playedSeconds = 15, .allowed = true},
        RuleCase{.name = "ForcedPassesAtOnce", .force = true, .allowed = true},
        RuleCase{.name = "BelowTheStartLevelEvenForced",
                 .startLevel = 3,
                 .currentLevel = 2,
                 .playedSeconds = 100,
                 .force = true},
        RuleCase{.name = "AtTheStartLevel", .startLevel = 3, .currentLevel = 3, .playedSeconds = 15, .allowed = true},
        RuleCase{.name = "InactivePlacement",
                 .activePlacements = {"EndDIY"},
                 .place = "Quit_CutScene",
                 .playedSeconds = 100,
                 .force = true},
        RuleCase{.name = "ActivePlacement",
                 .activePlacements = {"EndDIY"},
                 .place = "EndDIY",
                 .playedSeconds = 15,
                 .allowed = true},
        RuleCase{.name = "FirstRunWaitsItsDelay",
                 .delayFirstRun = 60,
                 .delayNewSession = 30,
                 .playedSeconds = 59,
                 .intervalWarning = true},
        RuleCase{.name = "FirstRunAfterItsDelay",
                 .delayFirstRun = 60,
                 .delayNewSession = 30,
                 .playedSeconds = 60,
                 .allowed = true},
        RuleCase{.name = "LaterRunWaitsItsDelay",
                 .delayFirstRun = 60,
                 .delayNewSession = 30,
                 .openTime = 2,
                 .playedSeconds = 29,
                 .intervalWarning = true},
        RuleCase{.name = "LaterRunAfterItsDelay",
                 .delayFirstRun = 60,
                 .delayNewSession = 30,
                 .openTime = 2,
                 .playedSeconds = 30,
                 .allowed = true},
        RuleCase{.name = "AfterOneDisplayedOnlyTheIntervalCounts",
                 .delayFirstRun = 60,
                 .oneDisplayedBefore = true,
                 .playedSeconds = 15,
                 .allowed = true}),
    [](const ::testing::TestParamInfo<RuleCase>& param) { return std::string(param.param.name); });

TEST_F(AdPolicyTest, InterstitialsSwitchedOffAreRefusedEvenForced) {
  config->EnableInterstitialAd = false;
  auto ads = Start();
  // Starts as true so that the false below proves the callback ran.
  bool finished = true;
  EXPECT_FALSE(ads->ShowInterstitialAd("EndLevel", [&](bool success) { finished = success; }, true));
  EXPECT_FALSE(finished);
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

// [SECTION] Which network shows it

TEST_F(AdPolicyTest, TheBackfillShowsWhenTheMainNetworkHasNoInterstitial) {
  network->interstitialReady = false;
  backFill->ready = true;
  auto ads = Start();
  // Readiness takes in the backfill, so a caller sees true although the main network has nothing.
  EXPECT_TRUE(ads->IsInterstitialAdReady("EndLevel"));
  EXPECT_TRUE(ads->ShowInterstitialAd("EndLevel", {}, true));
  EXPECT_THAT(TakeCalls(), ElementsAre("backfill.ShowInterstitial(EndLevel)"));
  EXPECT_THAT(TakeHeard(), ElementsAre("InterstitialAdEligibleSignal(EndLevel)", "InterstitialAdCalledSignal(EndLevel)"));
  // The watched count goes up whichever network shows the ad.
  EXPECT_EQ(adsRecord->WatchedInterstitialAds, 1);
}

TEST_F(AdPolicyTest, WithNoNetworkReadyTheRequestIsEligibleButFinishesUnshown) {
  network->interstitialReady = false;
  auto ads = Start();
  bool finished = true;
  EXPECT_FALSE(ads->ShowInterstitialAd("EndLevel", [&](bool success) { finished = success; }, true));
  EXPECT_FALSE(finished);
  EXPECT_TRUE(log->Has("warning", "InterstitialAd was not loaded"));
  // The rules passed, so the request is announced as eligible, but no called signal follows
  // because no network took it. A request refused by a rule fires neither.
  EXPECT_THAT(TakeHeard(), ElementsAre("InterstitialAdEligibleSignal(EndLevel)"));
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_EQ(adsRecord->WatchedInterstitialAds, 0);
}

// [SECTION] How an interstitial ends

TEST_F(AdPolicyTest, TheFinishCallbackGetsTheOutcomeAndAClosedAdRestartsTheInterval) {
  auto ads = Start();
  std::vector<bool> finished;
  // The same callback serves both requests, so the vector shows the order of their outcomes.
  auto note = [&](bool success) { finished.push_back(success); };

  ASSERT_TRUE(ads->ShowInterstitialAd("EndLevel", note, true));
  bus->Fire(corbelin::InterstitialAdDisplayedSignal("EndLevel"));
  EXPECT_EQ(ads->TotalInterstitialAdsShowedInSession(), 1);
  Play(20);  // the ad on screen for a while
  bus->Fire(corbelin::InterstitialAdClosedSignal("EndLevel"));
  EXPECT_THAT(finished, ElementsAre(true));
  // The 20 seconds under the ad are not credited towards the next interval.
  EXPECT_EQ(ads->TotalNoAdsPlayingTime(), 0.0F) << "the time played counts from the close";

  // Forced, because the time played has just gone back to zero and the interval would refuse it.
  ASSERT_TRUE(ads->ShowInterstitialAd("EndLevel", note, true));
  bus->Fire(corbelin::InterstitialAdDisplayedFailedSignal("EndLevel"));
  EXPECT_THAT(finished, ElementsAre(true, false));
  // A later signal finds no callback left to run.
  bus->Fire(corbelin::InterstitialAdClosedSignal("EndLevel"));
  EXPECT_THAT(finished, ElementsAre(true, false));
}

TEST_F(AdPolicyTest, ASecondRequestWhileOneIsOnScreenIsRefusedAndTheFirstKeepsItsCallback) {
  auto ads = Start();
  std::vector<std::string> finished;
  // std::to_string turns the bool into 0 or 1, hence "first 1" and "second 0" below.
  ASSERT_TRUE(ads->ShowInterstitialAd("First", [&](bool ok) { finished.push_back("first " + std::to_string(ok)); },
                                      true));
  EXPECT_FALSE(
      ads->ShowInterstitialAd("Second", [&](bool ok) { finished.push_back("second " + std::to_string(ok)); }, true));
  // The refused request is answered at once through its own callback. Storing it over the first
  // one would lose the answer the first caller is waiting for.
  EXPECT_THAT(finished, ElementsAre("second 0"));
  bus->Fire(corbelin::InterstitialAdClosedSignal("First"));
  EXPECT_THAT(finished, ElementsAre("second 0", "first 1"));
  EXPECT_EQ(adsRecord->WatchedInterstitialAds, 1);
  // Once it closed, the next request goes through.
  EXPECT_TRUE(ads->ShowInterstitialAd("Third", {}, true));
}

TEST_F(AdPolicyTest, LoadInterstitialAnnouncesTheDownloadWithoutAskingANetwork) {
  auto ads = Start();
  ads->LoadInterstitialAd("EndLevel");
  EXPECT_THAT(TakeHeard(), ElementsAre("InterstitialAdDownloadedSignal(EndLevel)"));
  // The signal is the whole effect; no network is asked to load.
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

// [SECTION] The break-ads notice

class BreakAdsTest : public AdPolicyTest {
 protected:
  BreakAdsTest() {
    // Switched on before any test calls Start, so the wrapper is built with the notice enabled.
    SetThirdParties({{"enableBreakAds", true}});
    // The notice is made in the scene's container, which knows its helper.
    scene->Bind<BreakAdsViewHelper>().AsCached();
    // The binding has to come before the install is finished, and the scene is registered only
    // when complete.
    scene->FinishInstall();
    platform::ContainerLocator::RegisterScene(*scene);
  }
  // The locator is shared by the whole process, so the scene is taken out while it is still alive;
  // members are destroyed after this body has run.
  ~BreakAdsTest() override { platform::ContainerLocator::UnregisterScene(*scene); }

  // A child of the project container, so whatever the scene does not bind itself can come from
  // there.
  std::shared_ptr<platform::DiContainer> scene =
      std::make_shared<platform::DiContainer>(project.Container().shared_from_this());
};

TEST_F(BreakAdsTest, TheNoticeOpensThenTheAdShowsHalfASecondLaterAndTheNoticeClosesOnDisplay) {
  auto ads = Start();
  std::vector<bool> finished;
  // True means the request was accepted; the ad itself comes later, and the callback later still.
  EXPECT_TRUE(ads->ShowInterstitialAd("EndLevel", [&](bool ok) { finished.push_back(ok); }, true));
  // The called signal is held back until the ad is really asked for. As input is locked on that
  // signal, it stays on during the notice.
  EXPECT_THAT(TakeHeard(), ElementsAre("InterstitialAdEligibleSignal(EndLevel)"));
  // No ad is on screen yet, but the pending request already counts as one under way.
  EXPECT_FALSE(ads->ShowInterstitialAd("Other", [&](bool ok) { finished.push_back(ok); }, true))
      << "a request during the notice is refused";
  EXPECT_THAT(finished, ElementsAre(false));

  // Half of the half second. The next step goes well past it.
  Play(0.25);
  EXPECT_THAT(TakeCalls(), IsEmpty()) << "the ad waits for the notice";
  Play(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("main.ShowInterstitial(EndLevel)"));
  EXPECT_THAT(TakeHeard(), ElementsAre("InterstitialAdCalledSignal(EndLevel)"));
  // The helper is bound as cached, so this resolves the same instance the notice reported itself
  // to.
  std::shared_ptr<BreakAdsPopupPresenter> notice = scene->Resolve<BreakAdsViewHelper>()->Presenter();
  ASSERT_NE(notice, nullptr) << "the notice was opened";
  EXPECT_EQ(notice->ScreenStatus(), corbelin::ScreenStatus::Opened);

  bus->Fire(corbelin::InterstitialAdDisplayedSignal("EndLevel"));
  Settle();
  EXPECT_EQ(notice->ScreenStatus(), corbelin::ScreenStatus::Closed) << "the notice closes when the ad shows";
  bus->Fire(corbelin::InterstitialAdClosedSignal("EndLevel"));
  // The refused request answered first, during the notice, and the accepted one when its ad
  // closed.
  EXPECT_THAT(finished, ElementsAre(false, true));
}

TEST_F(BreakAdsTest, TheNoticeClosesWhenTheAdFailsToShowOrCloses) {
  struct Case {
    const char* name;
    bool failed;
  };
  // Both cases run on one wrapper, so the second also shows that a failed ad leaves the way free
  // for the next request.
  for (const Case c : {Case{"failed", true}, Case{"closed", false}}) {
    SCOPED_TRACE(c.name);
    if (!wrapper) Start();
    std::vector<bool> finished;
    ASSERT_TRUE(wrapper->ShowInterstitialAd("EndLevel", [&](bool ok) { finished.push_back(ok); }, true));
    // Long enough for the half second before the ad, yet short of the two seconds after which the
    // notice closes by itself. That keeps the closing below down to the signal.
    Play(1);
    std::shared_ptr<BreakAdsPopupPresenter> notice = scene->Resolve<BreakAdsViewHelper>()->Presenter();
    ASSERT_NE(notice, nullptr);
    ASSERT_EQ(notice->ScreenStatus(), corbelin::ScreenStatus::Opened);
    if (c.failed) {
      bus->Fire(corbelin::InterstitialAdDisplayedFailedSignal("EndLevel"));
    } else {
      // No displayed signal came first, so the close signal has to shut the notice on its own.
      bus->Fire(corbelin::InterstitialAdClosedSignal("EndLevel"));
    }
    Settle();
    EXPECT_EQ(notice->ScreenStatus(), corbelin::ScreenStatus::Closed);
    EXPECT_THAT(finished, ElementsAre(!c.failed));
  }
}

// The ad chosen before the notice can be gone when the notice has had its
// half second: the other network's shows instead, and with none the request
// ends unshown instead of blocking every later one.
TEST_F(BreakAdsTest, AnAdGoneDuringTheNoticeFallsBackOrEndsTheRequestUnshown) {
  // At the time of the request only the backfill has an ad. The readiness is swapped while the
  // notice is up.
  network->interstitialReady = false;
  backFill->ready = true;
  auto ads = Start();
  // The notice's own show and close move banners too; only the ad shows count.
  auto takeAdShows = [this] {
    std::vector<std::string> shows;
    for (const std::string& call : TakeCalls()) {
      if (call.find("ShowInterstitial") != std::string::npos) shows.push_back(call);
    }
    return shows;
  };
  std::vector<bool> finished;
  ASSERT_TRUE(ads->ShowInterstitialAd("EndLevel", [&](bool ok) { finished.push_back(ok); }, true));
  // The network chosen at the request is now empty and the other one is ready, so the choice has
  // to be made again when the notice has had its time.
  backFill->ready = false;
  network->interstitialReady = true;
  Play(1);
  EXPECT_THAT(takeAdShows(), ElementsAre("main.ShowInterstitial(EndLevel)"));
  // Ends the first request; without it the second one would be refused as overlapping.
  bus->Fire(corbelin::InterstitialAdClosedSignal("EndLevel"));
  EXPECT_THAT(finished, ElementsAre(true));
  TakeHeard();

  network->interstitialReady = false;
  backFill->ready = true;
  ASSERT_TRUE(ads->ShowInterstitialAd("EndLevel", [&](bool ok) { finished.push_back(ok); }, true));
  // Now neither network has an ad when the half second is over.
  backFill->ready = false;
  Play(1);
  EXPECT_THAT(takeAdShows(), IsEmpty());
  EXPECT_THAT(TakeHeard(), ElementsAre("InterstitialAdEligibleSignal(EndLevel)")) << "no call: input stays on";
  // The callback still gets its answer. The request had already returned true, so this is how the
  // caller learns that nothing was shown.
  EXPECT_THAT(finished, ElementsAre(true, false));
  EXPECT_TRUE(log->Has("warning", "InterstitialAd was not loaded"));
  // The 1 comes from the first half of the test.
  EXPECT_EQ(adsRecord->WatchedInterstitialAds, 1) << "an ad not shown is not counted";

  backFill->ready = true;
  EXPECT_TRUE(ads->ShowInterstitialAd("EndLevel", [&](bool ok) { finished.push_back(ok); }, true))
      << "the next request is not refused as one already under way";
}

TEST_F(BreakAdsTest, TheNoticeClosesByItselfAfterTwoSecondsButNotWhileTimeStands) {
  // Time is stopped before the notice opens, so its countdown does not move at all.
  engine.loop.SetTimeScale(0);
  auto helper = scene->Resolve<BreakAdsViewHelper>();
  // Opened directly, without an ad request, so no ad signal can close it and the countdown is the
  // only cause.
  auto notice = Open<BreakAdsPopupPresenter>();
  Play(5);
  EXPECT_EQ(notice->ScreenStatus(), corbelin::ScreenStatus::Opened) << "game time stands still";
  engine.loop.SetTimeScale(1);
  // Leaves half a second of the two before the notice is opened again.
  Play(1.5);
  // Opening it again starts the two seconds again.
  Await(notice->OpenViewAsync());
  // Three seconds of running time since the first opening, but 1.5 since the second. A countdown
  // that was not restarted would have closed it by now.
  Play(1.5);
  EXPECT_EQ(notice->ScreenStatus(), corbelin::ScreenStatus::Opened);
  // Brings it to 2.5 seconds after the second opening.
  Play(1);
  Settle();
  EXPECT_EQ(notice->ScreenStatus(), corbelin::ScreenStatus::Closed);
  EXPECT_EQ(helper->Presenter(), notice);
}

// [SECTION] Rewarded ads

TEST_F(AdPolicyTest, RewardedSwitchedOffRewardsAtOnceWithoutSignalOrCount) {
  // With rewarded ads off the player gets the reward for free, exactly once, and the request
  // leaves no trace in signals or counts.
  config->EnableRewardedAd = false;
  auto ads = Start();
  int completed = 0;
  int failed = 0;
  ads->ShowRewardedAd("Revive", [&] { ++completed; }, [&] { ++failed; });
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_THAT(TakeHeard(), IsEmpty());
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_EQ(adsRecord->WatchedRewardedAds, 0);
}

TEST_F(AdPolicyTest, AMissingRewardedAdFailsAndShowsTheNoAdsToastInTheCentre) {
  network->rewardedReady = false;
  auto ads = Start();
  int completed = 0;
  int failed = 0;
  ads->ShowRewardedAd("Revive", [&] { ++completed; }, [&] { ++failed; });
  EXPECT_EQ(completed, 0);
  // The failure callback runs within the call, so the caller hears at once that no reward is
  // coming.
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(log->Has("warning", "Rewarded was not loaded"));
  EXPECT_THAT(TakeHeard(), ElementsAre("RewardedAdEligibleSignal(Revive)"));
  // Checked with no time played since the request, because a toast hides itself after a second.
  platform::GameObject* shown = toast->toastObj.Get();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->ActiveSelf());
  EXPECT_EQ(toast->txtToast.Get()->GetText(), "There is no Ads!");
  EXPECT_EQ(shown->GetTransform().Parent(), &toast->centerObj.Get()->GetTransform());
}

TEST_F(AdPolicyTest, ACompletedRewardedAdRewardsCountsAndRestartsTheInterstitialInterval) {
  auto ads = Start();
  int completed = 0;
  // Thirty seconds would be enough for an interstitial, so the refusal further down must come from
  // the reset.
  Play(30);
  ads->ShowRewardedAd("Revive", [&] { ++completed; }, {});
  EXPECT_THAT(TakeHeard(), ElementsAre("RewardedAdEligibleSignal(Revive)", "RewardedAdCalledSignal(Revive)"));
  EXPECT_THAT(TakeCalls(), ElementsAre("main.ShowRewarded(Revive)"));
  // Counted when the ad is shown; the reward has not been given yet.
  EXPECT_EQ(adsRecord->WatchedRewardedAds, 1);
  ASSERT_TRUE(network->completed);
  // The scripted network keeps the completion callback it was handed, and the test runs it in
  // place of the player watching to the end.
  network->completed();
  EXPECT_EQ(completed, 1);
  // Ten seconds after the reward but 40 since the start: refused, as the count began again. Five
  // more make the 15 that pass.
  Play(10);
  EXPECT_FALSE(ads->ShowInterstitialAd("EndLevel")) << "the interval starts again from the reward";
  Play(5);
  EXPECT_TRUE(ads->ShowInterstitialAd("EndLevel"));
}

TEST_F(AdPolicyTest, WithoutTheResetARewardLeavesTheInterstitialIntervalRunning) {
  config->ResetInterAdIntervalAfterRewardAd = false;
  auto ads = Start();
  Play(30);
  ads->ShowRewardedAd("Revive", {}, {});
  network->completed();
  // Same 30 seconds played, no wait after the reward: with the reset off, the time played before
  // it still counts.
  EXPECT_TRUE(ads->ShowInterstitialAd("EndLevel"));
}

TEST_F(AdPolicyTest, RewardedOfferIsAnnounced) {
  auto ads = Start();
  ads->RewardedAdOffer("Shop");
  EXPECT_THAT(TakeHeard(), ElementsAre("RewardedAdOfferSignal(Shop)"));
}

// [SECTION] The creative build

TEST_F(AdPolicyTest, TheCreativeBuildNeverShowsAnAd) {
  // The creative wrapper takes the place of the normal one in the same world, so any network call
  // or signal would be recorded just the same.
  auto ads = Start<HalvaneAdServiceWrapperCreative>();
  bool finished = false;
  // The return value says no ad was shown while the callback reports success, so game flow that
  // waits on the callback carries on.
  EXPECT_FALSE(ads->ShowInterstitialAd("EndLevel", [&](bool ok) { finished = ok; }));
  EXPECT_TRUE(finished);
  int completed = 0;
  ads->ShowRewardedAd("Revive", [&] { ++completed; });
  EXPECT_EQ(completed, 1);
  // Ready is reported even though nothing will be shown, so buttons that depend on it stay usable.
  EXPECT_TRUE(ads->IsRewardedAdReady("Revive"));
  EXPECT_TRUE(ads->IsInterstitialAdReady("EndLevel"));
  ads->ShowBannerAd(320, 50);
  ads->RewardedAdOffer("Shop");
  // Gives a delayed banner request the time to reach a network before the lists are checked.
  Play(1);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

}  // namespace
}  // namespace halvane
