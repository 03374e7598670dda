// An odd level's story, played through the real hub and cut-scene mode:
// Play, the start timeline up to its choice, a branch, the ending behind
// the connection popup, the replay offer, the ending screen's reward and
// the hand-over to the next level.

#include <gtest/gtest.h>

#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/ui/halvane_currency_view.h"
#include "platform/ui/image.h"
#include "pellucor/main/gameplay/cut_scene/level_cutscene_manager.h"
#include "pellucor/main/gameplay/cut_scene/states/cutscene_states.h"
#include "pellucor/main/gameplay/home/home_screen_presenter.h"
#include "pellucor/main/ui/connect_error/connect_error_popup_presenter.h"
#include "pellucor/main/ui/screen/cut_scene/end_cut_scene_screen_presenter.h"
#include "pellucor/main/ui/screen/cut_scene/replay_screen_presenter.h"
#include "pellucor/main/ui/screen/cut_scene/select_cut_scene_screen_presenter.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "pellucor/support/story_world.h"
#include "pellucor/main/ui/popups/notification_popup_presenter.h"
#include "corbelin_services/ads/ad_signals.h"
#include "corbelin_services/ads/i_ad_services.h"
#include "halvane/ui/halvane_ads_button.h"
#include "pellucor/main/systems/dialog/dialog_animator.h"
#include "pellucor/main/systems/dialog/dialog_system.h"
#include "platform/core/device.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas_group.h"

namespace pellucor {
namespace {

class CutSceneFlowTest : public testing::StoryWorld {
 protected:
  // Runs before the game boots (a test's own cut-scene files).
  virtual void Arrange() {}
  void SetUp() override {
    Arrange();
    StoreRecord("HalvaneUserLevelData", R"({"CurrentLevel":3})");
    StoreRecord("CatLocalData",
                R"({"CharacterIdToCatData":{"Mochi":{"Id":"Mochi","FamilyData":{"Id":2,"Name":"Luna"},)"
                R"("CatStat":{"Months":6,"Skin":"","HellPoint":0,"HeavenPoint":0},"CatState":0}}})");
    BootGame();
    ASSERT_TRUE(LoadToMain());
    ASSERT_TRUE(Play([&] { return MainState() == "HomeState"; }, 5));
  }

  // Play on the hub, up to the choice screen.
  std::shared_ptr<SelectCutSceneScreenPresenter> PlayToChoice() {
    auto home = PlayUntilOpen<HomeScreenPresenter>();
    if (!home) return nullptr;
    home->OnClickPlay();
    return PlayUntilOpen<SelectCutSceneScreenPresenter>();
  }
  LevelCutsceneView& View() { return *InScene<LevelCutsceneManager>()->CurrentCutsceneView; }
  static SelectCutSceneButtonView& Slot(const SelectCutSceneScreenPresenter& choice, int slot) {
    const SelectCutSceneScreenView& view = choice.ChoiceView();
    return *(slot == 0 ? view.selectCutSceneButtonView1 : slot == 1 ? view.selectCutSceneButtonView2
                                                                    : view.selectCutSceneButtonViewHybrid);
  }
  double TimeScale() { return engine.loop.Time().timeScale; }
};

TEST_F(CutSceneFlowTest, LevelThreeFromTheHubThroughTheChoiceAndTheEndingToTheNextLevel) {
  auto levels = Resolve<halvane::HalvaneLevelDataController>();
  auto coins = Resolve<halvane::HalvaneInventoryDataController>();
  const int coinsBefore = coins->GetCurrencyValue();

  auto home = PlayUntilOpen<HomeScreenPresenter>();
  ASSERT_TRUE(home);
  EXPECT_EQ(home->View()->CatNameText()->GetText(), "Mochi");
  home->OnClickPlay();
  ASSERT_TRUE(Play([&] { return CutSceneModeState() == "PlayCutsceneState"; }));
  EXPECT_EQ(MainState(), "CutSceneState");
  EXPECT_TRUE(assets->WasRequested("Level_3"));
  ASSERT_TRUE(InScene<LevelCutsceneManager>()->CurrentCutsceneView);
  EXPECT_TRUE(View().startCutsceneDirector->IsPlaying());

  // The start timeline's choice marker opens the choice: Good, Bad, Hybrid.
  auto choice = PlayUntilOpen<SelectCutSceneScreenPresenter>();
  ASSERT_TRUE(choice);
  EXPECT_TRUE(Play([&] { return CutSceneModeState() == "PlaySelectionCutsceneState"; }, 2));
  EXPECT_TRUE(Slot(*choice, 0).goodButton->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Slot(*choice, 1).badButton->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Slot(*choice, 2).hybridButton->GetGameObject().ActiveSelf());
  EXPECT_EQ(Slot(*choice, 0).title->GetText(), "Wait politely") << "the branch text from the string table";
  EXPECT_FALSE(Slot(*choice, 0).adsIcon->ActiveSelf());
  EXPECT_TRUE(Slot(*choice, 2).adsIcon->ActiveSelf()) << "the hybrid branch of level 3 asks for an ad";

  // Good, while offline at its end: the connection popup, "Error" / "Load".
  platform::Device::SetInternetReachability(platform::NetworkReachability::NotReachable);
  Slot(*choice, 0).goodButton->OnPointerClick({});
  ASSERT_TRUE(View().CurrentCutsceneHolder());
  EXPECT_EQ(View().CurrentCutsceneHolder()->SubSelectableCutscene().size(), 0u) << "the chosen branch is the holder";
  auto popup = PlayUntilOpen<ConnectErrorPopupPresenter>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(CutSceneModeState(), "GoodEndCutsceneState");
  EXPECT_EQ(popup->View()->Message->GetText(), "Error");
  EXPECT_EQ(popup->View()->ButtonText->GetText(), "Load");
  PlayFor(3);
  EXPECT_EQ(levels->CurrentLevel(), 3) << "not passed while offline";

  // Back online: the level passes only once the popup is gone (closed here
  // as a successful reconnect closes it).
  platform::Device::SetInternetReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  PlayFor(2);
  EXPECT_EQ(levels->CurrentLevel(), 3) << "not passed while the popup is up";
  popup->OnConnectSuccess();
  auto replay = PlayUntilOpen<ReplayScreenPresenter>(30);
  ASSERT_TRUE(replay);
  EXPECT_EQ(levels->CurrentLevel(), 4);

  // With no input, the ending screen opens six seconds later.
  PlayFor(5.9);
  EXPECT_TRUE(Open<ReplayScreenPresenter>());
  auto ending = PlayUntilOpen<EndCutSceneScreenPresenter>(1);
  ASSERT_TRUE(ending);
  EXPECT_TRUE(ending->View()->goodEndObj->ActiveSelf());
  EXPECT_FALSE(ending->View()->badEndObj->ActiveSelf());
  EXPECT_EQ(ending->View()->defaultCurencyRewardTxt->GetText(), "50");

  // Next pays 50 coins and the Good ending's heaven points, once.
  const auto cat = Resolve<UserLocalDataController>()->GetCurrentCatData();
  const float heavenBefore = cat->CatStat.HeavenPoint;
  ending->View()->nextButton->OnPointerClick({});
  ending->View()->nextButton->OnPointerClick({});
  ASSERT_TRUE(Play([&] { return MainState() == "FeedTheCatState"; }, 30));
  EXPECT_EQ(coins->GetCurrencyValue(), coinsBefore + 50);
  EXPECT_EQ(cat->CatStat.HeavenPoint, heavenBefore + 1);
  EXPECT_EQ(CutSceneModeState(), "IdleCutsceneState");
  EXPECT_FALSE(InScene<LevelCutsceneManager>()->CurrentLevelObject()) << "leaving destroys the cut scene";
  // Next turned its touches off for two seconds; closed meanwhile, the
  // ending stays parked out of sight and must not take them back.
  PlayFor(3);
  EXPECT_FALSE(platform::CanvasGroup::EffectiveBlocksRaycasts(ending->View()->nextButton->GetGameObject()));
  EXPECT_EQ(platform::LogConsole::Instance().Unhandled(), std::vector<std::string>{});
}

// The ending's coins fly from Next to the screen's coin counter: the
// balance changes at once, the counter counts up once they have landed.
TEST_F(CutSceneFlowTest, TheEndingsCoinsFlyToTheCounterBeforeItCountsThem) {
  auto coins = Resolve<halvane::HalvaneInventoryDataController>();
  auto choice = PlayToChoice();
  ASSERT_TRUE(choice);
  Slot(*choice, 0).goodButton->OnPointerClick({});
  ASSERT_TRUE(PlayUntilOpen<ReplayScreenPresenter>(30));
  auto ending = PlayUntilOpen<EndCutSceneScreenPresenter>(10);
  ASSERT_TRUE(ending);
  halvane::HalvaneCurrencyView& counter = *ending->View()->currencyView;
  const int before = coins->GetCurrencyValue();
  PlayFor(1);
  const std::string shownBefore = counter.currencyValueText->GetText();
  ending->View()->nextButton->OnPointerClick({});
  EXPECT_EQ(coins->GetCurrencyValue(), before + 50);
  const auto flying = [&] {
    int count = 0;
    for (const platform::Image* image : engine.scenes.FindObjectsOfType<platform::Image>()) {
      if (image->GetGameObject().Name().rfind("fly_coin", 0) == 0 && image->GetGameObject().ActiveInHierarchy()) ++count;
    }
    return count;
  };
  ASSERT_TRUE(Play([&] { return flying() > 0; }, 1));
  EXPECT_GE(flying(), 6);
  EXPECT_LE(flying(), 9);
  EXPECT_EQ(counter.currencyValueText->GetText(), shownBefore) << "counted only once the coins have landed";
  ASSERT_TRUE(Play([&] { return counter.currencyValueText->GetText() == std::to_string(before + 50); }, 5));
  EXPECT_TRUE(Play([&] { return flying() == 0; }, 3)) << "the icons go back to their pool";
}

// A skip doubles the game's speed until the start timeline's choice; a skip
// bought while the chosen branch plays reaches that branch.
TEST_F(CutSceneFlowTest, ASkipPlaysTheRunningTimelineAtDoubleSpeedUntilItsChoice) {
  auto home = PlayUntilOpen<HomeScreenPresenter>();
  ASSERT_TRUE(home);
  home->OnClickPlay();
  auto play = PlayUntilOpen<PlayCutSceneScreenPresenter>();
  ASSERT_TRUE(play);
  play->OnSkip();
  EXPECT_EQ(TimeScale(), 2.0);
  EXPECT_FALSE(play->View()->skipCutSceneButton->GetGameObject().ActiveSelf());
  auto choice = PlayUntilOpen<SelectCutSceneScreenPresenter>();
  ASSERT_TRUE(choice);
  EXPECT_EQ(TimeScale(), 1.0) << "back to normal at the choice marker";
  EXPECT_TRUE(View().startCutsceneDirector->IsPlaying()) << "not at the end of the timeline";

  Slot(*choice, 1).badButton->OnPointerClick({});
  auto again = PlayUntilOpen<PlayCutSceneScreenPresenter>();
  ASSERT_TRUE(again);
  ASSERT_NE(View().CurrentCutscenePlay(), nullptr) << "the chosen branch can be skipped";
  again->OnSkip();
  EXPECT_EQ(TimeScale(), 2.0);
  ASSERT_TRUE(Play([&] { return CutSceneModeState() == "BadEndCutsceneState"; }, 30));
  EXPECT_EQ(TimeScale(), 1.0) << "back to normal when the branch ends";
}

// Two quick taps on two branches play only the first.
TEST_F(CutSceneFlowTest, TheChoiceScreenTakesOneChoice) {
  auto choice = PlayToChoice();
  ASSERT_TRUE(choice);
  ASSERT_TRUE(Play([&] { return CutSceneModeState() == "PlaySelectionCutsceneState"; }, 2));
  Slot(*choice, 1).badButton->OnPointerClick({});
  Slot(*choice, 0).goodButton->OnPointerClick({});
  ASSERT_TRUE(Play([&] { return CutSceneModeState() != "PlaySelectionCutsceneState"; }, 30));
  EXPECT_EQ(CutSceneModeState(), "BadEndCutsceneState");
}

// Quitting to the hub before the choice, then Play again: the cut scene
// starts afresh (it used to stay behind the title transition for good).
TEST_F(CutSceneFlowTest, QuittingBeforeTheChoiceLetsTheNextPlayStartTheCutScene) {
  auto home = PlayUntilOpen<HomeScreenPresenter>();
  ASSERT_TRUE(home);
  home->OnClickPlay();
  auto play = PlayUntilOpen<PlayCutSceneScreenPresenter>();
  ASSERT_TRUE(play);
  ASSERT_EQ(CutSceneModeState(), "PlayCutsceneState");
  play->OnClickHome();
  auto quit = PlayUntilOpen<NotificationPopupPresenter>();
  ASSERT_TRUE(quit);
  quit->View()->btnOk->OnPointerClick({});
  ASSERT_TRUE(Play([&] { return MainState() == "HomeState"; }));
  EXPECT_EQ(CutSceneModeState(), "IdleCutsceneState");
  EXPECT_EQ(Resolve<halvane::HalvaneLevelDataController>()->CurrentLevel(), 3) << "quitting passes nothing";

  home = PlayUntilOpen<HomeScreenPresenter>();
  ASSERT_TRUE(home);
  home->OnClickPlay();
  ASSERT_TRUE(PlayUntilOpen<PlayCutSceneScreenPresenter>());
  EXPECT_EQ(CutSceneModeState(), "PlayCutsceneState");
  EXPECT_TRUE(View().startCutsceneDirector->IsPlaying());
}

// A rewarded-ad network whose ads are always ready and end only when the
// test closes them, with or without the reward; its interstitials are
// always ready and closed at once (reported on `bus`).
class ReplayHeldAds final : public corbelin::IAdServices {
 public:
  void ShowBannerAd(corbelin::BannerAdsPosition, int, int) override {}
  void HideBannedAd() override {}
  void DestroyBannerAd() override {}
  bool IsInterstitialAdReady(const std::string&) override { return true; }
  void ShowInterstitialAd(const std::string& place) override {
    interstitials.push_back(place);
    if (auto events = bus.lock()) events->Fire(corbelin::InterstitialAdClosedSignal(place));
  }
  bool IsRewardedAdReady(const std::string&) override { return true; }
  void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                      std::function<void()> onFailed) override {
    shown.push_back(place);
    completed = std::move(onCompleted);
    failed = std::move(onFailed);
  }
  bool IsAdsInitialized() override { return true; }
  void Close(bool earned) {
    auto onCompleted = std::exchange(completed, {});
    auto onFailed = std::exchange(failed, {});
    if (earned && onCompleted) onCompleted();
    if (!earned && onFailed) onFailed();
  }
  std::vector<std::string> shown;
  std::vector<std::string> interstitials;
  std::function<void()> completed;
  std::function<void()> failed;
  std::weak_ptr<platform::SignalBus> bus;
};

class CutSceneAdsTest : public CutSceneFlowTest {
 protected:
  void Arrange() override {
    arrangeProject = [this](platform::DiContainer& c) {
      c.Rebind<corbelin::IAdServices>().FromInstance(std::shared_ptr<corbelin::IAdServices>(ads, ads.get()));
    };
  }
  void SetUp() override {
    CutSceneFlowTest::SetUp();
    ads->bus = Resolve<platform::SignalBus>();
  }
  // From the hub through the Good branch to the replay offer, then a tap on
  // Replay while the offer still shows its first "5".
  std::shared_ptr<ReplayScreenPresenter> TapReplayInTheFirstSecond() {
    auto choice = PlayToChoice();
    if (!choice) return nullptr;
    Slot(*choice, 0).goodButton->OnPointerClick({});
    auto replay = PlayUntilOpen<ReplayScreenPresenter>(30);
    if (!replay) return nullptr;
    halvane::HalvaneAdsButton& button = *replay->View()->replayBtn;
    if (!Play([&] { return button.Interactable(); }, 0.5)) return nullptr;
    button.OnPointerClick({});
    return replay;
  }
  std::shared_ptr<ReplayHeldAds> ads = std::make_shared<ReplayHeldAds>();
};

// Replay tapped before the countdown has begun stops it: the ending screen
// does not open behind the ad, and the ad's reward sets the level back and
// plays the same cut scene from its start; its second ending passes the
// level again.
TEST_F(CutSceneAdsTest, AReplayInTheFirstSecondStopsTheCountdownAndRestartsTheCutScene) {
  auto replay = TapReplayInTheFirstSecond();
  ASSERT_TRUE(replay);
  auto levels = Resolve<halvane::HalvaneLevelDataController>();
  ASSERT_EQ(levels->CurrentLevel(), 4);
  ASSERT_EQ(ads->shown, std::vector<std::string>{"Replay_CutScene"});
  PlayFor(8);
  EXPECT_FALSE(Open<EndCutSceneScreenPresenter>()) << "the countdown went on during the ad";
  EXPECT_EQ(replay->View()->countdownTxt->GetText(), "5");

  const platform::ObjectRef<platform::GameObject> first = InScene<LevelCutsceneManager>()->CurrentLevelObject();
  ads->Close(true);
  ASSERT_TRUE(Play([&] { return static_cast<bool>(Open<PlayCutSceneScreenPresenter>()); }));
  Frame();
  EXPECT_FALSE(first) << "a fresh copy of the cut scene";
  EXPECT_TRUE(InScene<LevelCutsceneManager>()->CurrentLevelObject());
  EXPECT_EQ(levels->CurrentLevel(), 3);
  EXPECT_EQ(CutSceneModeState(), "PlayCutsceneState");
  auto choice = PlayUntilOpen<SelectCutSceneScreenPresenter>();
  ASSERT_TRUE(choice);
  Slot(*choice, 0).goodButton->OnPointerClick({});
  ASSERT_TRUE(PlayUntilOpen<ReplayScreenPresenter>(30));
  EXPECT_EQ(levels->CurrentLevel(), 4);
}

// A replay ad that fails in the first second: its notice stays up with the
// countdown stopped; once it is closed the player declines and the ending
// opens.
TEST_F(CutSceneAdsTest, AFailedReplayAdInTheFirstSecondLeavesTheCountdownStopped) {
  auto replay = TapReplayInTheFirstSecond();
  ASSERT_TRUE(replay);
  ads->Close(false);
  std::shared_ptr<NotificationPopupPresenter> notice;
  ASSERT_TRUE(Play([&] {
    notice = std::dynamic_pointer_cast<NotificationPopupPresenter>(Resolve<ScreenProvider>()->CurrentActiveScreen());
    return notice && notice->ScreenStatus() == corbelin::ScreenStatus::Opened;
  }, 2));
  PlayFor(8);
  EXPECT_EQ(Resolve<ScreenProvider>()->CurrentActiveScreen(), notice) << "the ending opened over the notice";
  EXPECT_EQ(replay->ScreenStatus(), corbelin::ScreenStatus::Opened);

  notice->View()->btnCancel->OnPointerClick({});
  ASSERT_TRUE(PlayUntilOpen<ReplayScreenPresenter>(2));
  PlayFor(8);
  EXPECT_TRUE(Open<ReplayScreenPresenter>()) << "a stopped countdown is not resumed";
  replay->View()->nothanksBtn->OnPointerClick({});
  EXPECT_TRUE(PlayUntilOpen<EndCutSceneScreenPresenter>(2));
}

// A branch that asks for an ad plays only once the ad has paid; one that
// does not plays at once.
TEST_F(CutSceneAdsTest, ABranchThatNeedsAnAdPlaysOnlyAfterTheAd) {
  auto choice = PlayToChoice();
  ASSERT_TRUE(choice);
  ASSERT_TRUE(Play([&] { return CutSceneModeState() == "PlaySelectionCutsceneState"; }, 2));
  halvane::HalvaneAdsButton& hybrid = *Slot(*choice, 2).hybridButton;
  ASSERT_TRUE(Play([&] { return hybrid.Interactable(); }, 1));
  hybrid.OnPointerClick({});
  EXPECT_EQ(ads->shown, std::vector<std::string>{"Select_CutScene"});
  PlayFor(2);
  EXPECT_EQ(CutSceneModeState(), "PlaySelectionCutsceneState") << "nothing plays during the ad";
  EXPECT_EQ(View().CurrentCutsceneHolder()->SubSelectableCutscene().size(), 3u) << "still the start's choice";
  ads->Close(true);
  ASSERT_TRUE(PlayUntilOpen<PlayCutSceneScreenPresenter>(2));
  EXPECT_EQ(View().CurrentCutsceneHolder(), View().SubSelectableCutscene()[2]) << "the hybrid branch";
  ASSERT_TRUE(Play([&] { return CutSceneModeState() == "HybridEndCutsceneState"; }, 30));
}

// Quitting the cut scene asks for the forced interstitial "Quit_CutScene"
// whether the player confirms or cancels; only confirming goes home.
TEST_F(CutSceneAdsTest, BothAnswersToTheQuitNoticeAskForTheForcedInterstitial) {
  auto home = PlayUntilOpen<HomeScreenPresenter>();
  ASSERT_TRUE(home);
  home->OnClickPlay();
  auto play = PlayUntilOpen<PlayCutSceneScreenPresenter>();
  ASSERT_TRUE(play);
  const auto quitNotice = [&] {
    std::shared_ptr<NotificationPopupPresenter> notice;
    Play([&] {
      notice = std::dynamic_pointer_cast<NotificationPopupPresenter>(Resolve<ScreenProvider>()->CurrentActiveScreen());
      return notice && notice->ScreenStatus() == corbelin::ScreenStatus::Opened;
    }, 2);
    PlayFor(1);  // its entrance over, it takes taps
    return notice;
  };
  play->View()->homeButton->OnPointerClick({});
  auto notice = quitNotice();
  ASSERT_TRUE(notice);
  notice->View()->btnCancel->OnPointerClick({});
  ASSERT_TRUE(PlayUntilOpen<PlayCutSceneScreenPresenter>(2)) << "cancelled: the cut scene goes on";
  EXPECT_EQ(ads->interstitials, std::vector<std::string>{"Quit_CutScene"});
  EXPECT_EQ(MainState(), "CutSceneState");

  play->View()->homeButton->OnPointerClick({});
  notice = quitNotice();
  ASSERT_TRUE(notice);
  notice->View()->btnOk->OnPointerClick({});
  ASSERT_TRUE(Play([&] { return MainState() == "HomeState"; }, 10));
  EXPECT_EQ(ads->interstitials, (std::vector<std::string>{"Quit_CutScene", "Quit_CutScene"}));
}

// The start's first line names the cat in its bubble, typed on the overlay.
TEST_F(CutSceneFlowTest, TheDialogLinesShowInBubblesWithTheCatsName) {
  auto home = PlayUntilOpen<HomeScreenPresenter>();
  ASSERT_TRUE(home);
  home->OnClickPlay();
  const std::string line = "Mochi sniffs the air: fish for dinner!";
  std::string shown;
  ASSERT_TRUE(Play([&] {
    for (DialogView* bubble : engine.scenes.FindObjectsOfType<DialogView>()) {
      if (bubble->DialogAnimator() && bubble->GetGameObject().ActiveInHierarchy()) {
        shown = bubble->DialogAnimator()->DialogText()->GetText();
      }
    }
    return shown == line;
  }, 10));

  DialogSystem& dialogs = *InScene<DialogSystem>();
  const struct {
    bool mainName;
    bool characterName;
    const char* expected;
  } cases[] = {{true, false, "Hi Mochi"}, {true, true, "Hi Mochi"}, {false, true, "Hi Grandma"}, {false, false, "Hi {}"}};
  for (const auto& c : cases) {
    DialogData dialog;
    dialog.message = "Hi {}";
    dialog.showMainCharacterName = c.mainName;
    dialog.showCharacterName = c.characterName;
    dialog.characterId = "Grandma";
    EXPECT_EQ(dialogs.LineText(dialog), c.expected);
  }
}

// A holder with the branches Good, Bad, Good: the third slot shows the
// second Good branch, and every slot plays its own branch.
class OtherBranchesTest : public CutSceneFlowTest {
 protected:
  void Arrange() override {
    WriteResource("CutScenes/Level_3.json", R"({"number": 3,
      "start": {"duration": 2, "choiceAt": 1, "lines": []}, "loop": {"duration": 1},
      "branches": [
        {"option": "Good", "optionDetail": "first", "timeline": {"duration": 1}},
        {"option": "Bad", "optionDetail": "second", "timeline": {"duration": 1}},
        {"option": "Good", "optionDetail": "third", "watchAds": false, "timeline": {"duration": 1}}]})");
  }
};

TEST_F(OtherBranchesTest, TheThirdSlotTakesTheThirdNormalBranchWithoutAHybrid) {
  auto choice = PlayToChoice();
  ASSERT_TRUE(choice);
  EXPECT_EQ(Slot(*choice, 0).title->GetText(), "first");
  EXPECT_EQ(Slot(*choice, 1).title->GetText(), "second");
  EXPECT_EQ(Slot(*choice, 2).title->GetText(), "third");
  EXPECT_TRUE(Slot(*choice, 2).goodButton->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Slot(*choice, 2).hybridButton->GetGameObject().ActiveSelf());
  Slot(*choice, 2).goodButton->OnPointerClick({});
  EXPECT_EQ(View().CurrentCutsceneHolder(), View().SubSelectableCutscene()[2]);
  ASSERT_TRUE(Play([&] { return CutSceneModeState() == "GoodEndCutsceneState"; }, 10));
}

}  // namespace
}  // namespace pellucor
