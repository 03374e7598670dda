// An odd level's story, played through the real hub and cut-scene mode:
// Play, the start timeline up to its choice, a branch, the ending behind
// the connection popup, the replay offer, the ending screen's reward and
// the hand-over to the next level.

#include <gtest/gtest.h>

#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "pellucor/main/gameplay/cut_scene/level_cutscene_manager.h"
#include "pellucor/main/gameplay/cut_scene/states/cutscene_states.h"
#include "pellucor/main/gameplay/home/home_screen_presenter.h"
#include "pellucor/main/ui/connect_error/connect_error_popup_presenter.h"
#include "pellucor/main/ui/screen/cut_scene/end_cut_scene_screen_presenter.h"
#include "pellucor/main/ui/screen/cut_scene/replay_screen_presenter.h"
#include "pellucor/main/ui/screen/cut_scene/select_cut_scene_screen_presenter.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "pellucor/support/story_world.h"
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

// Replay after the ending sets the level back and plays the same cut scene
// from its start; its second ending passes the level again.
TEST_F(CutSceneFlowTest, AReplayRestartsTheCutSceneAndItsEndingPassesTheLevelAgain) {
  auto choice = PlayToChoice();
  ASSERT_TRUE(choice);
  Slot(*choice, 0).goodButton->OnPointerClick({});
  auto replay = PlayUntilOpen<ReplayScreenPresenter>(30);
  ASSERT_TRUE(replay);
  auto levels = Resolve<halvane::HalvaneLevelDataController>();
  ASSERT_EQ(levels->CurrentLevel(), 4);
  // The rewarded ad's completion.
  replay->StopCounter();
  const platform::ObjectRef<platform::GameObject> first = InScene<LevelCutsceneManager>()->CurrentLevelObject();
  levels->SelectLevel(levels->CurrentLevel() - 1);
  InScene<platform::SignalBus>()->Fire(ChangeCutSceneStateSignal{typeid(PlayCutsceneState)});
  ASSERT_TRUE(Play([&] { return static_cast<bool>(Open<PlayCutSceneScreenPresenter>()); }));
  Frame();
  EXPECT_FALSE(first) << "a fresh copy of the cut scene";
  EXPECT_TRUE(InScene<LevelCutsceneManager>()->CurrentLevelObject());
  EXPECT_EQ(levels->CurrentLevel(), 3);
  choice = PlayUntilOpen<SelectCutSceneScreenPresenter>();
  ASSERT_TRUE(choice);
  Slot(*choice, 0).goodButton->OnPointerClick({});
  ASSERT_TRUE(PlayUntilOpen<ReplayScreenPresenter>(30));
  EXPECT_EQ(levels->CurrentLevel(), 4);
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
