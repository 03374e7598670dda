// The template's banner, MREC and app-open rules over scripted networks and
// the real screen flow.

#include <gmock/gmock.h>

#include "halvane/support/ad_policy_world.h"

namespace halvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using corbelin::testing::HomeScreenPresenter;
using corbelin::testing::ShopScreenPresenter;
using testing::AdPolicyTest;

// This position appears as the 4 in the expected ShowMREC and HideMREC calls below.
constexpr corbelin::AdViewPosition kMrecAt = corbelin::AdViewPosition::Centered;

// [SECTION] Banner

TEST_F(AdPolicyTest, TheBannerWaitsForTheNetworkThenShowsAtTheBottom) {
  // Set before Start, so the wrapper never sees a network that is ready.
  network->initialized = false;
  auto ads = Start();
  ads->ShowBannerAd(320, 50);
  Play(1);
  EXPECT_THAT(TakeCalls(), IsEmpty()) << "nothing while the network starts";
  network->initialized = true;
  // The pending request is picked up by itself once the network is ready; the test does not ask
  // for the banner again.
  Play(0.25);
  // Both kinds of banner are taken down before one goes up, so the collapsible and the main banner
  // cannot overlap. The same two calls open every show in this file.
  EXPECT_THAT(TakeCalls(), ElementsAre("collapsible.Destroy", "main.HideBanner", "main.ShowBanner(1, 320x50)"));
  EXPECT_TRUE(ads->IsShowBannerAd);
  EXPECT_TRUE(log->Has("log", "quirlog: ShowBannerAd"));
}

TEST_F(AdPolicyTest, ABannerHiddenBeforeTheNetworkStartedNeverShows) {
  network->initialized = false;
  auto ads = Start();
  ads->ShowBannerAd(320, 50);
  // The hide arrives while the show is still waiting for the network, so it has to cancel the wait
  // and not just take down what is visible.
  ads->HideBannerAd();
  // Drops whatever the hide itself asked of the networks, leaving the list empty for the check
  // after the start.
  TakeCalls();
  network->initialized = true;
  Play(1);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_FALSE(ads->IsShowBannerAd);
}

TEST_F(AdPolicyTest, ABannerThatPresentsItselfWhileNoneIsWantedIsHiddenAgain) {
  auto ads = Start();
  // No banner has been requested yet, so one presenting itself is unwanted and gets hidden.
  bus->Fire(corbelin::BannerAdPresentedSignal(""));
  EXPECT_THAT(TakeCalls(), ElementsAre("main.HideBanner"));
  ads->ShowBannerAd(320, 50);
  // Clears the calls of the show, so the next check sees just the reaction to the presented
  // signal.
  TakeCalls();
  bus->Fire(corbelin::BannerAdPresentedSignal(""));
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(AdPolicyTest, ACollapsibleBannerIsRequestedFreshOnlyOnceItsIntervalHasPassed) {
  config->EnableCollapsibleBanner = true;
  // The interval runs from the last fresh request, not from the last show. Fresh at 0 seconds,
  // same at 10, fresh again at 30, although the show before that was only 20 seconds earlier.
  config->CollapsibleBannerADInterval = 30;
  auto ads = Start();
  ads->ShowBannerAd(320, 50);
  EXPECT_THAT(TakeCalls(), ElementsAre("collapsible.Destroy", "main.HideBanner", "collapsible.Show(fresh, 1)"));
  Play(10);
  ads->ShowBannerAd(320, 50);
  EXPECT_THAT(TakeCalls(), ElementsAre("collapsible.Destroy", "main.HideBanner", "collapsible.Show(same, 1)"));
  Play(20);
  ads->ShowBannerAd(320, 50);
  EXPECT_THAT(TakeCalls(), ElementsAre("collapsible.Destroy", "main.HideBanner", "collapsible.Show(fresh, 1)"));
}

TEST_F(AdPolicyTest, ACollapsibleBannerThatFailsIsReplacedOnceByTheMainBannerWhenTheFallbackIsOn) {
  config->EnableCollapsibleBanner = true;
  auto ads = Start();
  ads->ShowBannerAd(320, 50);
  TakeCalls();
  bus->Fire(corbelin::CollapsibleBannerAdLoadFailedSignal("", "no fill"));
  EXPECT_THAT(TakeCalls(), IsEmpty()) << "without the fallback nothing replaces it";

  // Changed while the wrapper is running, which works because the fallback switch is read at the
  // moment a load fails.
  config->EnableCollapsibleBannerFallback = true;
  bus->Fire(corbelin::CollapsibleBannerAdLoadFailedSignal("", "no fill"));
  // The main banner takes the size given to the earlier ShowBannerAd, as the failure signal
  // carries none.
  EXPECT_THAT(TakeCalls(), ElementsAre("collapsible.Destroy", "main.HideBanner", "main.ShowBanner(1, 320x50)"));
  // The failure mark is used up by the replacement. Left set, it would keep the collapsible banner
  // from being tried next time.
  EXPECT_FALSE(ads->PreviousCollapsibleBannerAdLoadedFail);
  ads->ShowBannerAd(320, 50);
  EXPECT_THAT(TakeCalls(), ElementsAre("collapsible.Destroy", "main.HideBanner", "collapsible.Show(fresh, 1)"))
      << "the next show tries the collapsible banner again";
}

// [SECTION] MREC

TEST_F(AdPolicyTest, AnMrecScreenHidesTheBannerAndLeavingItBringsTheBannerBack) {
  auto ads = Start();
  Open<HomeScreenPresenter>();  // the first screen shown is only noted
  ads->ShowBannerAd(320, 50);
  Open<ShopScreenPresenter>();
  TakeCalls();

  // The first MREC network stays without an ad, so the choice has to move on to the second.
  mrecB->ready = true;
  ads->ShowMREC<ShopScreenPresenter>(kMrecAt);
  EXPECT_THAT(TakeCalls(), ElementsAre("collapsible.Destroy", "main.HideBanner", "mrecB.ShowMREC(4)"))
      << "the first network with an MREC ready shows it";
  // The flag goes false here and yet the banner returns on leaving the screen, so this flag alone
  // does not tell whether a banner will come back.
  EXPECT_FALSE(ads->IsShowBannerAd);
  EXPECT_TRUE(ads->IsCurrentScreenCanShowMREC());

  // A banner loading while the MREC screen is up is hidden at once.
  bus->Fire(corbelin::BannerAdLoadedSignal(""));
  EXPECT_THAT(TakeCalls(), ElementsAre("collapsible.Destroy", "main.HideBanner"));

  Open<HomeScreenPresenter>();
  // The banner is restored before the MRECs are hidden, and both networks are told to hide,
  // including the one that showed nothing.
  EXPECT_THAT(TakeCalls(), ElementsAre("collapsible.Destroy", "main.HideBanner", "main.ShowBanner(1, 320x50)",
                                       "mrecA.HideAllMREC", "mrecB.HideAllMREC"));
  EXPECT_TRUE(ads->IsShowBannerAd);
}

TEST_F(AdPolicyTest, ABannerAskedForOnAnMrecScreenWaitsForTheNextRequest) {
  auto ads = Start();
  Open<HomeScreenPresenter>();
  Open<ShopScreenPresenter>();
  mrecA->ready = true;
  ads->ShowMREC<ShopScreenPresenter>(kMrecAt);
  TakeCalls();
  // On an MREC screen the request is noted in the flag and no network is called.
  ads->ShowBannerAd(320, 50);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_TRUE(ads->IsShowBannerAd) << "the wish stays";
}

TEST_F(AdPolicyTest, WithoutAReadyMrecNothingShowsAndTheScreenIsNotAnMrecScreen) {
  auto ads = Start();
  Open<ShopScreenPresenter>();
  ads->ShowBannerAd(320, 50);
  TakeCalls();
  // With no MREC ready the call ends before it hides the banner or registers the screen, which is
  // why the banner flag below is still true.
  ads->ShowMREC<ShopScreenPresenter>(kMrecAt);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_FALSE(ads->IsCurrentScreenCanShowMREC());
  EXPECT_TRUE(ads->IsShowBannerAd);

  // The next attempt has an MREC ready, so the switch is all that can stop it.
  config->EnableMRECAd = false;
  mrecA->ready = true;
  ads->ShowMREC<ShopScreenPresenter>(kMrecAt);
  EXPECT_THAT(TakeCalls(), IsEmpty()) << "MRECs switched off";
}

// An MREC loads hidden and shows only on a screen that asked for one: it is
// hidden again when such a screen closes, and when one finishes loading (or
// refreshing) anywhere else.
TEST_F(AdPolicyTest, ClosingAnMrecScreenOrAnMrecLoadingElsewhereHidesEveryMrec) {
  auto ads = Start();
  // Both presenters are kept because the close signals below have to carry the screen that closed.
  auto home = Open<HomeScreenPresenter>();
  auto shop = Open<ShopScreenPresenter>();
  mrecA->ready = true;
  ads->ShowMREC<ShopScreenPresenter>(kMrecAt);
  TakeCalls();
  const std::vector<std::string> hideAll{"collapsible.Destroy", "main.HideBanner", "main.ShowBanner(1, 320x50)",
                                         "mrecA.HideAllMREC", "mrecB.HideAllMREC"};

  bus->Fire(corbelin::MRecAdLoadedSignal(""));
  EXPECT_THAT(TakeCalls(), IsEmpty()) << "the MREC screen keeps its MREC";
  // The home screen closes while the shop is the current one. What counts is whether the closing
  // screen asked for an MREC.
  bus->Fire(corbelin::ScreenCloseSignal{home});
  EXPECT_THAT(TakeCalls(), IsEmpty()) << "not an MREC screen";

  bus->Fire(corbelin::ScreenCloseSignal{shop});
  EXPECT_EQ(TakeCalls(), hideAll) << "with the banner back first";

  // Moves to a screen that never asked for an MREC, so the load that follows counts as happening
  // elsewhere.
  Open<HomeScreenPresenter>();
  TakeCalls();
  bus->Fire(corbelin::MRecAdLoadedSignal(""));
  // No banner calls this time: the banner was already restored when the shop closed.
  EXPECT_THAT(TakeCalls(), ElementsAre("mrecA.HideAllMREC", "mrecB.HideAllMREC"));
}

TEST_F(AdPolicyTest, HideMrecAsksOnlyTheNetworksThatHaveOneThere) {
  auto ads = Start();
  mrecB->ready = true;
  ads->HideMREC(kMrecAt);
  // The first network has nothing ready and is skipped, unlike HideAllMREC, which goes to both.
  EXPECT_THAT(TakeCalls(), ElementsAre("mrecB.HideMREC(4)"));
}

TEST_F(AdPolicyTest, AScreenTypeIsRegisteredOnceAndASecondAddIsLoggedInRed) {
  auto ads = Start();
  ads->AddScreenCanShowMREC(typeid(ShopScreenPresenter));
  // Screens are told apart by their type, so a second add is a duplicate whichever presenter
  // object is open. It is refused and logged, and the collection keeps one entry.
  ads->AddScreenCanShowMREC(typeid(ShopScreenPresenter));
  EXPECT_EQ(ads->ScreenCanShowMREC().size(), 1U);
  EXPECT_THAT(log->Texts("color"), ElementsAre("Screen: ShopScreenPresenter contained, can't add to collection!"));
}

// [SECTION] App-open ads

TEST_F(AdPolicyTest, TheFirstRunNeverShowsTheFirstOpenAd) {
  sessionRecord->OpenTime = 1;
  // The ad is ready from the start, so the run count of 1 is what holds it back.
  aoaA->ready = true;
  auto ads = Start();
  Play(3);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_FALSE(ads->IsOpenedAOAFirstOpen);
  // Not even the eligible signal is fired, so a first run does not count as a missed chance.
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(AdPolicyTest, ALaterRunShowsAnAppOpenAdThatIsReadyWithinTheThresholdOnce) {
  sessionRecord->OpenTime = 2;
  auto ads = Start();
  // Three seconds is still inside the threshold, so the check stays open while no ad is ready.
  Play(3);
  EXPECT_THAT(TakeHeard(), ElementsAre("AppOpenEligibleSignal()")) << "eligible once, on the first check";
  EXPECT_FALSE(ads->IsCheckedShowFirstOpen) << "not ready yet: it tries again every frame";
  aoaB->ready = true;
  Play(0.25);
  EXPECT_THAT(TakeCalls(), ElementsAre("aoaB.ShowAOA"));
  // The eligible signal went out with the first check and is not repeated when the ad finally
  // shows.
  EXPECT_THAT(TakeHeard(), ElementsAre("AppOpenCalledSignal()"));
  EXPECT_TRUE(ads->IsOpenedAOAFirstOpen);
  EXPECT_TRUE(ads->IsCheckedShowFirstOpen);
  Play(1);
  EXPECT_THAT(TakeCalls(), IsEmpty()) << "shown once";
}

TEST_F(AdPolicyTest, AnAppOpenAdReadyOnlyAfterTheThresholdIsNotShownAtFirstOpen) {
  sessionRecord->OpenTime = 3;
  auto ads = Start();
  // Six seconds is past the threshold. The check closes for good, so the ad becoming ready
  // afterwards changes nothing.
  Play(6);
  EXPECT_TRUE(ads->IsCheckedShowFirstOpen);
  EXPECT_TRUE(log->Has("log", "AOA loading time for first open over the threshold"));
  aoaA->ready = true;
  Play(1);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  // Checked but not opened: the two flags together tell a missed first open from a shown one.
  EXPECT_FALSE(ads->IsOpenedAOAFirstOpen);
}

TEST_F(AdPolicyTest, EveryReturnFromTheBackgroundShowsAnAppOpenAdButNotTheReturnFromTheAppsOwnAd) {
  auto ads = Start();
  aoaA->ready = true;
  Background(5);
  EXPECT_THAT(TakeCalls(), ElementsAre("aoaA.ShowAOA"));
  EXPECT_THAT(TakeHeard(), ElementsAre("AppOpenEligibleSignal()", "AppOpenCalledSignal()"));

  // The app's own rewarded ad takes the player away and back.
  ads->ShowRewardedAd("Revive", {}, {});
  // The order matters. The pause comes before the display and the close before the resume, so the
  // resume already finds the mark that the player is returning from an ad.
  bus->Fire(corbelin::ApplicationPauseSignal{true});
  bus->Fire(corbelin::RewardedAdDisplayedSignal("Revive"));
  bus->Fire(corbelin::RewardedAdClosedSignal("Revive"));
  bus->Fire(corbelin::ApplicationPauseSignal{false});
  EXPECT_THAT(TakeCalls(), ElementsAre("main.ShowRewarded(Revive)")) << "no app-open ad over the return";
  EXPECT_TRUE(ads->IsResumedFromAds());

  Play(1);
  // The mark expires with time, not with the resume. Without that, the next real absence would be
  // taken for a return from an ad too.
  EXPECT_FALSE(ads->IsResumedFromAds()) << "one second after the close";
  Background(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("aoaA.ShowAOA"));
}

TEST_F(AdPolicyTest, AShortAbsenceBelowTheMinimumIsOnlyLogged) {
  config->MinPauseSecondToShowAoaAd = 10;
  auto ads = Start();
  aoaA->ready = true;
  Background(4);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_TRUE(log->Has("log", "AOA background time: 4"));
  // Exactly the minimum of 10 seconds is enough, while 4 is not.
  Background(10);
  EXPECT_THAT(TakeCalls(), ElementsAre("aoaA.ShowAOA"));

  config->EnableAOAAd = false;
  // The same absence showed an ad just above, so the switch alone makes the difference.
  Background(10);
  EXPECT_THAT(TakeCalls(), IsEmpty()) << "app-open ads switched off";
}

}  // namespace
}  // namespace halvane
