#pragma once
// The coloring scene as the app runs it, for tests: a stepped frame loop,
// the asset library over the coloring content, a project container with
// the foundation's screen flow, the template's player data and tables (the
// shipped CSV files unless a test gives its own), the coloring tables, and
// recording stand-ins for audio, ads, haptics and the way back to the main
// scene. Enter() loads "2.MirravelScene" and steps until its level waits.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corbelin/asset_library/game_assets.h"
#include "corbelin/audio/i_audio_service.h"
#include "corbelin/blueprint/loader/blueprint_signals.h"
#include "corbelin/installers/corbelin_installer.h"
#include "corbelin/object_pool/object_pool_manager.h"
#include "corbelin/screenflow/game_queue_action_installer.h"
#include "corbelin/screenflow/screen_flow_installer.h"
#include "corbelin/screenflow/screen_manager/screen_manager.h"
#include "corbelin/utilities/user_data/handle_local_user_data_services.h"
#include "corbelin_services/analytics/no_analytic_services.h"
#include "halvane/blueprints/template_blueprints.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/models/local_datas/template_local_data.h"
#include "halvane/models/local_datas/user_data_manager.h"
#include "halvane/others/state_machine/state_signals.h"
#include "halvane/services/internet_service.h"
#include "halvane/signals/currency_signals.h"
#include "halvane/signals/level_signals.h"
#include "platform/assets/asset_system.h"
#include "platform/core/device.h"
#include "platform/core/log_console.h"
#include "platform/di/container_locator.h"
#include "platform/di/project_context.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/input/input.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_fixture.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"
#include "platform/tweens/tween_manager.h"
#include "support/log_services.h"
#include "tintfold/blueprints/coloring_blueprints.h"
#include "tintfold/common/coloring_ads.h"
#include "tintfold/common/coloring_haptics.h"
#include "tintfold/common/main_scene_loader.h"
#include "tintfold/gameplay/brush.h"
#include "tintfold/gameplay/game_manager.h"
#include "tintfold/installers/tintfold_registration.h"
#include "tintfold/scenes/mirravel_scene.h"
#include "tintfold/state_machines/game/game_state_machine.h"

namespace tintfold::testing {

// Keeps the names of sounds started by name, in order and with repeats. Sounds given with an audio
// source, playlists and stops leave no trace, so Played() says nothing about them.
class RecordingAudio : public corbelin::IAudioService {
 public:
  using IAudioService::PlaySound;
  void PlaySound(const std::string&, platform::ObjectRef<platform::AudioSource>) override {}
  void PlaySound(const std::string& name, bool, float, float) override { sounds.push_back(name); }
  void StopAllSound() override {}
  void StopAll() override {}
  void PlayPlayList(const std::string&, bool, float, float, bool) override {}
  void StopPlayList() override {}
  void StopAllPlayList() override {}
  void PauseEverything() override {}
  void ResumeEverything() override {}
  bool Played(const std::string& name) const { return std::find(sounds.begin(), sounds.end(), name) != sounds.end(); }
  std::vector<std::string> sounds;
};

// Interstitials never show (the follow-up runs at once); rewarded ads
// complete unless told to fail.
class RecordingAds : public IColoringAds {
 public:
  // The place is recorded first, then the follow-up runs before this returns, with false for "not
  // shown". A caller's next step has therefore already happened when the call comes back. An empty
  // callback is allowed.
  void ShowInterstitialAd(const std::string& place, std::function<void(bool)> onFinished, bool) override {
    interstitials.push_back(place);
    if (onFinished) onFinished(false);
  }
  // At most one of the two callbacks runs, within the call. The place is recorded before the
  // outcome is chosen, so a failed ad appears in `rewarded` as well.
  void ShowRewardedAd(const std::string& place, std::function<void()> onComplete,
                      std::function<void()> onFail) override {
    rewarded.push_back(place);
    if (rewardedFails) {
      if (onFail) onFail();
    } else if (onComplete) {
      onComplete();
    }
  }
  // Applies to all later rewarded ads until a test sets it back.
  bool rewardedFails = false;
  std::vector<std::string> interstitials;
  std::vector<std::string> rewarded;
};

class RecordingHaptics : public IColoringHaptics {
 public:
  void PlayPresetType(HapticPreset preset) override { presets.push_back(preset); }
  std::vector<HapticPreset> presets;
};

// Only counts the requests; no scene is loaded, so the coloring scene keeps running after a
// request and can still be checked.
class RecordingMainSceneLoader : public IMainSceneLoader {
 public:
  platform::Task<> LoadMainScene() override {
    ++loads;
    return platform::Task<>::Completed();
  }
  int loads = 0;
};

// Offline: the template's daily controllers only need it bound.
class OfflineInternet : public halvane::IInternetService {
 public:
  // An empty value stands for "no time known", and the task is already complete, so nobody waits
  // for a network.
  platform::Task<std::optional<platform::DateTime>> GetCurrentTimeAsync() override {
    return platform::Task<std::optional<platform::DateTime>>::FromResult(std::nullopt);
  }
  platform::Task<std::optional<platform::DateTime>> GetCurrentUTCTimeAsync() override { return GetCurrentTimeAsync(); }
  bool IsInternetAvailable() const override { return false; }
  // Both forms answer false, so no day change is seen whatever dates are passed.
  platform::Task<bool> IsDifferentDay(platform::DateTime) override { return platform::Task<bool>::FromResult(false); }
  bool IsDifferentDay(const platform::DateTime&, const platform::DateTime&) const override { return false; }
};

using TableTexts = std::map<std::string, std::string>;

// The data path becomes a file under BlueprintData: "Levels" would be read from
// "BlueprintData/Levels.csv".
inline std::string ShippedTable(const std::string& dataPath) {
  std::optional<std::string> text = platform::Resources::ReadText("BlueprintData/" + dataPath + ".csv");
  // Not a fatal check, since those need a function returning void. A missing table is reported by
  // name and then read as empty text, so the failure to look for first is this one.
  EXPECT_TRUE(text.has_value()) << "no shipped table " << dataPath;
  return text.value_or("");
}

class ColoringWorld : public platform::testing::SceneFixture {
 public:
  // `texts` replaces shipped tables by data path; `beforeContent` may put
  // test content into the catalog first (the shipped content keeps away
  // from keys already there).
  explicit ColoringWorld(TableTexts texts = {}, const std::function<void(platform::AssetSystem&)>& beforeContent = {}) {
    // Input and device state is global and outlives a test, so it is reset here and again in the
    // destructor. The fixed portrait size keeps positions that depend on the screen the same on
    // every machine.
    platform::Input::ResetForTests();
    platform::Device::SetScreenSize(1080, 1920);
    corbelin::RegisterFoundationTypes();
    halvane::RegisterTemplateLocalData();
    halvane::RegisterTemplateBlueprints();
    RegisterTintfoldTypes();
    // Makes loads finish without waiting for frames. The checks that a task is already done, here
    // and in the tests, depend on it.
    system.SetLoadFrames(0);
    // Has to come before the shipped content is registered, because that content leaves existing
    // keys alone; afterwards a test's own asset would come too late to replace it. An empty
    // function would throw if called, hence the condition.
    if (beforeContent) beforeContent(system);
    RegisterTintfoldAssets(system);
    system.RegisterPictures("Pictures");
    // The game's main scene, left empty here.
    scenes.RegisterSceneBuilder("1.MainScene", [](platform::Scene&) {});

    auto& c = project.Container();
    c.Install<platform::SignalBusInstaller>();
    c.Bind<corbelin::ILogService>().FromInstance(log).AsSingle();
    c.Bind<platform::PreferenceStore>().FromInstance(prefs).AsSingle();
    c.Bind<corbelin::IHandleUserDataServices>().To<corbelin::HandleLocalUserDataServices>().AsCached();
    c.Bind<corbelin::IGameAssets>().FromInstance(assets).AsSingle();
    c.Bind<corbelin::IAnalyticServices>().FromInstance(std::make_shared<corbelin::NoAnalyticServices>()).AsSingle();
    // Binding the fixture's own instance is what lets a test read the calls afterwards. A
    // container that built its own object would leave these fields empty.
    c.Bind<corbelin::IAudioService>().FromInstance(audio).AsSingle();
    c.Bind<IColoringAds>().FromInstance(ads).AsSingle();
    c.Bind<IColoringHaptics>().FromInstance(haptics).AsSingle();
    c.Bind<IMainSceneLoader>().FromInstance(mainScene).AsSingle();
    c.Bind<halvane::IInternetService>().FromInstance(std::make_shared<OfflineInternet>()).AsSingle();
    platform::DeclareSignal<corbelin::UserDataLoadedSignal>(c);
    platform::DeclareSignal<halvane::OnNotEnoughCurrencySignal>(c);
    platform::DeclareSignal<halvane::OnUpdateCurrencySignal>(c);
    platform::DeclareSignal<halvane::LevelStartedSignal>(c);
    platform::DeclareSignal<halvane::LevelEndedSignal>(c);
    platform::DeclareSignal<halvane::LevelSkippedSignal>(c);
    platform::DeclareSignal<corbelin::blueprint::LoadBlueprintDataSucceedSignal>(c);
    platform::DeclareSignal<halvane::OnStateEnterSignal>(c);
    platform::DeclareSignal<halvane::OnStateExitSignal>(c);
    c.Install<corbelin::ScreenFlowInstaller>();
    c.Install<corbelin::GameQueueActionInstaller>();
    // Runs once for each table type. `texts` is looked up by the type's data path, and a match
    // replaces the whole table, with no merging of rows. It captures the constructor's locals by
    // reference, so it must not be kept beyond it.
    auto bindTable = [&]<class T>() {
      const std::string path(T::kBlueprintReader.DataPath);
      auto it = texts.find(path);
      auto table = std::make_shared<T>();
      // The shipped file is read only when no replacement was given, so a replaced table does not
      // need one.
      table->DeserializeFromCsv(it != texts.end() ? it->second : ShippedTable(path));
      c.Bind<T>().FromInstance(table).AsSingle();
    };
    halvane::HalvaneBlueprintTables::ForEach(bindTable);
    TintfoldBlueprintTables::ForEach(bindTable);
    halvane::BindLocalDataRecords(c, *log);
    halvane::BindDataControllers(c);
    // Ends the binding phase; everything the scene expects from the project must be bound above,
    // and the first look-up comes after it.
    project.FinishInstall();
    platform::Task<> loading = c.Resolve<halvane::UserDataManager>()->LoadUserData();
    // The load is not awaited, so it must finish at once; otherwise a test would start with
    // records only partly read.
    EXPECT_TRUE(loading.IsDone());
    // Fired by hand because the tables were filled above and not by a loader. It comes last, so
    // listeners find both the tables and the player data ready.
    c.Resolve<platform::SignalBus>()->Fire(corbelin::blueprint::LoadBlueprintDataSucceedSignal{});
  }

  ~ColoringWorld() {
    // The coloring scene ends first, while the project container its own
    // container hangs on is whole, as when the player leaves it.
    scenes.LoadScene("1.MainScene");
    // Lets the requested scene change take place while the members are still alive; they are
    // destroyed only after this body ends.
    Frame();
    platform::Input::ResetForTests();
    platform::Device::Reset();
  }

  // Loads the coloring scene and steps a few frames (its level loads at once).
  void Enter() {
    scenes.LoadScene(std::string(kMirravelSceneName));
    Frames(3);
  }
  // A count of zero or less steps nothing.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  // Asks the scene's container when there is one, else the project's. Player data can thus be
  // changed before Enter(), but types bound by the scene, such as the game manager, can be
  // resolved only after it.
  template <class T>
  std::shared_ptr<T> Resolve() {
    platform::DiContainer* scene = platform::ContainerLocator::FirstScene();
    return scene ? scene->Resolve<T>() : project.Container().Resolve<T>();
  }
  // This and the next two return references into objects the container holds, so they need Enter()
  // first and must not be kept once the scene is left.
  GameStateMachine& Machine() { return *Resolve<GameStateMachine>(); }
  GameManager& Manager() { return *Resolve<GameManager>(); }
  Brush& TheBrush() { return *Resolve<Brush>(); }
  // The current state when it is a TState, else null.
  template <class TState>
  std::shared_ptr<TState> State() {
    // The cast also accepts a class derived from TState and gives null when there is no current
    // state. Callers that dereference the result should be sure of the state first.
    return std::dynamic_pointer_cast<TState>(Machine().CurrentState());
  }
  template <class TState>
  bool IsIn() {
    // Compares state types and does not cast, so unlike State() it does not take a derived state
    // for its base. No current state counts as false.
    const auto current = Machine().CurrentState();
    return current && halvane::StateTypeOf(*current) == halvane::StateTypeOf<TState>();
  }
  // What the log's unhandled-error channel got, for a test to expect none.
  std::vector<std::string> UnhandledErrors() const { return platform::LogConsole::Instance().Unhandled(); }

  // Declared first and so destroyed last: the preference store below works in this directory.
  platform::TempDir dir{"coloring-world"};
  std::shared_ptr<test_support::RecordingLogService> log = std::make_shared<test_support::RecordingLogService>();
  std::shared_ptr<platform::PreferenceStore> prefs = std::make_shared<platform::PreferenceStore>(dir.Path());
  std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
  std::shared_ptr<RecordingAds> ads = std::make_shared<RecordingAds>();
  std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
  std::shared_ptr<RecordingMainSceneLoader> mainScene = std::make_shared<RecordingMainSceneLoader>();
  // The loop and scenes used here come from the base class, which is built before any of these
  // members.
  platform::TweenManager tweens{loop};
  platform::AssetSystem system{loop, scenes};
  std::shared_ptr<corbelin::GameAssets> assets = std::make_shared<corbelin::GameAssets>(system);
  corbelin::ObjectPoolManager pools{assets};
  // Declared last, so it is destroyed first, while the services, assets and pools bound in it or
  // used by its objects still exist.
  platform::ProjectContext project;
};

}  // namespace tintfold::testing
