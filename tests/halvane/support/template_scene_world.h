/*
 * Brings up the template's main scene inside one test process and gives a test the handles to
 * drive it. The constructor resets shared state and prepares the engine, Boot fills the project
 * container, loads the player data and builds the canvas, and then installs the scene container on
 * top. From there screens move forward as the frame helpers step the engine loop. Both containers
 * are null until Boot has run, so helpers that resolve services, open screens or look up the
 * current one need it first. The scripted ads and recording services stay reachable as fixture
 * members, so a test can change answers and read requests at any point.
 */
#pragma once
// A scene of the template's own game flow, for tests: an engine with an event
// system and a UI canvas, a project container with the screen flow, the
// template's tables (from CSV text), records and controllers, the sound and
// flying-coin services and scriptable rewarded ads behind the real ad
// wrapper; then a scene container installed by HalvaneMainSceneInstaller,
// with the simple home view placed under the screen root as a scene would
// carry it. Sprites of every key the tables name are registered.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "corbelin/asset_library/game_assets.h"
#include "corbelin/installers/corbelin_installer.h"
#include "corbelin/object_pool/object_pool_manager.h"
#include "corbelin/screenflow/common_screen/screen_flow_assets.h"
#include "corbelin/screenflow/current_scene.h"
#include "corbelin/screenflow/screen_flow_fixture.h"
#include "corbelin/screenflow/screen_flow_installer.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "corbelin/screenflow/ui_roots/root_ui_canvas.h"
#include "support/log_services.h"
#include "corbelin/utilities/user_data/handle_local_user_data_services.h"
#include "corbelin_services/ads/ad_signals.h"
#include "corbelin_services/ads/i_ad_services.h"
#include "corbelin_services/ads/i_mrec_ad_service.h"
#include "halvane/blueprints/template_blueprints.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/models/local_datas/template_local_data.h"
#include "halvane/models/local_datas/user_data_manager.h"
#include "halvane/scenes/collection/item_collection_presenters.h"
#include "halvane/scenes/game_flow/halvane_main_scene_installer.h"
#include "halvane/scenes/game_flow/template_screen_wiring.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/services/halvane_flying_animation_controller.h"
#include "halvane/services/halvane_sound_services.h"
#include "halvane/services/internet_service.h"
#include "halvane/signals/currency_signals.h"
#include "halvane/signals/level_signals.h"
#include "halvane/support/template_world.h"
#include "halvane/ui/halvane_base_screen_utils.h"
#include "halvane/ui/template_ui_assets.h"
#include "platform/assets/texture.h"
#include "platform/core/application.h"
#include "platform/core/log_console.h"
#include "platform/di/project_context.h"
#include "platform/di/scene_context.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace halvane::testing {

// Rewarded ads: ready or not, and whether a shown ad earns its reward.
class ScriptedRewardedAds final : public corbelin::IAdServices, public corbelin::IMRECAdService {
 public:
  void ShowBannerAd(corbelin::BannerAdsPosition, int width, int height) override {
    // Shows and hides share one list, so a test can check their order: a 320x50 request followed
    // by a hide reads "show 320x50", "hide". The position is dropped.
    banners.push_back("show " + std::to_string(width) + "x" + std::to_string(height));
  }
  void HideBannedAd() override { banners.push_back("hide"); }
  void DestroyBannerAd() override {}
  // Interstitials are never ready, and showing one regardless leaves no record.
  bool IsInterstitialAdReady(const std::string&) override { return false; }
  void ShowInterstitialAd(const std::string&) override {}
  bool IsRewardedAdReady(const std::string& place) override {
    // The answer is one flag for all placements. The set only keeps which names were asked about,
    // so asking twice for the same placement leaves one entry.
    readinessAsked.insert(place);
    return rewardedReady;
  }
  void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                      std::function<void()> onFailed) override {
    // The ad ends before this call returns: one outcome is chosen by `earns`, and its callback
    // runs at once if it is not empty. Readiness is not consulted here, so a show is recorded even
    // while rewardedReady is false.
    shown.push_back(place);
    if (earns && onCompleted) onCompleted();
    if (!earns && onFailed) onFailed();
  }
  bool IsAdsInitialized() override { return true; }
  // MREC requests are only counted, without regard to position.
  void ShowMREC(corbelin::AdViewPosition) override { ++mrecShows; }
  void HideMREC(corbelin::AdViewPosition) override { ++mrecHides; }
  void StopMRECAutoRefresh(corbelin::AdViewPosition) override {}
  void StartMRECAutoRefresh(corbelin::AdViewPosition) override {}
  void LoadMREC(corbelin::AdViewPosition) override {}
  bool IsMRECReady(corbelin::AdViewPosition) override { return true; }
  void HideAllMREC() override {}

  bool rewardedReady = true;
  bool earns = true;
  std::vector<std::string> shown;
  std::vector<std::string> banners;  // the banner requests, in order
  std::set<std::string> readinessAsked;  // placements whose readiness was asked
  int mrecShows = 0;
  int mrecHides = 0;
};

class TemplateSceneWorld : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  TemplateSceneWorld() {
    // The log console, application and screen helpers are reached through statics that outlive a
    // fixture, so what an earlier test left in them is cleared before anything here uses them.
    platform::LogConsole::Instance().Clear();
    platform::Application::Instance().ResetForTests();
    // The same scene name is given to the engine member below; keep the two equal.
    corbelin::CurrentScene::Name = "1.MainScene";
    engine.loop.SetFixedDeltaTime(0);
    // Loads are set to take loop frames, which is why BuildCanvas steps the loop while it waits
    // for the home view.
    engine.assets.SetLoadFrames(1);
    events = &platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
    corbelin::RegisterScreenFlowAssets(engine.assets);
    RegisterTemplateUIAssets(engine.assets);
    HalvaneBaseScreenUtils::ReInit();
  }
  ~TemplateSceneWorld() override {
    // The scene goes first because it was built on the project. The project is null when a test
    // never called Boot, hence the check. The scene name is static and would otherwise carry over
    // into the next test.
    scene.reset();
    if (project) project->Container().Dispose();
    project.reset();
    corbelin::CurrentScene::Name.clear();
  }

  // Installs the project (with these tables; missing ones get their shipped
  // text) and the scene, and lets the simple home open.
  void Boot(TableTexts texts = {}) {
    corbelin::RegisterFoundationTypes();
    RegisterTemplateLocalData();
    RegisterTemplateBlueprints();
    project = std::make_unique<platform::ProjectContext>();
    auto& c = project->Container();
    c.Install<platform::SignalBusInstaller>();
    c.Bind<corbelin::ILogService>().FromInstance(log).AsSingle();
    c.Bind<corbelin::IGameAssets>().To<corbelin::GameAssets>().AsSingle();
    c.Bind<corbelin::IAudioService>().FromInstance(audio).AsSingle();
    c.Bind<corbelin::ObjectPoolManager>().AsSingle().NonLazy();
    c.Install<corbelin::ScreenFlowInstaller>();
    // Aliasing an empty shared_ptr gives a pointer that owns nothing: the event system belongs to
    // its game object, so the container must not delete it.
    c.Bind<platform::EventSystem>().FromInstance(std::shared_ptr<platform::EventSystem>(std::shared_ptr<void>(), events)).AsSingle();
    c.Bind<platform::PreferenceStore>().FromInstance(prefs).AsSingle();
    c.Bind<corbelin::IHandleUserDataServices>().To<corbelin::HandleLocalUserDataServices>().AsCached();
    c.BindInterfacesAndSelfTo<InternetService>().AsCached();
    platform::DeclareSignal<corbelin::UserDataLoadedSignal>(c);
    platform::DeclareSignal<OnNotEnoughCurrencySignal>(c);
    platform::DeclareSignal<LevelStartedSignal>(c);
    platform::DeclareSignal<LevelEndedSignal>(c);
    platform::DeclareSignal<LevelSkippedSignal>(c);
    DeclareAdSignals(c, corbelin::AdSignalTypes{});
#ifdef HALVANE_TEST_HAS_BLUEPRINT_LOADER
    // The macro is defined in template_world.h when the loader's signal header can be included;
    // without that header the signal type is not available to declare.
    platform::DeclareSignal<corbelin::blueprint::LoadBlueprintDataSucceedSignal>(c);
#endif
    // Runs once per table type, using the table's data path as the key. With texts holding only
    // "HalvaneItem", that table is read from the given CSV and the others go through ShippedCsv,
    // which fails the test when a file is absent. A key that matches no table has no effect.
    HalvaneBlueprintTables::ForEach([&]<class T>() {
      const std::string path(T::kBlueprintReader.DataPath);
      auto it = texts.find(path);
      auto table = TableFrom<T>(it != texts.end() ? it->second : ShippedCsv(path));
      c.Bind<T>().FromInstance(table).AsSingle();
    });
    BindLocalDataRecords(c, *log);
    BindDataControllers(c);
    c.Bind<HalvaneSoundServices>().AsCached();
    c.Bind<HalvaneFlyingAnimationController>().AsCached();
    // Both interfaces are bound to the same fake and share ownership of it, so banner, rewarded
    // and MREC requests all end up in the `ads` object the test reads.
    c.Bind<corbelin::IAdServices>().FromInstance(std::shared_ptr<corbelin::IAdServices>(ads, ads.get())).AsSingle();
    c.Bind<corbelin::IMRECAdService>()
        .FromInstance(std::shared_ptr<corbelin::IMRECAdService>(ads, ads.get()))
        .AsSingle();
    c.Bind<HalvaneAdServiceWrapper>().AsSingle();
    c.Bind<HalvaneCollectionItemViewHelper>().AsCached();
    // Both hooks run after the default bindings and before the install is finished, this one
    // first. They must be set before Boot; an empty one is skipped.
    if (beforeProjectFinish) beforeProjectFinish(c);
    if (beforeInstall) beforeInstall(c);
    project->FinishInstall();
    platform::Task<> loading = c.Resolve<UserDataManager>()->LoadUserData();
    // The load has to finish without a single frame being stepped. A failed ASSERT_TRUE leaves
    // only Boot, not the test body, so the scene would still be null afterwards.
    ASSERT_TRUE(loading.IsDone());
    c.Resolve<HalvaneInventoryDataController>()->OnLoadBlueprintSuccess();
    // The scene does not exist yet, so the tables are resolved from the project container. The
    // keys must be registered before the home view can ask for its sprites.
    RegisterSprites();

    // The canvas has to exist before the scene is installed, because the installer receives
    // rootCanvas as its argument.
    BuildCanvas();
    scene = std::make_unique<platform::SceneContext>(*project);
    scene->Install<HalvaneMainSceneInstaller>(rootCanvas);
    scene->FinishInstall();
    // One second of frames, 60 at 1/60 s.
    Frames(60);
  }

  // The ad wrapper announces the ads it is asked for.
  template <class... Signals>
  static void DeclareAdSignals(platform::DiContainer& c, corbelin::AdSignalList<Signals...>) {
    (platform::DeclareSignal<Signals>(c), ...);
  }

  void BuildCanvas() {
    platform::GameObject& canvasObject = platform::GameObject::Create<platform::RectTransform>("RootUICanvas");
    // Kept inactive until the three roots are assigned, so that nothing run on activation finds a
    // root still null.
    canvasObject.SetActive(false);
    auto& drawn = canvasObject.AddComponent<platform::Canvas>();
    // Reference and screen sizes are equal, which keeps the canvas scale at 1.
    drawn.SetReferenceResolution({1000.0F, 1000.0F});
    drawn.SetScreenSize({1000.0F, 1000.0F});
    auto& canvas = canvasObject.AddComponent<corbelin::RootUICanvas>();
    canvas.rootUIShowTransform = &Stretched("RootUIShow", canvasObject);
    canvas.rootUIClosedTransform = &Stretched("RootUIClosed", canvasObject);
    canvas.rootUIOverlayTransform = &Stretched("RootUIOverlay", canvasObject);
    canvasObject.SetActive(true);
    rootCanvas = &canvas;
    // The simple home as the scene carries it: placed, not opened.
    platform::Task<platform::GameObject*> loading =
        engine.assets.LoadAssetAsync<platform::GameObject>("HalvaneHomeSimpleScreenView").ToTask();
    // The wait is bounded at 10 frames so that a load that never completes cannot hang the test.
    for (int i = 0; i < 10 && !loading.IsDone(); ++i) Frames(1);
    platform::GameObject* home = loading.Result();
    platform::GameObject& placed = platform::Instantiate(*home, canvas.rootUIShowTransform.Get(), false);
    // The copy carries the plain asset key as its name, whatever Instantiate called it.
    placed.SetName("HalvaneHomeSimpleScreenView");
  }
  static platform::Transform& Stretched(const std::string& name, platform::GameObject& parent) {
    platform::GameObject& object = platform::GameObject::Create<platform::RectTransform>(name);
    // The cast is valid because the object was created with a RectTransform. Parenting comes
    // before stretching, which is relative to the parent.
    auto& rect = static_cast<platform::RectTransform&>(object.GetTransform());
    rect.SetParent(&parent.GetTransform(), false);
    rect.StretchToParent();
    return rect;
  }
  // A plain sprite under every asset key the item and category tables name.
  void RegisterSprites() {
    auto add = [this](const std::string& key) {
      // Keys already known keep their asset, and a key named by several rows is registered once:
      // the second row finds it known and returns. Empty cells are skipped.
      if (key.empty() || engine.assets.IsKnownKey(key)) return;
      engine.assets.RegisterAsset<platform::Sprite>(
          key, std::make_shared<platform::Sprite>(key, std::make_shared<platform::Texture>(key, 1, 1)));
    };
    for (const auto& [id, row] : *Resolve<HalvaneItemBlueprint>()) add(row.ImageAddress);
    for (const auto& [id, row] : *Resolve<HalvaneCategoryItemBlueprint>()) add(row.Icon);
  }

  template <class T>
  std::shared_ptr<T> Resolve() {
    // Uses the scene container as soon as there is one, and the project container during the
    // earlier part of Boot.
    return scene ? scene->Container().Resolve<T>() : project->Container().Resolve<T>();
  }
  void Frames(int frames) { engine.loop.StepFrames(frames, kFrame); }
  // Adding 0.5 rounds to the nearest frame, so a quotient of 29.999 still gives 30. Very short
  // times can give none: 0.005 s is 0.3 frames, and 0.8 truncates to 0.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
  template <class T>
  T Await(const platform::Task<T>& task, int maxFrames = 600) {
    // Steps one frame at a time and stops as soon as the task is done; the default limit of 600
    // frames is ten seconds of play. EXPECT_TRUE is used because ASSERT_TRUE cannot return from a
    // function that yields a value.
    for (int i = 0; i < maxFrames && !task.IsDone(); ++i) Frames(1);
    EXPECT_TRUE(task.IsDone()) << "the task did not finish";
    if constexpr (!std::is_void_v<T>) {
      return task.Result();
    } else {
      task.Result();
    }
  }
  // The presenter of the screen open on top, as T (null when it is another).
  template <class T>
  std::shared_ptr<T> Current() {
    // Also null when no screen is active.
    return std::dynamic_pointer_cast<T>(Resolve<corbelin::IScreenManager>()->CurrentActiveScreen().Value());
  }
  template <class T>
  std::shared_ptr<T> Open() {
    return Await(Resolve<corbelin::IScreenManager>()->OpenScreen<T>());
  }
  static void Click(const platform::ObjectRef<platform::Button>& button) {
    ASSERT_TRUE(button) << "no such button";
    // Invokes the click handlers directly, with no pointer event going through the event system. A
    // missing button fails the test but ends only this helper.
    button->OnClick().Invoke();
  }
  template <class TButton>
  static void Click(const platform::ObjectRef<TButton>& button) {
    // Rewrapping as a plain Button reference selects the non-template overload above, so this does
    // not call itself.
    Click(platform::ObjectRef<platform::Button>(button.Get()));
  }

  // Declaration order matters: prefs is built from this folder's path and the engine from the
  // clock, and destruction runs in reverse, so the folder outlives the store that uses it.
  platform::TempDir data{"template-scene"};
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock, "1.MainScene"};
  platform::EventSystem* events = nullptr;
  std::shared_ptr<corbelin::testing::RecordingLogService> log =
      std::make_shared<corbelin::testing::RecordingLogService>();
  std::shared_ptr<corbelin::testing::RecordingAudioService> audio =
      std::make_shared<corbelin::testing::RecordingAudioService>();
  std::shared_ptr<platform::PreferenceStore> prefs = std::make_shared<platform::PreferenceStore>(data.Path());
  std::shared_ptr<ScriptedRewardedAds> ads = std::make_shared<ScriptedRewardedAds>();
  // Runs on the project container just before it finishes installing.
  std::function<void(platform::DiContainer&)> beforeProjectFinish;
  std::unique_ptr<platform::ProjectContext> project;
  std::unique_ptr<platform::SceneContext> scene;
  // Null until BuildCanvas sets it; the canvas object owns the component.
  corbelin::RootUICanvas* rootCanvas = nullptr;
  // More project bindings, made by Boot just before the installation ends.
  std::function<void(platform::DiContainer&)> beforeInstall;
};

}  // namespace halvane::testing
