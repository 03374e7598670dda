/*
 * Runs the real loading scene in a stepped engine with a hand-advanced clock and checks when and
 * how it moves on to the next scene. Banner requests, the start and finish signals and the build
 * of the next scene all land in one journal, so tests read the order of events from positions in
 * it. Tests script the ads, the blueprint load or the preload, enter the scene, pass time frame by
 * frame, and then look at the presenter, the bar, the popup or the log. A blueprint failure has to
 * be set after the fake has been resolved but before the scene is entered.
 */
#include "halvane/scenes/loading/halvane_loading_screen_presenter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "corbelin/asset_library/game_assets.h"
#include "corbelin/installers/corbelin_installer.h"
#include "corbelin/screenflow/common_screen/notification_popup_presenter.h"
#include "corbelin/screenflow/current_scene.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "corbelin/screenflow/signals/scene_signals.h"
#include "corbelin_services/ads/ad_signals.h"
#include "halvane/installers/halvane_installer.h"
#include "halvane/scenes/loading/halvane_loading_scene_installer.h"
#include "halvane/ui/template_service_assets.h"
#include "halvane/scenes/loading/loading_scene.h"
#include "halvane/scenes/loading/loading_screen_ads.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/application.h"
#include "platform/core/log_console.h"
#include "platform/di/di_container.h"
#include "platform/di/project_context.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"
#include "platform/tasks/completion_source.h"

namespace halvane {
namespace {

using corbelin::BannerLoadStrategy;

// Scripted ads: the first-open flag, the strategy and the threshold; banner
// requests go into the shared journal.
class FakeLoadingAds : public ILoadingScreenAds {
 public:
  // Only a reference is kept, so the journal must exist before this fake is built and must still
  // exist at each banner request.
  explicit FakeLoadingAds(std::vector<std::string>& journal) : journal_(journal) {}
  bool IsOpenedAOAFirstOpen() const override { return opened; }
  corbelin::BannerLoadStrategy BannerLoadStrategy() const override { return strategy; }
  float LoadingTimeToShowAOA() const override { return threshold; }
  // The size becomes part of the entry, for example "banner 320x50"; the banner tests compare the
  // whole text, so a request of another size would not be counted.
  void ShowBannerAd(int width, int height) override {
    journal_.push_back("banner " + std::to_string(width) + "x" + std::to_string(height));
  }
  bool opened = false;
  // With this default the flow requests no banner, which leaves the journal of the other tests
  // free of banner entries.
  corbelin::BannerLoadStrategy strategy = corbelin::BannerLoadStrategy::Manually;
  // The threshold test counts on this default: its steps add up to 4.5 s, then to 5.1 s.
  float threshold = 5.0F;

 private:
  std::vector<std::string>& journal_;
};

// The blueprint load, made to fail when asked.
class FakeBlueprints : public corbelin::blueprint::BlueprintReaderManager {
 public:
  using BlueprintReaderManager::BlueprintReaderManager;
  // As a coroutine it passes the throw on to the task instead of throwing out of the call. The
  // count goes up before the throw, so a failed attempt counts too: one failure and one retry make
  // 2.
  platform::Task<> LoadBlueprint() override {
    ++loads;
    if (fail) throw std::runtime_error("table text is broken");
    co_return;
  }
  bool fail = false;
  int loads = 0;
};

// The app's containers and engine, the real loading scene, a next scene and
// scripted ads and blueprints.
class LoadingSceneTest : public ::testing::Test {
 protected:
  // The order matters: process-wide state is reset first, then types, assets and scenes are
  // registered, then the installers run, and only after them are the fakes bound over what they
  // installed. The bus is resolved last, once the install is finished.
  LoadingSceneTest() {
    platform::Application::Instance().ResetForTests();
    platform::LogConsole::Instance().Clear();
    // The name is static and would otherwise carry over from an earlier test in the same process;
    // the destructor clears it as well.
    corbelin::CurrentScene::Name.clear();
    corbelin::RegisterFoundationTypes();
    RegisterTemplateTypes();
    corbelin::RegisterFoundationAssets(engine.assets);
    RegisterTemplateServiceAssets(engine.assets);
    engine.loop.SetFixedDeltaTime(0);
    engine.assets.SetLoadFrames(1);
    RegisterHalvaneLoadingScene(engine.assets, engine.scenes);
    engine.scenes.RegisterSceneBuilder("Boot", [](platform::Scene&) {});
    // Building the next scene leaves its own entry, which lets a test place the build between the
    // start and finish signals.
    engine.scenes.RegisterSceneBuilder("1.MainScene", [this](platform::Scene&) { journal.push_back("main built"); });

    auto& c = project.Container();
    // Preferences are kept in this fixture's own temporary directory, so one test's saved data
    // does not reach the next.
    c.Bind<platform::PreferenceStore>().FromInstance(std::make_shared<platform::PreferenceStore>(dir.Path())).AsSingle();
    project.Install<corbelin::CorbelinInstaller>();
    project.Install<HalvaneInstaller>();
    // The container gets the very object the test holds, so a field changed in the middle of a
    // test is seen by the running flow.
    c.Rebind<ILoadingScreenAds>().FromInstance(ads);
    // The fake is built only when something first resolves the manager, because it needs services
    // from the finished container. Until then `blueprints` is null and must not be dereferenced.
    c.Rebind<corbelin::blueprint::BlueprintReaderManager>().FromMethod([this](platform::DiContainer& container) {
      // The archive helpers are never reached: the fake replaces the load.
      blueprints = std::make_shared<FakeBlueprints>(
          container.Resolve<platform::SignalBus>(), container.Resolve<corbelin::ILogService>(), container,
          container.Resolve<corbelin::IHandleUserDataServices>(),
          container.Resolve<corbelin::blueprint::BlueprintConfig>(), nullptr, nullptr);
      return std::static_pointer_cast<corbelin::blueprint::BlueprintReaderManager>(blueprints);
    }).AsCached();
    project.FinishInstall();
    bus = c.Resolve<platform::SignalBus>();
    // The callbacks write to the journal through `this`, so the subscriptions are kept as members
    // of the same fixture.
    subs.push_back(bus->Subscribe<corbelin::StartLoadingNewSceneSignal>([this] { journal.push_back("start"); }));
    subs.push_back(bus->Subscribe<corbelin::FinishLoadingNewSceneSignal>([this] { journal.push_back("finish"); }));
  }
  ~LoadingSceneTest() override { corbelin::CurrentScene::Name.clear(); }

  // Steps the loop without calling Advance on the clock; Pass is the helper that does so. Tests
  // use Frame alone when the flow should finish without more waiting time.
  void Frame(int frames = 1) { engine.loop.StepFrames(frames, kFrame); }
  // One frame with `seconds` passing on the device clock.
  void Pass(double seconds) {
    // The clock moves before the frame runs, so that frame already sees the new time.
    clock->Advance(std::chrono::duration<double>(seconds));
    Frame();
  }
  // Loads the loading scene and lets it get its view ready.
  std::shared_ptr<HalvaneLoadingScreenPresenter> EnterLoading() {
    engine.scenes.LoadScene("0.LoadingScene");
    Frame(2);
    auto found = engine.scenes.FindFirstObjectOfType<SceneContextHolder>();
    // A failed ASSERT returns without a value, which this function's return type does not allow.
    // It records the failure with EXPECT and returns null, so callers must check the pointer
    // before using it.
    EXPECT_NE(found, nullptr);
    if (!found) return nullptr;
    // The presenter is resolved from the scene's own container, not from the project's.
    return found->Context()->Container().Resolve<HalvaneLoadingScreenPresenter>();
  }
  bool MainLoaded() const { return engine.scenes.GetSceneByName("1.MainScene") != nullptr; }
  // Gives the position of the first matching entry, or -1 when there is none. Since -1 is below
  // each real position, tests also use it to show that something has not happened yet.
  int IndexOf(const std::string& entry) const {
    for (std::size_t i = 0; i < journal.size(); ++i) {
      if (journal[i] == entry) return static_cast<int>(i);
    }
    return -1;
  }

  static constexpr double kFrame = 1.0 / 60;
  // Declaration order counts here: the engine is built from the clock, and the fake ads from the
  // journal, so each source is declared before its user.
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock, "Boot"};
  platform::TempDir dir;
  platform::ProjectContext project;
  std::vector<std::string> journal;
  std::shared_ptr<FakeLoadingAds> ads = std::make_shared<FakeLoadingAds>(journal);
  // Filled by the container's factory method, not by the constructor.
  std::shared_ptr<FakeBlueprints> blueprints;
  std::shared_ptr<platform::SignalBus> bus;
  // Declared last and so destroyed first, while the bus and the journal used by the callbacks
  // still exist.
  std::vector<platform::SignalSubscription> subs;
};

TEST_F(LoadingSceneTest, WithoutAnAppOpenAdTheLoadingWaitsForTheThresholdThenSwitches) {
  auto presenter = EnterLoading();
  ASSERT_TRUE(presenter);
  // Everything else is in long before the threshold.
  for (int i = 0; i < 10; ++i) Pass(0.45);
  // Ten steps of 0.45 s make 4.5 s, which is under the threshold of 5.0, so the switch must not
  // even have been announced.
  EXPECT_FALSE(MainLoaded());
  EXPECT_EQ(IndexOf("start"), -1);
  Pass(0.6);  // 5.1 s
  // The wait is over by now; these frames only give the scene load time to finish, with a limit so
  // that a stuck flow fails instead of hanging.
  for (int i = 0; i < 60 && !MainLoaded(); ++i) Frame();
  EXPECT_TRUE(MainLoaded());
  EXPECT_TRUE(presenter->LoadingFlow().IsCompletedSuccessfully());
  EXPECT_EQ(corbelin::CurrentScene::Name, "1.MainScene");
  EXPECT_LT(IndexOf("start"), IndexOf("main built"));
  EXPECT_LT(IndexOf("main built"), IndexOf("finish"));
  EXPECT_EQ(blueprints->loads, 1);
  // The pool lives on past the loading scene.
  ASSERT_TRUE(presenter->ObjectPoolContainer());
  // The pool is counted through the project's container, which outlives the loading scene, and
  // must still hold its full size after the switch.
  EXPECT_EQ(project.Container().Resolve<corbelin::ObjectPoolManager>()->CountAllPooled(),
            HalvaneLoadingScreenPresenter::kAudioSourcePoolSize);
}

// The ad ends by closing (false) or by failing (true).
class AppOpenEndTest : public LoadingSceneTest, public ::testing::WithParamInterface<bool> {};

// The ad is marked as opened after 1 s, before the 5 s threshold, so the flow is still waiting at
// that moment. After 31 s in all it must still be held, which shows that elapsed time alone cannot
// release it. Either ending signal must then let it go on.
TEST_P(AppOpenEndTest, AnOpenedAppOpenAdHoldsTheLoadingUntilItEnds) {
  auto presenter = EnterLoading();
  ASSERT_TRUE(presenter);
  Pass(1.0);
  ads->opened = true;
  for (int i = 0; i < 30; ++i) Pass(1.0);  // far past the threshold
  EXPECT_FALSE(presenter->IsClosedFirstOpen());
  EXPECT_EQ(IndexOf("start"), -1);
  if (GetParam()) {
    bus->Fire(corbelin::AppOpenFullScreenContentFailedSignal{"aoa"});
  } else {
    bus->Fire(corbelin::AppOpenFullScreenContentClosedSignal{"aoa"});
  }
  // The flag must change during Fire itself, as no frame is stepped in between.
  EXPECT_TRUE(presenter->IsClosedFirstOpen());
  for (int i = 0; i < 60 && !MainLoaded(); ++i) Frame();
  EXPECT_TRUE(MainLoaded());
}

// Bool() runs the test with false and with true, so both endings are covered.
INSTANTIATE_TEST_SUITE_P(ClosedOrFailed, AppOpenEndTest, ::testing::Bool());

struct BannerCase {
  BannerLoadStrategy strategy;
  int bannersBeforeStart;  // requested when loading starts
  bool afterFinish;        // requested right after the finish signal
};

class FirstBannerTest : public LoadingSceneTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(FirstBannerTest, TheFirstBannerComesWhenTheStrategySays) {
  const BannerCase& c = GetParam();
  ads->strategy = c.strategy;
  // With no minimum time to wait, the case depends on the strategy alone.
  ads->threshold = 0.0F;
  auto presenter = EnterLoading();
  ASSERT_TRUE(presenter);
  // Counts exact entries on each call, so the same lambda serves before and after the scene
  // change.
  auto banners = [this] {
    int count = 0;
    for (const std::string& entry : journal) count += entry == "banner 320x50" ? 1 : 0;
    return count;
  };
  EXPECT_EQ(banners(), c.bannersBeforeStart);
  // At most 120 steps of 0.1 s, or 12 s on the clock, before the test gives up.
  for (int i = 0; i < 120 && !MainLoaded(); ++i) Pass(0.1);
  ASSERT_TRUE(MainLoaded());
  EXPECT_EQ(banners(), c.bannersBeforeStart + (c.afterFinish ? 1 : 0));
  if (c.afterFinish) {
    // The banner must be the very next entry after the finish signal; a position merely later in
    // the journal is not enough.
    EXPECT_EQ(IndexOf("banner 320x50"), IndexOf("finish") + 1);
  }
}

// The expected totals at the end are 1 + 0 for Instantiate, 0 + 1 for AfterLoading and 0 for
// Manually.
INSTANTIATE_TEST_SUITE_P(Strategies, FirstBannerTest,
                         ::testing::Values(BannerCase{BannerLoadStrategy::Instantiate, 1, false},
                                           BannerCase{BannerLoadStrategy::AfterLoading, 0, true},
                                           BannerCase{BannerLoadStrategy::Manually, 0, false}));

TEST_F(LoadingSceneTest, TheBarNeverGoesBackAndIsFullOnlyOnceTheSceneHasLoaded) {
  ads->threshold = 1.0F;
  auto presenter = EnterLoading();
  ASSERT_TRUE(presenter);
  auto* slider = engine.scenes.FindFirstObjectOfType<ProgressSlider>();
  ASSERT_NE(slider, nullptr);
  // The bar goes away with the loading scene, so it is held through an ObjectRef that can be
  // tested before use rather than through the raw pointer.
  const platform::ObjectRef<ProgressSlider> bar(slider);
  // The bar shows on its own fill image, not on the template's.
  ASSERT_NE(bar->FillImage(), nullptr);
  EXPECT_TRUE(bar->FillImage()->GetTransform().IsChildOf(bar->GetTransform()));
  // A late step lowers the ratio the tracker reports; the bar keeps its place.
  float last = 0;
  bool wentBack = false;
  bool fullBeforeStart = false;
  while (bar && !MainLoaded()) {
    Pass(0.05);
    // The frame just stepped may have removed the bar, so it is tested again before its value is
    // read.
    if (!bar) break;
    const float value = bar->Value();
    // Exact equality is meant: the image has to carry the bar's value itself, not one computed
    // separately.
    EXPECT_EQ(bar->FillImage()->FillAmount(), value);
    wentBack = wentBack || value < last;
    if (value >= 1.0F && IndexOf("start") == -1) fullBeforeStart = true;
    last = value;
    // With five steps counted and the first one never filled, the ratio can reach 4/5 = 0.8 at
    // most.
    if (presenter->Progress().LoadingSteps() == 5 && IndexOf("start") == -1) {
      // Before the scene step is added the ratio is below 1 (the first step never completes).
      EXPECT_LT(presenter->Progress().Ratio(), 1.0F);
    }
  }
  EXPECT_FALSE(wentBack);
  EXPECT_FALSE(fullBeforeStart);
  EXPECT_TRUE(MainLoaded());
  // Shows that the bar really moved; a bar stuck at 0 would pass the two checks on going back and
  // on filling early.
  EXPECT_GE(last, 0.5F);
}

// Looks for the text anywhere in an entry, so prefixes do not matter. The fixture clears the
// console at its start, which keeps entries of earlier tests out.
bool Logged(const std::string& text) {
  for (const platform::LogEntry& entry : platform::LogConsole::Instance().Entries()) {
    if (entry.text.find(text) != std::string::npos) return true;
  }
  return false;
}

// Without its tables, or without its next scene, the game has nothing to
// show: the notice popup offers a retry, and the flow goes on once it works.
struct RetryCase {
  // Also used as the suffix of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* name;
  bool blueprintsFail;  // else the next scene fails to load
  std::string logged;
  // A view does not own its characters; the cases point it at constants of the presenter, which
  // last for the whole run.
  std::string_view text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RetryCase. It makes failures show the case's name.
void PrintTo(const RetryCase& c, std::ostream* os) { *os << c.name; }

class LoadingRetryTest : public LoadingSceneTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(LoadingRetryTest, AFailureWithNothingToPlayOffersARetry) {
  const RetryCase& c = GetParam();
  engine.assets.RegisterAsset("button_click", std::make_shared<platform::AudioClip>("button_click", 0.1));
  ads->threshold = 0.0F;
  // Made before the scene so the fake is set to fail when the load runs.
  project.Container().Resolve<corbelin::blueprint::BlueprintReaderManager>();
  // The pointer is valid here because the resolve just above ran the factory method, and the
  // cached binding hands the same object to the flow later.
  blueprints->fail = c.blueprintsFail;
  if (!c.blueprintsFail) engine.assets.FailKey("1.MainScene", "the scene file is damaged");
  auto presenter = EnterLoading();
  ASSERT_TRUE(presenter);
  auto screens = project.Container().Resolve<corbelin::IScreenManager>();
  std::shared_ptr<corbelin::NotificationPopupPresenter> popup;
  // Fetches the popup afresh on each call and stores it in the outer variable, so the checks below
  // use the one found last. An unfinished lookup counts as no popup.
  auto popupShown = [&] {
    platform::Task<std::shared_ptr<corbelin::NotificationPopupPresenter>> found =
        screens->GetScreen<corbelin::NotificationPopupPresenter>();
    popup = found.IsCompletedSuccessfully() ? found.Result() : nullptr;
    return popup && popup->ScreenStatus() == corbelin::ScreenStatus::Opened;
  };
  for (int i = 0; i < 120 && !popupShown(); ++i) Pass(0.1);
  ASSERT_TRUE(popupShown());
  EXPECT_EQ(popup->Model()->Title, HalvaneLoadingScreenPresenter::kRetryTitle);
  EXPECT_EQ(popup->Model()->Content, c.text);
  EXPECT_TRUE(Logged(c.logged));
  // Nothing goes on while the popup waits.
  for (int i = 0; i < 30; ++i) Pass(0.1);
  EXPECT_FALSE(MainLoaded());
  EXPECT_EQ(IndexOf("finish"), -1);
  // After 3 s more with the popup open there has still been one load, so nothing is retried until
  // the player asks for it.
  EXPECT_EQ(blueprints->loads, 1);

  // Both failures are lifted whichever case runs, and before OK is pressed, so that the retry
  // meets working data.
  blueprints->fail = false;
  engine.assets.ClearFailure("1.MainScene");
  popup->OkAction();
  for (int i = 0; i < 120 && !MainLoaded(); ++i) Pass(0.1);
  EXPECT_TRUE(MainLoaded());
  // Only the part that failed runs again: 2 loads when the blueprints failed, still 1 when the
  // next scene did.
  EXPECT_EQ(blueprints->loads, c.blueprintsFail ? 2 : 1);
  // The next scene can be found before the flow's task has ended, so a few more frames are allowed
  // for its last steps.
  for (int i = 0; i < 10 && !presenter->LoadingFlow().IsDone(); ++i) Frame();
  EXPECT_TRUE(presenter->LoadingFlow().IsCompletedSuccessfully());
  EXPECT_GE(IndexOf("finish"), 0);
  const std::vector<std::string> unhandled = platform::LogConsole::Instance().Unhandled();
  // The message is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(unhandled.empty()) << unhandled.front();
}

INSTANTIATE_TEST_SUITE_P(
    Failures, LoadingRetryTest,
    ::testing::Values(RetryCase{"Blueprints", true, "blueprint load failed: table text is broken",
                                HalvaneLoadingScreenPresenter::kBlueprintRetryText},
                      RetryCase{"NextScene", false, "next scene load failed: the scene file is damaged",
                                HalvaneLoadingScreenPresenter::kSceneRetryText}),
    [](const ::testing::TestParamInfo<RetryCase>& testCase) { return std::string(testCase.param.name); });

// A game's Preload that ends when the test says so, or fails.
class PreloadingPresenter : public HalvaneLoadingScreenPresenter {
 public:
  static constexpr corbelin::ScreenInfo<PreloadingPresenter> kScreenInfo{"HalvaneLoadingScreenView"};
  using HalvaneLoadingScreenPresenter::HalvaneLoadingScreenPresenter;
  platform::Task<> Preload() override { return preloaded.GetTask(); }
  // Static because the container creates the presenter, which leaves the test no instance to pass
  // a source to. A source completes only once, so each test must put in a fresh one.
  static inline platform::CompletionSource<> preloaded;
};

class PreloadingSceneInstaller : public corbelin::BaseSceneInstaller {
 public:
  using BaseSceneInstaller::BaseSceneInstaller;
  void InstallBindings() override {
    // The usual scene bindings go in first, followed by the presenter with the controlled preload.
    BaseSceneInstaller::InstallBindings();
    BindLoadingScreenPresenter<PreloadingPresenter>(Container());
  }
};

// Preload completes (false) or fails (true).
class PreloadWaitTest : public LoadingSceneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PreloadWaitTest, TheFlowWaitsForPreloadAndGoesOnWhenItFails) {
  const bool fails = GetParam();
  // Replaced before the scene loads, since Preload takes its task from whichever source is in
  // place when it is called.
  PreloadingPresenter::preloaded = platform::CompletionSource<>();
  RegisterLoadingScene(engine.assets, engine.scenes, "0.PreloadingScene", std::string(kLoadingViewKey),
                       [](platform::SceneContext& context, platform::ObjectRef<corbelin::RootUICanvas> canvas) {
                         context.Install<PreloadingSceneInstaller>(canvas);
                       });
  ads->threshold = 0.0F;
  engine.scenes.LoadScene("0.PreloadingScene");
  for (int i = 0; i < 60; ++i) Pass(0.1);  // everything else is in
  EXPECT_FALSE(MainLoaded());
  // After 6 s with a threshold of 0, the unfinished preload is the one thing still holding the
  // flow.
  EXPECT_EQ(IndexOf("start"), -1);
  if (fails) {
    PreloadingPresenter::preloaded.TrySetException(std::make_exception_ptr(std::runtime_error("no views")));
  } else {
    PreloadingPresenter::preloaded.TrySetResult();
  }
  for (int i = 0; i < 60 && !MainLoaded(); ++i) Frame();
  EXPECT_TRUE(MainLoaded());
  // Checks both directions: the message must be there after a failure and must be missing after a
  // success.
  EXPECT_EQ(Logged("[Loading] Preload failed: no views"), fails);
  // Leaves no finished or failed source behind in the static member.
  PreloadingPresenter::preloaded = platform::CompletionSource<>();
}

INSTANTIATE_TEST_SUITE_P(CompletesOrFails, PreloadWaitTest, ::testing::Bool());

}  // namespace
}  // namespace halvane
