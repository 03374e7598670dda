// The level loop of the main scene, end to end, with stand-in modes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corbelin/utilities/log/log_service.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/services/internet_service.h"
#include "pellucor/main/gameplay/cut_scene/level_cutscene_manager.h"
#include "pellucor/main/gameplay/home/clickable_item_system.h"
#include "pellucor/main/gameplay/home/home_screen_presenter.h"
#include "pellucor/main/ui/screen/cut_scene/play_cut_scene_screen_presenter.h"
#include "pellucor/main/ui/connect_error/connect_error_popup_presenter.h"
#include "pellucor/main/game_state/next_game_state_handler.h"
#include "pellucor/main/ui/popups/notification_popup_presenter.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/main/game_state/states/cut_scene_state.h"
#include "pellucor/main/game_state/states/home_state.h"
#include "pellucor/main/gameplay/home_decoration/upgrade_home_decoration_screen_presenter.h"
#include "pellucor/main/gameplay/skin_shop/skin_shop_screen_presenter.h"
#include "pellucor/main/ui/transition/transition_manager.h"
#include "pellucor/support/level_loop_world.h"
#include "pellucor/support/shell_world.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas_group.h"

namespace pellucor {
namespace {

using testing::LevelLoopWorld;

// Reachability as the test sets it.
class ScriptedInternet : public halvane::InternetService {
 public:
  using InternetService::InternetService;
  // The flag is read on each call, so a test can drop or restore the connection mid-run without
  // binding another service.
  bool IsInternetAvailable() const override { return online; }
  bool online = true;
};

// Both probes read live scene objects, so an answer holds only for the moment of the call. Where a
// change needs time, step the frames first.
class LevelLoopTest : public LevelLoopWorld {
 protected:
  // The hub can be open and still locked; whether its root view blocks raycasts is what tells the
  // two apart here.
  static bool TakesInput(const HomeScreenPresenter& home) {
    return home.View()->ViewRoot()->BlocksRaycasts();
  }
  // Looks the group up among the objects wired into the handler's fields, not across the whole
  // scene. The name is the scene object's own, so the field diyHolder, for example, is asked for
  // as "DIYHolder".
  bool GroupActive(const char* name) {
    for (auto* handler : engine.scenes.FindObjectsOfType<NextGameStateHandler>()) {
      for (platform::GameObject* group : {handler->homeView.Get(), handler->ftcItemHolder.Get(), handler->skinGiftItem.Get(),
                                          handler->decorGiftItem.Get(), handler->diyHolder.Get(), handler->adoptCatView.Get(),
                                          handler->cutSceneView.Get(), handler->decorationView.Get(),
                                          handler->skinShopView.Get()}) {
        // An unset field is skipped. The hierarchy counts, not just the object's own switch: a
        // group under an inactive parent reads as hidden.
        if (group && group->Name() == name) return group->ActiveInHierarchy();
      }
    }
    // The failure is recorded before false is returned; without it a misspelt name would let
    // EXPECT_FALSE(GroupActive(...)) pass.
    ADD_FAILURE() << "no group " << name;
    return false;
  }
};

TEST_F(LevelLoopTest, AdoptionThenFeedingThenTheHubThenTheCutSceneEachPassTheirLevel) {
  BootGame();
  ASSERT_TRUE(LoadToMain());
  // Level 1: the adoption.
  EXPECT_EQ(CurrentState(), "CreateCharacterState");
  // Comparing the whole list also proves that no other mode was started on the way in.
  EXPECT_EQ(Modes().requests, std::vector<std::string>{"adoption: IntroOutDoorState"});
  EXPECT_TRUE(GroupActive("AdoptCatView"));
  EXPECT_FALSE(GroupActive("HomeView"));

  Modes().FinishAdoption("Mochi");
  // Fatal on purpose: the lines below index into the list and must not run if the signal did not
  // arrive.
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].Level, 1);
  EXPECT_TRUE(ended[0].IsWin);
  // The evaluation event goes straight to the mode of level 2.
  EXPECT_EQ(CurrentState(), "FeedTheCatState");
  EXPECT_EQ(Modes().requests.back(), "feed the cat: FtcStartState");
  EXPECT_TRUE(InScene<ClickableItemSystem>()->IsActiveSystem());
  EXPECT_TRUE(GroupActive("FtcItemHolder"));
  // The saved text is looked at one frame after the pass, not straight after it.
  Frame();
  EXPECT_NE(prefs->GetString("LD-HalvaneUserLevelData").find("\"CurrentLevel\":2"), std::string::npos)
      << "the pass saved the player data";

  // Level 2 fed: the evaluation sends level 3 to the hub.
  const int monthsBefore = Resolve<UserLocalDataController>()->GetCurrentCatData()->CatStat.Months;
  // Finishing the feeding is what ages the cat, so the months had to be read before this call. The
  // check below asks only for growth, not for an exact number.
  Modes().FinishFeeding();
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended[1].Level, 2);
  EXPECT_EQ(CurrentState(), "HomeState");
  EXPECT_FALSE(InScene<ClickableItemSystem>()->IsActiveSystem()) << "locked until the hub is ready";
  EXPECT_GT(Resolve<UserLocalDataController>()->GetCurrentCatData()->CatStat.Months, monthsBefore);
  std::shared_ptr<HomeScreenPresenter> home = OpenHome();
  ASSERT_TRUE(home);
  // The hub opens locked and unlocks some frames later, so this polls instead of checking once.
  EXPECT_TRUE(RunUntil([&] { return InScene<ClickableItemSystem>()->IsActiveSystem(); }));
  EXPECT_TRUE(TakesInput(*home));

  // The play button: the cut scene of level 3, then level 4 feeds the cat.
  // Play shows the title transition and loads the level's cut scene first;
  // the cut scene runs until its play screen is up.
  home->OnClickPlay();
  // The active screen comes back as a base type; the cast stays null until the screen on top is
  // the play screen.
  ASSERT_TRUE(RunUntil([&] {
    return std::dynamic_pointer_cast<PlayCutSceneScreenPresenter>(Resolve<ScreenProvider>()->CurrentActiveScreen()) !=
           nullptr;
  }));
  EXPECT_EQ(CurrentState(), "CutSceneState");
  EXPECT_EQ(Modes().requests.back(), "cut scene: PlayCutsceneState");
  EXPECT_TRUE(GroupActive("CutSceneView"));
  Modes().FinishCutScene();
  ASSERT_EQ(ended.size(), 3u);
  EXPECT_EQ(ended[2].Level, 3);
  EXPECT_EQ(CurrentState(), "FeedTheCatState");
  // These names serve as a filter for the loop below: entered states outside the list are dropped,
  // and order and repeats in it play no part. Only the last name kept is compared.
  const std::vector<std::string> expected{"EvaluateNextGameState",  "CreateCharacterState", "FeedTheCatState",
                                          "EvaluateNextGameState",  "HomeState",            "CutSceneState",
                                          "PreProcessEvaluateNextGameState", "FeedTheCatState"};
  std::vector<std::string> mainStates;
  for (const std::string& state : entered) {
    if (std::find(expected.begin(), expected.end(), state) != expected.end()) mainStates.push_back(state);
  }
  // Passing states are entered from inside another state's entry, so the
  // enter signal of the outer one names the state entered last.
  EXPECT_EQ(mainStates.back(), "FeedTheCatState");
  // Compared with an empty list instead of asking empty(), so that a failure prints the entries.
  EXPECT_EQ(platform::LogConsole::Instance().Unhandled(), std::vector<std::string>{});
}

// Goes through the whole wait: the hub starts without a connection, the popup opens over it, the
// lock holds, and the return of the connection alone lifts it.
TEST_F(LevelLoopTest, TheHubPlaysItsMusicAndStaysLockedWhileOfflineUntilTheConnectionReturns) {
  // Stored before the boot so that the game starts from it. Level 5 is odd and above 1, which the
  // evaluation sends to the hub.
  StoreRecord("HalvaneUserLevelData", R"({"CurrentLevel":5})");
  auto audio = std::make_shared<testing::RecordingAudioService>();
  auto internet = std::make_shared<ScriptedInternet>(std::make_shared<corbelin::LogService>());
  internet->online = false;
  // The lambda holds the two locals by reference, so they must outlive each call of it. It is set
  // before the boot, when the bindings can still be replaced ahead of their use.
  arrangeProject = [&](platform::DiContainer& c) {
    c.Rebind<corbelin::IAudioService>().FromInstance(audio);
    c.Rebind<halvane::InternetService>().FromInstance(internet);
  };
  BootGame();
  ASSERT_TRUE(LoadToMain());
  EXPECT_EQ(CurrentState(), "HomeState");
  ASSERT_FALSE(audio->playLists.empty());
  // Looks at the latest request only; earlier playlists may be in the record too.
  EXPECT_EQ(audio->playLists.back().name, "BgCutScene");
  EXPECT_FALSE(audio->playLists.back().random);
  EXPECT_EQ(audio->playLists.back().volumeScale, 1.0F);
  EXPECT_EQ(audio->playLists.back().fadeSeconds, 1.0F);
  EXPECT_FALSE(audio->playLists.back().persist);

  std::shared_ptr<HomeScreenPresenter> home = OpenHome();
  ASSERT_TRUE(home);
  auto screens = Resolve<ScreenProvider>();
  EXPECT_TRUE(RunUntil([&] {
    return std::dynamic_pointer_cast<ConnectErrorPopupPresenter>(screens->CurrentActiveScreen()) != nullptr;
  })) << "the connection popup opens over the hub";
  // A long run of frames after the popup is up shows that the lock lasts while offline, and was
  // not merely caught before its release.
  Frame(120);
  EXPECT_FALSE(TakesInput(*home));
  EXPECT_FALSE(InScene<ClickableItemSystem>()->IsActiveSystem());

  internet->online = true;
  // Two frames are all the hub gets to notice the connection and unlock; no popup button is
  // pressed in between.
  Frame();
  Frame();
  EXPECT_TRUE(TakesInput(*home)) << "no further input needed";
  EXPECT_TRUE(InScene<ClickableItemSystem>()->IsActiveSystem());
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

// The hub waits for the connection, the skin shop and the decoration for the
// title curtain; those belong to the app, the states to the main scene.
struct WaitingStateCase {
  // Doubles as the expected current state and as the name of the test instance.
  const char* state;
  void (HomeScreenPresenter::*leaveTheHub)();  // null: the hub itself, offline
};

class WaitingStateTest : public LevelLoopTest, public ::testing::WithParamInterface<WaitingStateCase> {};

// Brings a state to the point where it waits, ends its scene, then lets the awaited thing happen.
// A state that went on regardless would be working on a scene that is gone.
TEST_P(WaitingStateTest, AStateStillWaitingWhenTheMainSceneEndsStopsThere) {
  const WaitingStateCase& c = GetParam();
  StoreRecord("HalvaneUserLevelData", R"({"CurrentLevel":3})");
  auto internet = std::make_shared<ScriptedInternet>(std::make_shared<corbelin::LogService>());
  // With no way out given, the hub itself must wait, so the connection starts off. For the other
  // two cases it is on, and the wait is for the curtain.
  internet->online = c.leaveTheHub != nullptr;
  arrangeProject = [&](platform::DiContainer& container) {
    container.Rebind<halvane::InternetService>().FromInstance(internet);
  };
  BootGame();
  ASSERT_TRUE(LoadToMain());
  std::shared_ptr<HomeScreenPresenter> home = OpenHome();
  ASSERT_TRUE(home);
  // Calls the chosen click handler through the member pointer. No frame is stepped after it, so
  // the state is checked while its wait is still ahead.
  if (c.leaveTheHub) ((*home).*c.leaveTheHub)();
  ASSERT_EQ(CurrentState(), c.state);

  // An empty scene is enough: loading it ends the main scene, which the assertion below confirms
  // before anything is released.
  engine.scenes.RegisterSceneBuilder("Elsewhere", [](platform::Scene&) {});
  engine.scenes.LoadScene("Elsewhere");
  ASSERT_FALSE(MainLoaded());
  // For the hub case this ends the wait. The frames that follow give the connection check and the
  // curtain time to finish, so that a late continuation would show in the log.
  internet->online = true;
  Frame(240);
  EXPECT_EQ(platform::LogConsole::Instance().Unhandled(), std::vector<std::string>{});
}

// The state names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(States, WaitingStateTest,
                         ::testing::Values(WaitingStateCase{"HomeState", nullptr},
                                           WaitingStateCase{"SkinShopState", &HomeScreenPresenter::OnClickSkinShop},
                                           WaitingStateCase{"HomeDecorationState",
                                                            &HomeScreenPresenter::OnClickDecoration}),
                         [](const auto& waiting) { return std::string(waiting.param.state); });

struct GiftCase {
  const char* name;
  // Choose the value three below the age wanted in the hub: 9 gives 12 months there.
  int monthsBefore;  // the feeding adds three
  bool skinGift;
  bool decorGift;
};

class HubGiftTest : public LevelLoopTest, public ::testing::WithParamInterface<GiftCase> {};

// Enters the hub twice with the same cat: first straight from a feeding, then with the age flag
// off. The age is equal both times, so only the flag can explain the gifts going away.
TEST_P(HubGiftTest, TheGiftsOfTheAgeStepsShowOnlyRightAfterAFeedingMadeTheCatOlder) {
  const GiftCase& c = GetParam();
  // An even level starts in the feeding; finishing it makes the level 3, which leads to the hub.
  StoreRecord("HalvaneUserLevelData", R"({"CurrentLevel":2})");
  // The months are spliced into the stored JSON as a bare number, so the first case reads
  // "Months":9.
  StoreRecord("CatLocalData", R"({"CharacterIdToCatData":{"Mochi":{"Id":"Mochi","FamilyData":null,"CatStat":{"Months":)" +
                                  std::to_string(c.monthsBefore) +
                                  R"(,"Skin":"","HellPoint":0,"HeavenPoint":0},"CatState":0}}})");
  // The hub is entered twice in a row here; the music is not what is tested.
  auto audio = std::make_shared<testing::RecordingAudioService>();
  arrangeProject = [&](platform::DiContainer& container) { container.Rebind<corbelin::IAudioService>().FromInstance(audio); };
  BootGame();
  ASSERT_TRUE(LoadToMain());
  ASSERT_EQ(CurrentState(), "FeedTheCatState");
  Modes().FinishFeeding();
  ASSERT_EQ(CurrentState(), "HomeState");
  EXPECT_EQ(GroupActive("SkinGiftItem"), c.skinGift);
  EXPECT_EQ(GroupActive("DecorGiftItem"), c.decorGift);
  // The feeding items and the gifts exclude each other: one gift is enough to hide them, and they
  // show only when there is none.
  EXPECT_EQ(GroupActive("FtcItemHolder"), !(c.skinGift || c.decorGift));
  EXPECT_TRUE(GroupActive("HomeView"));

  // Back in the hub later in the same level, the age flag is what decides.
  InScene<UpdateCatStatHandler>()->SetCanUpdateCatAge(false);
  auto bus = InScene<platform::SignalBus>();
  // The detour is needed because a request for the state already current is ignored; only a real
  // exit and entry makes the hub choose its items again.
  bus->Fire(ChangeGameStateSignal{typeid(CutSceneState)});
  bus->Fire(ChangeGameStateSignal{typeid(HomeState)});
  EXPECT_FALSE(GroupActive("SkinGiftItem"));
  EXPECT_FALSE(GroupActive("DecorGiftItem"));
  EXPECT_TRUE(GroupActive("FtcItemHolder"));
}

// After the feeding the ages are 9 + 3 = 12 months with both gifts, 57 + 3 = 60 with the skin gift
// alone, and 3 + 3 = 6 with neither.
INSTANTIATE_TEST_SUITE_P(Ages, HubGiftTest,
                         ::testing::Values(GiftCase{"OneYearAndListed", 9, true, true},
                                           GiftCase{"FiveYearsNotListed", 57, true, false},
                                           GiftCase{"HalfAYear", 3, false, false}),
                         [](const auto& gift) { return std::string(gift.param.name); });

// Counts signals and mode requests around a repeated request; equal counts mean the state was
// neither left nor entered again.
TEST_F(LevelLoopTest, ARequestForTheCurrentStateChangesNothing) {
  StoreRecord("HalvaneUserLevelData", R"({"CurrentLevel":3})");
  BootGame();
  ASSERT_TRUE(LoadToMain());
  ASSERT_EQ(CurrentState(), "HomeState");
  // Lets the hub finish unlocking first; otherwise the clickable items could be inactive for that
  // reason and the "not exited" check would mean nothing.
  Frame(60);
  const std::size_t signalsBefore = entered.size();
  const std::size_t requestsBefore = Modes().requests.size();
  // Cleared so that the search below sees only what the repeated request logs.
  platform::LogConsole::Instance().Clear();
  InScene<platform::SignalBus>()->Fire(ChangeGameStateSignal{typeid(HomeState)});
  EXPECT_EQ(entered.size(), signalsBefore);
  EXPECT_EQ(Modes().requests.size(), requestsBefore);
  EXPECT_TRUE(InScene<ClickableItemSystem>()->IsActiveSystem()) << "not exited";
  for (const platform::LogEntry& entry : platform::LogConsole::Instance().Entries()) {
    EXPECT_EQ(entry.text.find("State!!!"), std::string::npos) << entry.text;
  }
  // A class the machine does not hold is ignored too.
  InScene<platform::SignalBus>()->Fire(ChangeGameStateSignal{typeid(int)});
  EXPECT_EQ(CurrentState(), "HomeState");
}

// Visits the three modes in one session and returns to the hub after each, so leftovers of one
// visit would disturb the next.
TEST_F(LevelLoopTest, TheHubsModesComeBackToTheHubAndDIYClearsItsRunOnTheWayOut) {
  StoreRecord("HalvaneUserLevelData", R"({"CurrentLevel":3})");
  auto audio = std::make_shared<testing::RecordingAudioService>();
  arrangeProject = [&](platform::DiContainer& c) { c.Rebind<corbelin::IAudioService>().FromInstance(audio); };
  BootGame();
  ASSERT_TRUE(LoadToMain());
  std::shared_ptr<HomeScreenPresenter> home = OpenHome();
  ASSERT_TRUE(home);

  home->OnClickDIY();
  EXPECT_EQ(CurrentState(), "DIYState");
  // Entering DIY stops the hub's playlist, and exactly one stop has been recorded up to here.
  EXPECT_EQ(audio->playListStops, 1);
  EXPECT_EQ(Modes().requests.back(), "DIY: StartState");
  EXPECT_TRUE(GroupActive("DIYHolder"));
  EXPECT_TRUE(GroupActive("HomeView"));
  // DIY is left by a plain state request, which takes effect before Fire returns; the two shops
  // below go through a popup and a curtain instead.
  InScene<platform::SignalBus>()->Fire(ChangeGameStateSignal{typeid(HomeState)});
  EXPECT_EQ(CurrentState(), "HomeState");

  // The skin shop: behind the title curtain, which its screen takes away.
  home = OpenHome();
  home->OnClickSkinShop();
  EXPECT_EQ(CurrentState(), "SkinShopState");
  auto transitions = Resolve<TransitionManager>();
  auto screens = Resolve<ScreenProvider>();
  // Both conditions matter: the screen can be the active one while the curtain is still up, and
  // the test goes on only once it is gone.
  ASSERT_TRUE(RunUntil([&] {
    return std::dynamic_pointer_cast<SkinShopScreenPresenter>(screens->CurrentActiveScreen()) != nullptr &&
           transitions->CurrentTransition() == nullptr;
  }));
  EXPECT_TRUE(GroupActive("SkinShopView"));
  EXPECT_FALSE(GroupActive("HomeView"));
  // Home asks first; its OK closes the shop behind the curtain.
  std::dynamic_pointer_cast<SkinShopScreenPresenter>(screens->CurrentActiveScreen())->OnClickHome();
  std::shared_ptr<NotificationPopupPresenter> quit;
  // Each poll assigns the outer variable, so the popup found is still at hand after the wait.
  ASSERT_TRUE(RunUntil([&] {
    quit = std::dynamic_pointer_cast<NotificationPopupPresenter>(screens->CurrentActiveScreen());
    return quit != nullptr;
  }));
  quit->OnClickOk();
  // The return runs behind the curtain, so the state changes some frames after the click.
  ASSERT_TRUE(RunUntil([&] { return CurrentState() == "HomeState"; }));

  // Home decoration the same way.
  home = OpenHome();
  home->OnClickDecoration();
  EXPECT_EQ(CurrentState(), "HomeDecorationState");
  ASSERT_TRUE(RunUntil([&] {
    return std::dynamic_pointer_cast<UpgradeHomeDecorationScreenPresenter>(screens->CurrentActiveScreen()) != nullptr &&
           transitions->CurrentTransition() == nullptr;
  }));
  EXPECT_TRUE(GroupActive("DecorationView"));
  std::dynamic_pointer_cast<UpgradeHomeDecorationScreenPresenter>(screens->CurrentActiveScreen())->OnClickHome();
  // The variable still holds the shop's popup, but the first poll overwrites it before the null
  // check, so the old one cannot end the wait.
  ASSERT_TRUE(RunUntil([&] {
    quit = std::dynamic_pointer_cast<NotificationPopupPresenter>(screens->CurrentActiveScreen());
    return quit != nullptr;
  }));
  quit->OnClickOk();
  ASSERT_TRUE(RunUntil([&] { return CurrentState() == "HomeState"; }));
  EXPECT_TRUE(ended.empty()) << "no level passes in the hub's modes";
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

// Covers the way out that is not a win: the level object goes, no level end is signalled and the
// level number stays.
TEST_F(LevelLoopTest, LeavingTheCutSceneThroughItsHomeButtonDestroysTheSpawnedLevelAndPassesNothing) {
  StoreRecord("HalvaneUserLevelData", R"({"CurrentLevel":3})");
  BootGame();
  ASSERT_TRUE(LoadToMain());
  std::shared_ptr<HomeScreenPresenter> home = OpenHome();
  ASSERT_TRUE(home);
  home->OnClickPlay();
  auto cutScenes = InScene<LevelCutsceneManager>();
  // The state is entered before its level object exists, so leaving at once would test nothing;
  // wait for the spawn.
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(cutScenes->CurrentLevelObject()); }));
  ASSERT_EQ(CurrentState(), "CutSceneState");
  // A reference that turns false once the object is destroyed, which is why it can still be asked
  // after the exit. The manager's own reference is checked separately.
  const platform::ObjectRef<platform::GameObject> spawned = cutScenes->CurrentLevelObject();

  // The request goes straight to the bus, without a press on a button in the view.
  InScene<platform::SignalBus>()->Fire(ChangeGameStateSignal{typeid(HomeState)});
  Frame();
  EXPECT_EQ(CurrentState(), "HomeState");
  EXPECT_FALSE(spawned) << "the cut scene's level object is gone";
  EXPECT_FALSE(cutScenes->CurrentLevelObject());
  EXPECT_TRUE(ended.empty());
  // Still 3, so the next play starts the same level again.
  EXPECT_EQ(Resolve<halvane::HalvaneLevelDataController>()->CurrentLevel(), 3);
}

}  // namespace
}  // namespace pellucor
