// The whole game in-process as the app boots it, played on the hub with the
// front end's pointer: the coloring scene entered from the hub's button and
// left again, the daily reward of a new day, and the popups queued on the
// home screen.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/zephly_boot.h"
#include "corbelin/screenflow/current_scene.h"
#include "corbelin/screenflow/queue_action/game_queue_action_context.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
#include "frontend/input/pointer_input.h"
#include "frontend/view/object_points.h"
#include "frontend/view/screen_report.h"
#include "halvane/daily_reward/halvane_daily_reward_blueprint.h"
#include "halvane/daily_reward/halvane_daily_reward_controller.h"
#include "halvane/daily_reward/halvane_daily_reward_popup_presenter.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "pellucor/main/gameplay/ftc/bowl/bow_item_controller.h"
#include "pellucor/main/gameplay/home/home_screen_presenter.h"
#include "pellucor/main/ui/popups/new_mode_unlock_popup_presenter.h"
#include "pellucor/main/ui/popups/notification_popup_presenter.h"
#include "pellucor/main/ui/popups/piggy_bank/piggy_bank_popup_presenter.h"
#include "pellucor/main/ui/popups/questions/question_result_blur_popup_presenter.h"
#include "pellucor/main/ui/popups/questions/yes_or_no_question_popup_presenter.h"
#include "pellucor/main/ui/popups/setting_popup_presenter.h"
#include "pellucor/main/ui/screens/feed_the_cat/feed_the_cat_screen_presenter.h"
#include "pellucor/main/ui/screens/suggestion/skin_suggestion_screen_presenter.h"
#include "pellucor/main/ui/transition/transition_manager.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/provider/translate_scene_provider.h"
#include "platform/core/application.h"
#include "platform/core/log_console.h"
#include "platform/di/container_locator.h"
#include "platform/di/di_container.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/scene/camera.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "tintfold/gameplay/brush.h"
#include "tintfold/gameplay/game_manager.h"
#include "tintfold/gameplay/level/level.h"
#include "tintfold/gameplay/level/level_part.h"
#include "tintfold/models/mirravel_level_data_controller.h"
#include "tintfold/scenes/mirravel_scene.h"
#include "tintfold/state_machines/game/game_state_machine.h"
#include "tintfold/state_machines/game/game_states.h"
#include "tintfold/ui/level_complete/level_complete_screen_presenter.h"
#include "tintfold/ui/page/mirravel_page_screen_presenter.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// A hub level past every feature's unlock level, so no new-mode popup.
constexpr int kHubLevel = 13;

std::string ConsoleText() {
  std::string text;
  for (const platform::LogEntry& entry : platform::LogConsole::Instance().Entries()) text += entry.text + "\n";
  return text;
}

// One start of the game over a data folder that outlives it, with the
// front end's pointer to tap and drag with.
class Launch {
 public:
  explicit Launch(const std::filesystem::path& folder, std::optional<platform::SystemTime> utc = std::nullopt)
      : game(app::BootZephly(engine, std::make_shared<platform::PreferenceStore>(folder),
                             pellucor::GameBootOptions{true})) {
    if (utc) clock->SetUtc(*utc);
    engine.loop.SetFixedDeltaTime(0);
  }
  ~Launch() {
    // Screens still moving finish while the engine is whole.
    Frames(60);
    corbelin::CurrentScene::Name.clear();
  }

  void Frame() {
    clock->Advance(std::chrono::milliseconds(16));
    engine.loop.StepFrames(1, kFrame);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Frames until `done`, at most `frames` of them.
  bool RunUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) Frame();
    return done();
  }

  // Starts the game and runs it to the hub screen, open and taking touches.
  // The tables are read on worker threads in real time, so the loading is
  // given a little real time a frame.
  std::shared_ptr<pellucor::HomeScreenPresenter> BootToHub() {
    BootToMainScene();
    return WaitForHub();
  }
  bool BootToMainScene() {
    game->Start();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!engine.scenes.GetSceneByName("1.MainScene") && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frame();
    }
    return engine.scenes.GetSceneByName("1.MainScene") != nullptr;
  }
  std::shared_ptr<pellucor::HomeScreenPresenter> WaitForHub() {
    std::shared_ptr<pellucor::HomeScreenPresenter> home;
    RunUntil(
        [&] {
          if (!engine.scenes.GetSceneByName("1.MainScene")) return false;
          home = std::dynamic_pointer_cast<pellucor::HomeScreenPresenter>(
              App<corbelin::IScreenManager>()->CurrentActiveScreen().Value());
          return home && home->ScreenStatus() == corbelin::ScreenStatus::Opened && TakesTouches(*home);
        },
        1200);
    return home && TakesTouches(*home) ? home : nullptr;
  }
  // The screen is opened before its intro plays, and the UI takes no touch
  // until the intro has ended.
  static bool TakesTouches(pellucor::HomeScreenPresenter& home) {
    const platform::EventSystem* events = platform::EventSystem::Current();
    return home.View()->ViewRoot()->BlocksRaycasts() && events && events->IsActiveAndEnabled();
  }

  // A tap where the player sees the object named `name`, as the front end
  // plays it: pressed in one frame, released in the next.
  void Tap(const std::string& name) {
    std::string error;
    const std::optional<glm::vec2> point = frontend::ScreenPointOf(engine.scenes, name, error);
    ASSERT_TRUE(point) << error;
    pointer.Down(*point);
    Frame();
    pointer.Up(*point);
    Frame();
  }

  void Tap(const platform::GameObject& object) {
    const auto* rect = dynamic_cast<const platform::RectTransform*>(&object.GetTransform());
    ASSERT_TRUE(rect) << object.Name() << " is not on the UI";
    const glm::vec2 point = rect->WorldRect().Center();
    pointer.Down(point);
    Frame();
    pointer.Up(point);
    Frame();
  }

  template <class T>
  std::shared_ptr<T> App() {
    return game->Container().Resolve<T>();
  }
  // What the loaded scene's container resolves (the project's when none).
  template <class T>
  std::shared_ptr<T> InScene() {
    platform::DiContainer* scene = platform::ContainerLocator::FirstScene();
    return scene ? scene->Resolve<T>() : App<T>();
  }
  template <class T>
  std::shared_ptr<T> Top() {
    return std::dynamic_pointer_cast<T>(App<corbelin::IScreenManager>()->CurrentActiveScreen().Value());
  }
  void Save() { ASSERT_TRUE(App<corbelin::IHandleUserDataServices>()->SaveAll().IsDone()); }

  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock, "Hub"};
  std::unique_ptr<pellucor::GameBoot> game;
  frontend::PointerInput pointer;
};

class HubFlowsTest : public ::testing::Test {
 protected:
  HubFlowsTest() {
    platform::Application::Instance().ResetForTests();
    platform::LogConsole::Instance().Clear();
    platform::PreferenceStore store(dir.Path());
    store.SetString("LD-HalvaneUserLevelData", R"({"CurrentLevel":)" + std::to_string(kHubLevel) + "}");
    store.Save();
  }
  static std::string UnhandledErrors() {
    std::string text;
    for (const std::string& error : platform::LogConsole::Instance().Unhandled()) text += error + "\n";
    return text;
  }
  platform::TempDir dir;
};

// [SECTION] The coloring scene from the hub and back

// Plays the coloring level on the board as a finger would: each part traced
// by holding the brush until its stroke is full, then each painted part
// given the first colour of its palette and painted by carrying the brush
// over the points it still lacks, and confirmed.
class ColoringPlayer {
 public:
  explicit ColoringPlayer(Launch& launch) : launch_(launch) {}

  template <class TState>
  bool IsIn() {
    const auto current = launch_.InScene<tintfold::GameStateMachine>()->CurrentState();
    return current && halvane::StateTypeOf(*current) == halvane::StateTypeOf<TState>();
  }
  // The coloring scene is loaded (its container is the one asked) and its
  // page waits for the tap that starts the level.
  bool IsWaitingForTheFirstTap() {
    return launch_.engine.scenes.GetSceneByName(std::string(tintfold::kMirravelSceneName)) &&
           IsIn<tintfold::GameWaitingStateState>();
  }
  // The machine's states are its own, not the scene container's.
  template <class TState>
  std::shared_ptr<TState> State() {
    return std::dynamic_pointer_cast<TState>(launch_.InScene<tintfold::GameStateMachine>()->CurrentState());
  }

  void PlayLevel() {
    TraceEveryPart();
    PaintEveryPart();
  }
  bool LevelCompleteOpens() {
    return launch_.RunUntil(
        [&] {
          auto done = launch_.Top<tintfold::LevelCompleteScreenPresenter>();
          return done && done->ScreenStatus() == corbelin::ScreenStatus::Opened;
        },
        600);
  }

  void TraceEveryPart() {
    for (int guard = 0; guard < 40 && IsIn<tintfold::GameDrawingState>(); ++guard) {
      const auto drawing = State<tintfold::GameDrawingState>();
      tintfold::LevelPart& part = drawing->CurrentPart();
      PressBrush();
      launch_.RunUntil([&] { return part.CorrectPercent() >= 1.0F; }, 1200);
      launch_.pointer.Up();
      launch_.Frame();
    }
    ASSERT_FALSE(IsIn<tintfold::GameDrawingState>()) << "tracing did not end";
  }

  void PaintEveryPart() {
    for (int guard = 0; guard < 40 && IsIn<tintfold::GamePaintingState>(); ++guard) {
      const auto painting = State<tintfold::GamePaintingState>();
      tintfold::LevelPart& part = painting->CurrentPart();
      launch_.Frames(45);  // the camera frames the part
      launch_.Tap("BtnColor1");
      PressBrush();
      const glm::vec3 tip = Brush().DrawPosition();
      const glm::vec2 grip = WorldOf(launch_.pointer.Position()) - glm::vec2(tip.x, tip.y);
      for (int points = 0; points < 2000 && !part.RequiredPoints.empty(); ++points) {
        const glm::vec2 target = part.RequiredPoints.front() + grip;
        const std::size_t left = part.RequiredPoints.size();
        launch_.pointer.Move(ScreenOf(target));
        launch_.RunUntil([&] { return part.RequiredPoints.size() < left; }, 120);
        ASSERT_LT(part.RequiredPoints.size(), left) << "the brush did not reach a point it lacks";
      }
      launch_.pointer.Up();
      launch_.Frames(2);
      ASSERT_TRUE(launch_.RunUntil(
          [&] { return launch_.InScene<tintfold::GameManager>()->IsAskingForCompletePainting(); }, 120));
      launch_.Tap("BtnComplete");
      launch_.Frames(2);
    }
    ASSERT_FALSE(IsIn<tintfold::GamePaintingState>()) << "painting did not end";
  }

 private:
  tintfold::Brush& Brush() { return *launch_.InScene<tintfold::Brush>(); }
  static glm::vec2 WorldOf(const glm::vec2& screen) {
    const glm::vec3 world = platform::Camera::Main()->ScreenToWorldPoint({screen.x, screen.y, 0.0F});
    return {world.x, world.y};
  }
  static glm::vec2 ScreenOf(const glm::vec2& world) {
    const glm::vec3 screen = platform::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0.0F});
    return {screen.x, screen.y};
  }
  // Presses on the brush once the camera has settled.
  void PressBrush() {
    launch_.Frames(45);
    launch_.pointer.Down(ScreenOf(glm::vec2(Brush().GetTransform().Position())));
    launch_.Frame();
  }

  Launch& launch_;
};

TEST_F(HubFlowsTest, TheHubsColoringButtonLeadsToTheColoringLevelsAndTheirEndBackToTheHub) {
  int coins = 0;
  {
    Launch launch(dir.Path());
    std::shared_ptr<pellucor::HomeScreenPresenter> home = launch.BootToHub();
    ASSERT_TRUE(home) << ConsoleText();
    auto coloringLevels = launch.App<tintfold::MirravelLevelDataController>();
    ASSERT_EQ(coloringLevels->CurrentLevel(), 1);
    coins = launch.App<halvane::HalvaneInventoryDataController>()->GetCurrencyValue();
    ASSERT_TRUE(home->View()->MirravelFeature()->GetGameObject().ActiveInHierarchy()) << "unlocked on this level";

    launch.Tap("MirravelFeature");
    ColoringPlayer player(launch);
    ASSERT_TRUE(launch.RunUntil([&] { return player.IsWaitingForTheFirstTap(); }, 600))
        << "the coloring page waits for the first tap\n"
        << ConsoleText();
    EXPECT_FALSE(launch.engine.scenes.GetSceneByName("1.MainScene"));
    launch.Tap("BtnTapToStart");
    ASSERT_TRUE(player.IsIn<tintfold::GameDrawingState>());
    player.PlayLevel();
    ASSERT_TRUE(player.LevelCompleteOpens()) << ConsoleText();
    // Next passes the level, stored at once, and the next one starts
    // tracing without a tap.
    launch.Tap("BtnNextLevel");
    ASSERT_TRUE(launch.RunUntil([&] { return player.IsIn<tintfold::GameDrawingState>(); }, 600)) << ConsoleText();
    EXPECT_EQ(coloringLevels->CurrentLevel(), 2);
    player.PlayLevel();
    ASSERT_TRUE(player.LevelCompleteOpens()) << ConsoleText();

    // Home leaves the coloring scene for the hub, keeping the level just
    // finished.
    launch.Tap("BtnReplayLevel");
    home = launch.WaitForHub();
    ASSERT_TRUE(home) << "back on the hub, taking touches\n" << ConsoleText();
    EXPECT_FALSE(launch.engine.scenes.GetSceneByName(std::string(tintfold::kMirravelSceneName)));
    EXPECT_EQ(launch.App<halvane::HalvaneLevelDataController>()->CurrentLevel(), kHubLevel);
    EXPECT_EQ(launch.App<halvane::HalvaneInventoryDataController>()->GetCurrencyValue(), coins);
    EXPECT_EQ(coloringLevels->CurrentLevel(), 3) << "the level finished before Home is passed";
    EXPECT_TRUE(home->View()->MirravelFeature()->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(UnhandledErrors(), "");

    // In again: the page is on the level the player is at.
    launch.Tap("MirravelFeature");
    ASSERT_TRUE(launch.RunUntil([&] { return player.IsWaitingForTheFirstTap(); }, 600)) << ConsoleText();
    EXPECT_EQ(launch.InScene<tintfold::GameManager>()->CurrentLevel()->GetGameObject().Name().find("level_03"), 0U);
  }
  // The progress outlives the run.
  Launch again(dir.Path());
  // (The daily reward skipped on the first run may open over the hub.)
  ASSERT_TRUE(again.BootToMainScene()) << ConsoleText();
  EXPECT_EQ(again.App<tintfold::MirravelLevelDataController>()->CurrentLevel(), 3);
  EXPECT_EQ(again.App<halvane::HalvaneLevelDataController>()->CurrentLevel(), kHubLevel);
  EXPECT_EQ(again.App<halvane::HalvaneInventoryDataController>()->GetCurrencyValue(), coins);
}

// [SECTION] The daily reward and the home screen's queue

// The popup of type T on top once it has opened and its intro has ended.
template <class T>
std::shared_ptr<T> WaitForPopup(Launch& launch, int frames) {
  std::shared_ptr<T> popup;
  const auto opened = [&] {
    popup = launch.Top<T>();
    const platform::EventSystem* events = platform::EventSystem::Current();
    return popup && popup->ScreenStatus() == corbelin::ScreenStatus::Opened && events && events->IsActiveAndEnabled();
  };
  return launch.RunUntil(opened, frames) ? popup : nullptr;
}
std::shared_ptr<halvane::HalvaneDailyRewardPopupPresenter> WaitForDailyPopup(Launch& launch, int frames) {
  return WaitForPopup<halvane::HalvaneDailyRewardPopupPresenter>(launch, frames);
}

// A coloring scene that cannot be loaded: the player is back on the hub,
// which takes touches, with a notice saying so, and can go on playing.
TEST_F(HubFlowsTest, AColoringSceneThatFailsToLoadLeavesThePlayerOnTheHubWithANotice) {
  Launch launch(dir.Path());
  std::shared_ptr<pellucor::HomeScreenPresenter> home = launch.BootToHub();
  ASSERT_TRUE(home) << ConsoleText();
  launch.engine.assets.FailKey(std::string(tintfold::kMirravelSceneName), "the scene is broken");
  launch.Tap("MirravelFeature");
  std::shared_ptr<pellucor::NotificationPopupPresenter> notice;
  ASSERT_TRUE(launch.RunUntil(
      [&] {
        notice = launch.Top<pellucor::NotificationPopupPresenter>();
        return notice && notice->ScreenStatus() == corbelin::ScreenStatus::Opened;
      },
      1200))
      << ConsoleText();
  EXPECT_EQ(notice->View()->txtTitle->GetText(), "Oops!");
  EXPECT_TRUE(launch.engine.scenes.GetSceneByName("1.MainScene"));
  EXPECT_EQ(corbelin::CurrentScene::Name, "1.MainScene");
  EXPECT_EQ(launch.App<pellucor::TransitionManager>()->CurrentTransition(), nullptr) << "no curtain left up";

  notice->View()->btnOk->OnPointerClick({});
  home = launch.WaitForHub();
  ASSERT_TRUE(home) << "the hub again, taking touches\n" << ConsoleText();
  EXPECT_EQ(launch.App<halvane::HalvaneLevelDataController>()->CurrentLevel(), kHubLevel);
  ASSERT_TRUE(home->View()->MirravelFeature()->GetGameObject().ActiveInHierarchy());

  // Once the scene loads again, the same button takes the player there, and
  // the way back (the level-complete screen's Home) leads to the hub.
  launch.engine.assets.ClearFailure(std::string(tintfold::kMirravelSceneName));
  launch.Tap("MirravelFeature");
  ColoringPlayer player(launch);
  ASSERT_TRUE(launch.RunUntil([&] { return player.IsWaitingForTheFirstTap(); }, 600)) << ConsoleText();
  EXPECT_FALSE(launch.engine.scenes.GetSceneByName("1.MainScene"));
  launch.App<pellucor::TranslateSceneProvider>()->LoadMainScene().Forget();
  ASSERT_TRUE(launch.WaitForHub()) << ConsoleText();
}

TEST_F(HubFlowsTest, ADayLaterTheHubOpensTheDailyRewardAfterThePopupsQueuedOnItBefore) {
  const platform::SystemTime firstStart = platform::ManualClock().UtcNow();
  int coins = 0;
  {
    Launch first(dir.Path(), firstStart);
    ASSERT_TRUE(first.BootToHub()) << ConsoleText();
    EXPECT_FALSE(WaitForDailyPopup(first, 120)) << "not on the very first run";
    coins = first.App<halvane::HalvaneInventoryDataController>()->GetCurrencyValue();
    first.Save();
  }
  int paid = 0;
  {
    Launch second(dir.Path(), firstStart + std::chrono::hours(25));
    ASSERT_TRUE(second.BootToMainScene()) << ConsoleText();
    // Another popup for the home screen, queued before it opens, comes first.
    second.App<corbelin::GameQueueActionContext>()
        ->AddScreenToQueueAction<pellucor::PiggyBankPopupPresenter, pellucor::HomeScreenView>("piggy");
    auto piggy = WaitForPopup<pellucor::PiggyBankPopupPresenter>(second, 1200);
    ASSERT_TRUE(piggy) << ConsoleText();
    second.Frames(60);
    EXPECT_FALSE(second.Top<halvane::HalvaneDailyRewardPopupPresenter>()) << "one popup at a time";
    second.Tap(piggy->View()->closeButton->GetGameObject());

    std::shared_ptr<halvane::HalvaneDailyRewardPopupPresenter> daily = WaitForDailyPopup(second, 1200);
    ASSERT_TRUE(daily) << "the hub queues the daily reward on a new day, opened once the popup before it has closed\n"
                       << ConsoleText();
    auto calendar = second.App<halvane::HalvaneDailyRewardController>();
    EXPECT_EQ(calendar->GetDateRewardStatus(1), halvane::RewardStatus::Unlocked) << "skipped on the first run";
    EXPECT_EQ(calendar->GetDateRewardStatus(2), halvane::RewardStatus::Unlocked);
    EXPECT_EQ(calendar->GetDateRewardStatus(3), halvane::RewardStatus::Locked);
    second.Tap(daily->View()->btnClaim->GetGameObject());
    const auto days = second.App<halvane::HalvaneDailyRewardBlueprint>();
    paid = days->GetDataById(1).Reward.begin()->second.RewardValue +
           days->GetDataById(2).Reward.begin()->second.RewardValue;
    EXPECT_EQ(second.App<halvane::HalvaneInventoryDataController>()->GetCurrencyValue(), coins + paid);
    EXPECT_EQ(calendar->GetDateRewardStatus(2), halvane::RewardStatus::Claimed);
    EXPECT_TRUE(second.WaitForHub()) << "the popup closes by itself after the claim\n" << ConsoleText();
    EXPECT_EQ(UnhandledErrors(), "");
    second.Save();
  }
  Launch third(dir.Path(), firstStart + std::chrono::hours(26));
  ASSERT_TRUE(third.BootToHub()) << ConsoleText();
  EXPECT_EQ(third.App<halvane::HalvaneInventoryDataController>()->GetCurrencyValue(), coins + paid);
  EXPECT_FALSE(WaitForDailyPopup(third, 120)) << "claimed today already";
}

// [SECTION] Every screen and popup offers a way on

// The buttons a player can tap now, as the terminal lists them: reachable
// by a tap at their middle and interactable.
std::vector<frontend::ReportButton> WaysOn(Launch& launch) {
  std::vector<frontend::ReportButton> ways;
  for (const frontend::ReportButton& button : frontend::BuildScreenReport(launch.engine.scenes, nullptr).buttons) {
    if (button.interactable) ways.push_back(button);
  }
  return ways;
}
std::string ScreenText(Launch& launch) { return frontend::BuildScreenReport(launch.engine.scenes, nullptr).Format(); }
// Taps the first way on whose label is `label`.
void TapWayOn(Launch& launch, const std::string& label) {
  for (const frontend::ReportButton& button : WaysOn(launch)) {
    if (button.label != label) continue;
    launch.pointer.Down(button.tapPoint);
    launch.Frame();
    launch.pointer.Up(button.tapPoint);
    launch.Frame();
    return;
  }
  FAIL() << "no button " << label << " to tap\n" << ScreenText(launch);
}
// Frames until the popup of type T is on top and its intro has ended.
template <class T>
bool ShowsSettled(Launch& launch) {
  return launch.RunUntil(
      [&] {
        const auto top = launch.Top<T>();
        const platform::EventSystem* events = platform::EventSystem::Current();
        return top && top->ScreenStatus() == corbelin::ScreenStatus::Opened && events && events->IsActiveAndEnabled() &&
               !WaysOn(launch).empty();
      },
      600);
}

// Regression: after a yes-or-no popup the hub of level 9 offered no button
// at all (the closed popup, parked under the hidden root, still caught
// every tap), nor did the skin gift box's suggestion screen. From that
// feeding level on, each screen and popup the player meets offers a way on.
TEST_F(HubFlowsTest, EveryScreenAndPopupFromAYesOrNoLevelToTheHubsPopupsOffersAWayOn) {
  {
    platform::PreferenceStore store(dir.Path());
    store.SetString("LD-HalvaneUserLevelData", R"({"CurrentLevel":8})");
    store.SetString("LD-CatLocalData",
                    R"({"CharacterIdToCatData":{"Tom":{"Id":"Tom","FamilyData":null,)"
                    R"("CatStat":{"Months":9,"Skin":"","HellPoint":0,"HeavenPoint":0},"CatState":0}}})");
    store.Save();
  }
  Launch launch(dir.Path());
  ASSERT_TRUE(launch.BootToMainScene()) << ConsoleText();
  ASSERT_TRUE(launch.RunUntil([&] { return pellucor::BowItemController::Instance() != nullptr &&
                                           launch.Top<pellucor::FeedTheCatScreenPresenter>() != nullptr; },
                              1200));
  launch.Frames(60);
  EXPECT_FALSE(WaysOn(launch).empty()) << ScreenText(launch);
  for (int i = 0; i <= 100; ++i) pellucor::BowItemController::Instance()->OnTrigger();

  ASSERT_TRUE(ShowsSettled<pellucor::YesOrNoQuestionPopupPresenter>(launch)) << ScreenText(launch);
  for (int question = 0; question < 3; ++question) {
    ASSERT_TRUE(launch.RunUntil([&] { return !WaysOn(launch).empty(); }, 600)) << ScreenText(launch);
    ASSERT_NO_FATAL_FAILURE(TapWayOn(launch, "Yes"));
    launch.Frames(30);
  }
  ASSERT_TRUE(ShowsSettled<pellucor::QuestionResultBlurPopupPresenter>(launch)) << ScreenText(launch);
  ASSERT_NO_FATAL_FAILURE(TapWayOn(launch, "X"));

  ASSERT_TRUE(ShowsSettled<pellucor::NewModeUnlockPopupPresenter>(launch)) << ScreenText(launch);
  ASSERT_NO_FATAL_FAILURE(TapWayOn(launch, "Next"));
  std::shared_ptr<pellucor::HomeScreenPresenter> home = launch.WaitForHub();
  ASSERT_TRUE(home) << ScreenText(launch);
  launch.Frames(30);
  std::vector<std::string> labels;
  for (const frontend::ReportButton& button : WaysOn(launch)) labels.push_back(button.label);
  EXPECT_THAT(labels, ::testing::IsSupersetOf({"Settings", "Play"})) << ScreenText(launch);

  // Each popup the hub's buttons open offers a way on, and closing it
  // gives the hub its buttons back.
  struct HubPopup {
    const char* button;
    std::function<bool()> shown;
  };
  const std::vector<HubPopup> popups{
      {"Settings", [&] { return ShowsSettled<pellucor::SettingPopupPresenter>(launch); }},
      {"Piggy bank", [&] { return ShowsSettled<pellucor::PiggyBankPopupPresenter>(launch); }},
  };
  for (const HubPopup& popup : popups) {
    SCOPED_TRACE(popup.button);
    ASSERT_NO_FATAL_FAILURE(TapWayOn(launch, popup.button));
    ASSERT_TRUE(popup.shown()) << ScreenText(launch);
    ASSERT_NO_FATAL_FAILURE(TapWayOn(launch, "X"));
    EXPECT_TRUE(launch.WaitForHub()) << ScreenText(launch);
    launch.Frames(30);
    EXPECT_THAT(WaysOn(launch), ::testing::Not(::testing::IsEmpty())) << ScreenText(launch);
  }

  // The cat turned one: the skin gift box stands in the room, and its
  // suggestion screen offers a way on too.
  std::string error;
  const std::optional<glm::vec2> box = frontend::ScreenPointOf(launch.engine.scenes, "SkinGiftBox", error);
  ASSERT_TRUE(box) << error;
  launch.pointer.Down(*box);
  launch.Frame();
  launch.pointer.Up(*box);
  launch.Frame();
  ASSERT_TRUE(ShowsSettled<pellucor::SkinSuggestionScreenPresenter>(launch)) << ScreenText(launch);
  EXPECT_EQ(UnhandledErrors(), "");
}

}  // namespace
