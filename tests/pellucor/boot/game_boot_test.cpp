/*
 * Starts the whole game without a display and checks it from outside: what the containers hold
 * once the main scene is up, what a scene change rebuilds, what a later start reads back, and
 * which ad and analytics calls go out. Launch owns the clock, the engine and the game, and
 * simulated time moves only when a test runs frames, so the tests step frames until a condition
 * holds or a limit is reached. A restart is one Launch destroyed and another built over the same
 * folder, which is why the earlier launch sits in its own block.
 */
#include "pellucor/boot/game_boot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "corbelin/screenflow/common_screen/view_template_builder.h"
#include "corbelin/screenflow/current_scene.h"
#include "corbelin/screenflow/mvp/base_screen_presenter.h"
#include "corbelin/screenflow/screen_helper.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
#include "corbelin_services/ads/applovin/applovin_ads_wrapper.h"
#include "corbelin_services/ads/no_ad_services.h"
#include "corbelin_services/analytics/analytic_services.h"
#include "corbelin_services/analytics/no_analytic_services.h"
#include "halvane/configs/game_events/game_features_setting.h"
#include "halvane/daily_reward/halvane_daily_reward_controller.h"
#include "halvane/daily_reward/halvane_daily_reward_popup_presenter.h"
#include "halvane/models/controllers/halvane_ads_controller.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/scenes/loading/loading_scene.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "pellucor/main/gameplay/home_decoration/upgrade_home_decoration_screen_presenter.h"
#include "pellucor/main/gameplay/skin_shop/skin_shop_screen_presenter.h"
#include "pellucor/main/ui/screens/food_shop/ftc_shop_screen_presenter.h"
#include "pellucor/blueprints/daily_reward_custom_view_data_blueprint.h"
#include "pellucor/main/systems/level/counter_system.h"
#include "pellucor/main/systems/level/level_data_handler.h"
#include "pellucor/main/systems/remote_config/pellucor_remote_config.h"
#include "pellucor/models/user_data/stackable_item_data_controller.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "pellucor/signals/main_scene_signals.h"
#include "pellucor/signals/update_stackable_item_signal.h"
#include "platform/core/application.h"
#include "platform/core/log_console.h"
#include "platform/di/di_container.h"
#include "platform/loop/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/storage/temp_dir.h"
#include "platform/ui/event_system.h"
#include <fstream>

#include <nlohmann/json.hpp>

namespace pellucor {
namespace {

// At this step 60 frames are one simulated second, so the 600-frame limits used below stand for
// ten seconds.
constexpr double kFrame = 1.0 / 60;
// The tables are read on worker threads in real time, so the boot is given
// real time, a millisecond per simulated frame.
constexpr auto kMaxBootTime = std::chrono::seconds(60);

// The console so far, for failure messages.
std::string ConsoleText() {
  std::string text;
  for (const platform::LogEntry& entry : platform::LogConsole::Instance().Entries()) text += entry.text + "\n";
  return text;
}

// One start of the game on a headless engine with simulated time, over a
// data folder that outlives it (a second start stands for the next launch).
class Launch {
 public:
  // Each launch opens its own preference store on the folder, so what a later launch reads back
  // has been through the folder and not through a shared store object.
  explicit Launch(const std::filesystem::path& folder, GameBootOptions options = GameBootOptions{true})
      : game(engine, std::make_shared<platform::PreferenceStore>(folder), options) {
    engine.loop.SetFixedDeltaTime(0);
  }
  // The scene name is static and would otherwise carry over into the next launch in the same
  // process.
  ~Launch() { corbelin::CurrentScene::Name.clear(); }

  // Moves the clock and the loop by the same amount, so code that reads the time and code that
  // counts frame time agree.
  void Frame() {
    clock->Advance(std::chrono::duration<double>(kFrame));
    engine.loop.StepFrames(1, kFrame);
  }
  // Starts and runs frames until the main scene has had its first frame.
  bool BootToMainScene() {
    game.Start();
    return RunUntilMainScene();
  }
  bool RunUntilMainScene() {
    // The deadline uses the real clock, not the simulated one, since the work being waited for
    // happens on real threads. A boot that never finishes returns false here instead of hanging
    // the test run.
    const auto deadline = std::chrono::steady_clock::now() + kMaxBootTime;
    while (std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frame();
      if (engine.scenes.GetSceneByName("1.MainScene")) {
        // The scene is found at the end of the frame that loaded it; one more frame lets its
        // objects run before the test looks at them.
        Frame();
        return true;
      }
    }
    return false;
  }
  // The container of the scene currently loaded (its context holder's).
  platform::DiContainer* SceneContainer() const {
    // Null while the loaded scene has no holder, or its holder has no context yet. The container
    // belongs to the scene, so ask again after a scene change instead of keeping the pointer.
    auto* holder = engine.scenes.FindFirstObjectOfType<halvane::SceneContextHolder>();
    return holder && holder->Context() ? &holder->Context()->Container() : nullptr;
  }
  template <class T>
  std::shared_ptr<T> App() {
    // Resolves from the app-wide container, which lives as long as the launch. Bindings of the
    // main scene are reached through SceneContainer instead.
    return game.Container().Resolve<T>();
  }

  // The order of these three members matters: the engine is built from the clock and the game from
  // the engine, and they are destroyed in reverse, so the game goes first.
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock, "Boot"};
  GameBoot game;
};

class GameBootTest : public ::testing::Test {
 protected:
  GameBootTest() {
    // The application and the log console are shared by the whole process. Without the reset, a
    // pause reported or an error logged by one test would show up in the next.
    platform::Application::Instance().ResetForTests();
    platform::LogConsole::Instance().Clear();
  }
  // New for each test, since gtest builds a fresh fixture, and shared by the launches within one
  // test. It is destroyed after them, because they are locals of the test body.
  platform::TempDir dir;
};

TEST_F(GameBootTest, BootsThroughTheLoadingSceneToTheMainSceneWithTheShippedData) {
  Launch launch(dir.Path());
  ASSERT_TRUE(launch.BootToMainScene()) << ConsoleText();

  // The colour cells were read through the game's converter, not refused.
  const auto& day1 = launch.App<DailyRewardCustomViewDataBlueprint>()->GetDataById(1);
  EXPECT_FLOAT_EQ(day1.BgColor.r, 1.0F);
  // 0x66 is 102, and 102 / 255 is 0.4, the alpha expected after conversion.
  EXPECT_NEAR(day1.MaskColor.a, 0x66 / 255.0F, 1e-6);
  // The UI event system came from its template and outlives the scene loads.
  auto events = launch.App<platform::EventSystem>();
  ASSERT_TRUE(events);
  EXPECT_EQ(platform::EventSystem::Current(), events.get());

  platform::DiContainer* scene = launch.SceneContainer();
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->Resolve<LevelDataHandler>());
  EXPECT_TRUE(scene->Resolve<PellucorRemoteConfig>());
  // The stackable items exist as soon as the scene is installed.
  const auto& items = launch.App<StackableItemDataController>()->Record()->IdToStackableItem;
  ASSERT_TRUE(items.contains("food_fish"));
  // The data folder is new, so this is the amount the item starts with.
  EXPECT_EQ(items.at("food_fish")->Amount, 5);

  // The scene's signals live on the scene's bus only.
  auto sceneBus = scene->Resolve<platform::SignalBus>();
  auto projectBus = launch.App<platform::SignalBus>();
  EXPECT_NE(sceneBus, projectBus);
  // The same signal is accepted on the scene's bus and refused on the app-wide one further down,
  // which shows that it is declared for the scene alone.
  EXPECT_TRUE(sceneBus->TryFire(ChangeGameStateSignal{typeid(int)}));
  EXPECT_TRUE(sceneBus->TryFire(ShowSkinSignal{"skin_01"}));
  EXPECT_FALSE(projectBus->TryFire(ChangeGameStateSignal{typeid(int)}));
  // ... while app-wide signals still reach app-wide subscribers through it.
  int heard = 0;
  auto subscription = projectBus->Subscribe<UpdateStackableItemSignal>([&] { ++heard; });
  sceneBus->Fire(UpdateStackableItemSignal{});
  // Exactly one: the signal fired on the scene's bus must reach the app-wide subscriber, and must
  // not arrive twice.
  EXPECT_EQ(heard, 1);
}

TEST_F(GameBootTest, EnteringTheMainSceneAgainRebuildsItsBindingsAndKeepsTheAppWideOnes) {
  Launch launch(dir.Path());
  ASSERT_TRUE(launch.BootToMainScene()) << ConsoleText();
  platform::DiContainer* first = launch.SceneContainer();
  ASSERT_NE(first, nullptr);
  // Held weakly so that the test does not keep the scene's objects alive; with a shared pointer
  // the expiry checks below could never pass.
  std::weak_ptr<LevelDataHandler> firstLevels = first->Resolve<LevelDataHandler>();
  std::weak_ptr<PellucorRemoteConfig> firstRemote = first->Resolve<PellucorRemoteConfig>();
  // These are held strongly on purpose. While the test owns the object, no new one can take its
  // address, so equal pointers later mean the same object.
  auto stackables = launch.App<StackableItemDataController>();
  auto cats = launch.App<UserLocalDataController>();
  auto locale = launch.App<LocalizationSystem>();
  auto counter = launch.App<CounterSystem>();
  // Raises the starting 5 to 7, a value that would be lost if the items were built again on the
  // second visit.
  stackables->ChangeStackableItem("food_fish", 2);

  // Away to another scene (as the coloring scene does) and back.
  launch.engine.scenes.RegisterSceneBuilder("Elsewhere", [](platform::Scene&) {});
  launch.engine.scenes.LoadScene("Elsewhere");
  launch.Frame();
  // Leaving the scene must release its bindings; anything app-wide that still held a shared
  // pointer to them would fail here.
  EXPECT_TRUE(firstLevels.expired());
  EXPECT_TRUE(firstRemote.expired());
  launch.engine.scenes.LoadScene("1.MainScene");
  launch.Frame();

  platform::DiContainer* second = launch.SceneContainer();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->Resolve<LevelDataHandler>());
  EXPECT_TRUE(second->Resolve<PellucorRemoteConfig>());
  EXPECT_EQ(launch.App<StackableItemDataController>(), stackables);
  EXPECT_EQ(launch.App<UserLocalDataController>(), cats);
  EXPECT_EQ(launch.App<LocalizationSystem>(), locale);
  EXPECT_EQ(launch.App<CounterSystem>(), counter);
  // The items were built once: the second visit kept the changed amount.
  EXPECT_EQ(stackables->Record()->IdToStackableItem.at("food_fish")->Amount, 7);
  EXPECT_TRUE(second->Resolve<platform::SignalBus>()->TryFire(ChangeGameStateSignal{typeid(int)}));
}

TEST_F(GameBootTest, ASecondStartReadsTheStoredDataBack) {
  {
    Launch launch(dir.Path());
    ASSERT_TRUE(launch.BootToMainScene()) << ConsoleText();
    // The item starts at 3, so adding 4 gives the 7 expected after the restart.
    launch.App<StackableItemDataController>()->ChangeStackableItem("food_milk", 4);
    auto saving = launch.App<corbelin::IHandleUserDataServices>()->SaveAll();
    // No frames are run in between, so the save has to be complete when the call returns. The
    // launch is destroyed right after this.
    ASSERT_TRUE(saving.IsDone());
  }
  Launch again(dir.Path());
  ASSERT_TRUE(again.BootToMainScene()) << ConsoleText();
  EXPECT_EQ(again.App<StackableItemDataController>()->Record()->IdToStackableItem.at("food_milk")->Amount, 7);
}

TEST_F(GameBootTest, AFoodASkinAndADecorationBoughtInTheShopsAreStillOwnedAfterARestart) {
  {
    Launch launch(dir.Path());
    ASSERT_TRUE(launch.BootToMainScene()) << ConsoleText();
    auto inventory = launch.App<halvane::HalvaneInventoryDataController>();
    auto screens = launch.App<ScreenProvider>();
    inventory->UpdateCurrency(1000, "Coin");
    // Runs up to 600 frames and stops as soon as the condition holds. The last call decides the
    // result, so a condition met by the final frame still counts.
    const auto until = [&launch](const std::function<bool()>& done) {
      for (int i = 0; i < 600 && !done(); ++i) launch.Frame();
      return done();
    };

    platform::Task<std::shared_ptr<FtcShopScreenPresenter>> foodShop = screens->ShowScreen<FtcShopScreenPresenter>();
    ASSERT_TRUE(until([&] { return foodShop.IsDone(); }));
    auto milk = launch.App<StackableItemDataController>()->GetOrAddItemDataById("food_milk");
    // Calls the presenter's buy handler directly instead of clicking a button. The purchase takes
    // the milk from its starting 3 to 4.
    foodShop.Result()->OnBuyItem(ShopItemModel(milk, {}, {}));
    ASSERT_TRUE(until([&] { return milk->Amount == 4; }));

    platform::Task<std::shared_ptr<SkinShopScreenPresenter>> skinShop = screens->ShowScreen<SkinShopScreenPresenter>();
    ASSERT_TRUE(until([&] { return skinShop.IsDone(); }));
    // If no model has this id, nothing is bought and the wait below fails the test.
    for (const ShopBuyButtonModel& skin : skinShop.Result()->Models()) {
      if (skin.ItemData->Id == "skin_tabby") skinShop.Result()->OnClickBuy(skin);
    }
    // Waits for the selection and not just for ownership: a bought skin also becomes the one in
    // use.
    ASSERT_TRUE(until([&] { return inventory->GetCurrentItemSelected("Cat Skin") == "skin_tabby"; }));

    platform::Task<std::shared_ptr<UpgradeHomeDecorationScreenPresenter>> decoration =
        screens->ShowScreen<UpgradeHomeDecorationScreenPresenter>();
    ASSERT_TRUE(until([&] { return decoration.IsDone(); }));
    const UpgradeDecorationItemModel bed = decoration.Result()->GetMinLevelItem("Cat Bed");
    // Fixes which item the ladder offers first, since the later checks name it by id.
    ASSERT_EQ(bed.ItemData->Id, "bed_cushion");
    decoration.Result()->OnBuyItem(bed);
    ASSERT_TRUE(until([&] { return inventory->GetCurrentItemSelected("Cat Bed") == "bed_cushion"; }));

    // The game saves everything when it goes to the background.
    platform::Application::Instance().ReportPause(true);
    launch.Frame();
  }
  Launch again(dir.Path());
  ASSERT_TRUE(again.BootToMainScene()) << ConsoleText();
  auto inventory = again.App<halvane::HalvaneInventoryDataController>();
  EXPECT_EQ(again.App<StackableItemDataController>()->GetOrAddItemDataById("food_milk")->Amount, 4);
  EXPECT_EQ(inventory->GetCurrentItemSelected("Cat Skin"), "skin_tabby");
  EXPECT_EQ(inventory->GetItemData("skin_tabby")->CurrentStatus, halvane::Status::Owned);
  EXPECT_EQ(inventory->GetCurrentItemSelected("Cat Bed"), "bed_cushion");
  EXPECT_EQ(inventory->GetItemData("bed_cushion")->CurrentStatus, halvane::Status::Owned);
  // The food costs 10, the skin 200 and the bed 150, so 640 of the granted 1000 remain. The exact
  // sum also shows that each price was taken once.
  EXPECT_EQ(inventory->GetCurrencyValue("Coin"), 1000 - 10 - 200 - 150);
}

TEST_F(GameBootTest, TheShippedConfigurationRunsWithoutThirdPartyServices) {
  // The game is built but not started: the bindings already exist after construction, so no frames
  // are needed.
  Launch launch(dir.Path());
  // The callers see only the interface, so the cast is what tells which implementation was bound.
  EXPECT_NE(dynamic_cast<corbelin::NoAdServices*>(launch.App<corbelin::IAdServices>().get()), nullptr);
  EXPECT_NE(dynamic_cast<corbelin::NoAnalyticServices*>(launch.App<corbelin::IAnalyticServices>().get()), nullptr);
  EXPECT_FALSE(launch.game.Container().HasBinding<platform::sdk::MediationSdk>());
}

TEST_F(GameBootTest, WithServingSdksTheBannerIsAskedForAtLoadingAndTheSessionEventsAreRecorded) {
  {
    // The second option switches the serving SDKs on; the launches above leave it at its default.
    Launch launch(dir.Path(), GameBootOptions{true, true});
    auto mediation = launch.App<platform::sdk::MediationSdk>();
    auto ads = std::dynamic_pointer_cast<corbelin::AppLovinAdsWrapper>(launch.App<corbelin::IAdServices>());
    ASSERT_NE(ads, nullptr);
    launch.game.Start();
    // The configured strategy asks for the banner as loading starts.
    bool bannerBeforeMain = false;
    // Steps the boot by hand instead of using BootToMainScene, because the banner call has to be
    // observed while loading is still under way.
    for (int frame = 0; frame < 600 && !launch.engine.scenes.GetSceneByName("1.MainScene"); ++frame) {
      launch.Frame();
      // The scene is checked again after the frame, because that same frame may have loaded it. A
      // banner first seen then would not prove that it was asked for during loading.
      if (mediation->Calls().Count("ShowBanner(sim-max-banner)") > 0 &&
          !launch.engine.scenes.GetSceneByName("1.MainScene")) {
        bannerBeforeMain = true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Finishes the boot under the real-time limit in case the 600 frames above ran out first, and
    // adds the main scene's first frame.
    ASSERT_TRUE(launch.RunUntilMainScene()) << ConsoleText();
    EXPECT_TRUE(bannerBeforeMain);
    EXPECT_EQ(mediation->Calls().Count("CreateBanner(sim-max-banner, BottomCenter)"), 1);
    // Two simulated seconds for the ad SDK to finish initialising and load a rewarded ad.
    for (int i = 0; i < 120; ++i) launch.Frame();
    EXPECT_TRUE(ads->IsAdsInitialized());
    EXPECT_TRUE(ads->IsRewardedAdReady(""));
    auto analytics = launch.App<platform::sdk::AnalyticsSdk>();
    const std::vector<std::string> names = analytics->EventNames();
    ASSERT_GE(names.size(), 2U);
    EXPECT_EQ(names[0], "game_launched");
    EXPECT_EQ(names[1], "session_started");
    EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty()) << ConsoleText();
  }
  // The record in the data folder, in order, for both back ends.
  std::ifstream in(dir.Path() / corbelin::NoAnalyticServices::kEventLogFileName);
  // Read only after the block above has closed and its launch is gone.
  std::vector<std::string> events;
  for (std::string line; std::getline(in, line);) {
    // Each line of the log is a JSON object of its own. Those without an event field are skipped,
    // and the rest become "backend:event" so that one list keeps the order across both back ends.
    const auto json = nlohmann::json::parse(line);
    if (json.contains("event")) events.push_back(json["backend"].get<std::string>() + ":" + json["event"].get<std::string>());
  }
  // Has to stop the test: with fewer than four events, the range built below would run past the
  // end.
  ASSERT_GE(events.size(), 4U);
  EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 4),
            (std::vector<std::string>{"analytics:game_launched", "attribution:game_launched",
                                      "analytics:session_started", "attribution:session_started"}));
}

TEST_F(GameBootTest, ALevelEndAsksTheAdPolicyForItsInterstitialAndTheDataFolderRecordsTheMappedEvents) {
  {
    Launch launch(dir.Path(), GameBootOptions{true, true});
    ASSERT_TRUE(launch.BootToMainScene()) << ConsoleText();
    auto wrapper = launch.App<halvane::HalvaneAdServiceWrapper>();
    auto levels = launch.App<halvane::HalvaneLevelDataController>();
    // The simulated networks serve the default placement only.
    for (int i = 0; i < 600 && !wrapper->IsInterstitialAdReady(""); ++i) launch.Frame();
    ASSERT_TRUE(wrapper->IsInterstitialAdReady(""));

    // The level is played before it is passed, and the event order checked at the end depends on
    // that.
    levels->PlayCurrentLevel();
    levels->PassCurrentLevel(30);
    // Empty until the callback runs, which keeps "not closed yet" apart from "closed with false".
    // The loop below waits for a value to be present, whatever it is.
    std::optional<bool> finished;
    ASSERT_TRUE(wrapper->ShowInterstitialAd("", [&](bool shown) { finished = shown; }, true));
    for (int i = 0; i < 600 && !finished; ++i) launch.Frame();
    EXPECT_EQ(finished, std::optional<bool>(true)) << "the stand-in's interstitial closed";
    EXPECT_EQ(launch.App<halvane::HalvaneAdsController>()->WatchInterstitialAds(), 1);
  }
  std::ifstream in(dir.Path() / corbelin::NoAnalyticServices::kEventLogFileName);
  std::vector<std::string> events;
  for (std::string line; std::getline(in, line);) {
    const auto json = nlohmann::json::parse(line);
    if (json.contains("event")) events.push_back(json["backend"].get<std::string>() + ":" + json["event"].get<std::string>());
  }
  // Index of the first occurrence, or the size of the list when the event was never recorded.
  auto position = [&](const std::string& name) {
    return std::find(events.begin(), events.end(), name) - events.begin();
  };
  const std::vector<std::string> expected = {
      "analytics:level_start",         "analytics:play_level_1",        "analytics:level_complete",
      "analytics:checkpoint",          "attribution:af_level_achieved", "analytics:ads_inters_eligible",
      "attribution:af_inters_logicgame", "analytics:ad_inter_called",   "analytics:ad_inter_show",
      "analytics:interstitial_ad_closed"};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Presence is checked before order because a missing event has the largest index and would
    // pass as coming after its predecessor.
    ASSERT_LT(position(expected[i]), static_cast<std::ptrdiff_t>(events.size())) << expected[i] << " is recorded";
    if (i > 0) {
      // Only the relative order of first occurrences counts, so other events may lie between two
      // expected ones.
      EXPECT_LT(position(expected[i - 1]), position(expected[i])) << expected[i] << " comes in order";
    }
  }
  EXPECT_EQ(position("attribution:level_complete"), static_cast<std::ptrdiff_t>(events.size()))
      << "the attribution back end does not get the level completion";
}

// A screen the daily reward is set to open on, standing in for the hub.
class DailyStandInView : public platform::Cloneable<DailyStandInView, corbelin::BaseView> {};
class DailyStandInPresenter : public corbelin::BaseScreenPresenter<DailyStandInView> {
 public:
  // The name is also the asset key under which ShowDailyTrigger registers the view, so the two
  // must stay the same.
  static constexpr corbelin::ScreenInfo<DailyStandInPresenter> kScreenInfo{"DailyStandInView"};
  using Inject = platform::Inject<platform::SignalBus>;
  using BaseScreenPresenter::BaseScreenPresenter;
  // There is nothing to load, so binding is complete at once and does not delay the opening.
  platform::Task<> BindData() override { return platform::Task<>::Completed(); }
};

// Shows the stand-in screen in the main scene, with the daily reward set to
// open on it; the shown screen on top once it has opened.
std::shared_ptr<corbelin::IScreenPresenter> ShowDailyTrigger(Launch& launch) {
  // Registered once per engine, so the function can be called again on the same launch. Each new
  // launch has its own assets and needs the registration again.
  if (!launch.engine.assets.IsKnownKey("DailyStandInView")) {
    launch.engine.assets.RegisterObjectBuilder("DailyStandInView", []() -> platform::GameObject& {
      platform::GameObject& root = corbelin::view_template::ViewRoot("DailyStandInView", 0.1, false);
      root.AddComponent<DailyStandInView>();
      return root;
    });
  }
  auto settings = launch.App<halvane::GameFeaturesSetting>();
  settings->dailyRewardConfig.isCustomScreenTrigger = true;
  settings->dailyRewardConfig.screenTriggerIds = {corbelin::ScreenHelper::GetScreenId<DailyStandInView>()};
  platform::Task<std::shared_ptr<DailyStandInPresenter>> showing = launch.App<ScreenProvider>()->ShowScreen<DailyStandInPresenter>();
  for (int i = 0; i < 600 && !showing.IsDone(); ++i) launch.Frame();
  EXPECT_TRUE(showing.IsDone());
  // Null if the screen has not opened within 600 frames; the expectation above has then already
  // recorded the failure, and the callers assert on the result.
  return showing.IsDone() ? showing.Result() : nullptr;
}

// Returns the popup only once it is fully opened, not while it is still opening. Null after the
// given number of frames is a valid outcome, which the first start relies on.
std::shared_ptr<halvane::HalvaneDailyRewardPopupPresenter> OpenDailyPopup(Launch& launch, int frames) {
  auto screens = launch.App<corbelin::IScreenManager>();
  for (int i = 0; i < frames; ++i) {
    launch.Frame();
    auto popup = std::dynamic_pointer_cast<halvane::HalvaneDailyRewardPopupPresenter>(screens->CurrentActiveScreen().Value());
    if (popup && popup->ScreenStatus() == corbelin::ScreenStatus::Opened) return popup;
  }
  return nullptr;
}

TEST_F(GameBootTest, OnASecondStartADayLaterTheDailyRewardOpensAndItsClaimIsStored) {
  // Every new manual clock starts at the same time, so a separate one gives the moment the first
  // launch begins.
  const platform::SystemTime firstStart = platform::ManualClock().UtcNow();
  // Kept outside the blocks because the balance of the first launch and the amount paid in the
  // second are compared across launches.
  int coins = 0;
  int paid = 0;
  {
    Launch first(dir.Path());
    ASSERT_TRUE(first.BootToMainScene()) << ConsoleText();
    ASSERT_TRUE(ShowDailyTrigger(first));
    EXPECT_FALSE(OpenDailyPopup(first, 120)) << "not on the very first run";
    auto calendar = first.App<halvane::HalvaneDailyRewardController>();
    EXPECT_EQ(calendar->GetDateRewardStatus(1), halvane::RewardStatus::Unlocked) << "the calendar has started";
    coins = first.App<halvane::HalvaneInventoryDataController>()->GetCurrencyValue();
    ASSERT_TRUE(first.App<corbelin::IHandleUserDataServices>()->SaveAll().IsDone());
  }
  {
    Launch second(dir.Path());
    // Set before the boot, so that the calendar sees the new date from the start. 25 hours is one
    // full day with an hour to spare.
    second.clock->SetUtc(firstStart + std::chrono::hours(25));
    ASSERT_TRUE(second.BootToMainScene()) << ConsoleText();
    ASSERT_TRUE(ShowDailyTrigger(second));
    auto popup = OpenDailyPopup(second, 600);
    ASSERT_TRUE(popup) << "the next day the popup is queued on the screen and opens";
    auto calendar = second.App<halvane::HalvaneDailyRewardController>();
    EXPECT_EQ(calendar->GetDateRewardStatus(2), halvane::RewardStatus::Unlocked);
    // One simulated second passes between the popup opening and the click.
    for (int i = 0; i < 60; ++i) second.Frame();
    popup->View()->btnClaim->OnPointerClick({});
    const auto days = second.App<halvane::HalvaneDailyRewardBlueprint>();
    // One click pays for two days: day 1 was unlocked on the first start but not claimed, and day
    // 2 is unlocked now. Only the first reward of each day is added, so the sum is right as long
    // as that reward is the default currency.
    paid = days->GetDataById(1).Reward.begin()->second.RewardValue +
                     days->GetDataById(2).Reward.begin()->second.RewardValue;
    // Three simulated seconds for the claim to finish before the balance is compared.
    for (int i = 0; i < 180; ++i) second.Frame();
    EXPECT_EQ(second.App<halvane::HalvaneInventoryDataController>()->GetCurrencyValue(), coins + paid);
    ASSERT_TRUE(second.App<corbelin::IHandleUserDataServices>()->SaveAll().IsDone());
  }
  // This clock is not moved forward, so it starts earlier than the claim was made. The balance and
  // both claimed days must come from the stored data all the same.
  Launch third(dir.Path());
  ASSERT_TRUE(third.BootToMainScene()) << ConsoleText();
  EXPECT_EQ(third.App<halvane::HalvaneInventoryDataController>()->GetCurrencyValue(), coins + paid);
  auto calendar = third.App<halvane::HalvaneDailyRewardController>();
  EXPECT_EQ(calendar->GetDateRewardStatus(1), halvane::RewardStatus::Claimed);
  EXPECT_EQ(calendar->GetDateRewardStatus(2), halvane::RewardStatus::Claimed);
}

}  // namespace
}  // namespace pellucor
