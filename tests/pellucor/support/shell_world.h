/*
 * Builds the shell's services in a project container and drives them frame by frame from a manual
 * clock, so a test decides when time passes. The fixture's constructor resets process-wide state
 * and registers the stock assets; a test adds its own content and then calls Boot(), which
 * installs the bindings, starts localization and hands the screen manager its canvas roots. After
 * that, Resolve() reaches the services, while Frame(), RunUntil() and Await() move the work along.
 * The log and audio recorders are shared between fixture and container, so a test reads from its
 * own members what the services asked for.
 */
#pragma once
// The game shell's app-wide services on a stepped engine, for tests: a
// project container with the real screen flow, asset library, object pools,
// overlay canvas, transition manager, effect spawner, screen and scene
// providers and the locale service over the shipped "Data" table and notice
// table; a recording log and audio service; the current scene's UI canvas.
// Every load takes one frame.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corbelin/asset_library/game_assets.h"
#include "corbelin/audio/i_audio_service.h"
#include "corbelin/object_pool/object_pool_manager.h"
#include "corbelin/screenflow/common_screen/screen_flow_assets.h"
#include "corbelin/screenflow/current_scene.h"
#include "corbelin/screenflow/screen_flow_installer.h"
#include "corbelin/screenflow/screen_manager/screen_manager.h"
#include "corbelin/screenflow/ui_roots/root_ui_canvas.h"
#include "pellucor/blueprints/popup_notify_data_blueprint.h"
#include "pellucor/main/systems/vfx/spawn_vfx_system.h"
#include "pellucor/main/ui/game_ui_assets.h"
#include "pellucor/main/ui/overlay/root_ui_overlay_effect.h"
#include "pellucor/main/ui/transition/transition_manager.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/provider/translate_scene_provider.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "pellucor/support/shipped_tables.h"
#include "platform/core/application.h"
#include "platform/core/log_console.h"
#include "platform/di/project_context.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/engine.h"
#include "platform/glue/binding_sources.h"
#include "platform/localization/localization.h"
#include "platform/loop/clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "support/log_services.h"

namespace pellucor::testing {

// Notes what the game asks of the audio service.
class RecordingAudioService : public corbelin::IAudioService {
 public:
  using IAudioService::PlaySound;
  // Both overloads keep the name alone: the source, flag and numbers passed along are dropped, so
  // a test can't tell from the list which overload was called.
  void PlaySound(const std::string& name, platform::ObjectRef<platform::AudioSource>) override {
    sounds.push_back(name);
  }
  void PlaySound(const std::string& name, bool, float, float) override { sounds.push_back(name); }
  void StopAllSound() override {}
  void StopAll() override {}
  void PlayPlayList(const std::string& musicName, bool random, float volumeScale, float fadeSeconds,
                    bool persist) override {
    // Filled by position, so the order of Music's fields must match this list; swapping the two
    // floats there would still compile and record wrong values.
    playLists.push_back(Music{musicName, random, volumeScale, fadeSeconds, persist});
  }
  // Stopping one play list and stopping all of them share a counter: one call of each leaves
  // playListStops at 2.
  void StopPlayList() override { ++playListStops; }
  void StopAllPlayList() override { ++playListStops; }
  void PauseEverything() override {}
  void ResumeEverything() override {}

  struct Music {
    std::string name;
    bool random;
    float volumeScale;
    float fadeSeconds;
    bool persist;
  };
  // Grows in call order and keeps repeats; stopping sounds removes nothing from it.
  std::vector<std::string> sounds;
  std::vector<Music> playLists;
  int playListStops = 0;
};

// The app-wide bindings of the shell that these tests use, as the project
// context makes them.
class ShellInstaller : public platform::Installer {
 public:
  ShellInstaller(std::shared_ptr<test_support::RecordingLogService> log,
                 std::shared_ptr<RecordingAudioService> audio)
      : log_(std::move(log)), audio_(std::move(audio)) {}
  void InstallBindings() override {
    auto& c = Container();
    c.Bind<ScreenProvider>().AsCached().NonLazy();
    c.Bind<TranslateSceneProvider>().AsSingle().NonLazy();
    Install<platform::SignalBusInstaller>();
    c.Bind<corbelin::ILogService>().FromInstance(log_).AsSingle();
    c.Bind<corbelin::IGameAssets>().To<corbelin::GameAssets>().AsSingle();
    c.Bind<corbelin::IAudioService>().FromInstance(audio_).AsSingle();
    c.Bind<corbelin::ObjectPoolManager>().AsSingle().NonLazy();
    Install<corbelin::ScreenFlowInstaller>();
    // The table is read and parsed right here, while the bindings are being made, not when
    // somebody first resolves it.
    c.Bind<PopupNotifyDataBlueprint>()
        .FromInstance(ReadShipped<PopupNotifyDataBlueprint>())
        .AsSingle();
    // A fresh default record for each install, so no locale choice carries over from another test.
    c.Bind<LocalizationLocalData>().FromInstance(std::make_shared<LocalizationLocalData>()).AsSingle();
    c.Bind<RootUIOverlayEffect>()
        .FromFactory(platform::ComponentOnNewTemplateInstance{std::string(kRootOverlayUIEffectKey)})
        .AsSingle()
        .NonLazy();
    c.Bind<SpawnVfxSystem>().AsSingle();
    c.Bind<TransitionManager, ITransitionManager>().AsSingle();
    c.Bind<LocalizationSystem>().AsSingle();
  }

 private:
  std::shared_ptr<test_support::RecordingLogService> log_;
  std::shared_ptr<RecordingAudioService> audio_;
};

// Seconds per frame, used for both the clock and the loop so that the two stay in step; 60 frames
// make one second.
inline constexpr double kFrame = 1.0 / 60;

class ShellWorld : public ::testing::Test {
 protected:
  // The members, the engine among them, are already built when this body runs. The log,
  // application, localization and scene name are static state that outlives a test, so they are
  // set afresh here.
  ShellWorld() {
    platform::LogConsole::Instance().Clear();
    platform::Application::Instance().ResetForTests();
    platform::Localization::Reset();
    // The same name the engine member is given for its first scene; change both together.
    corbelin::CurrentScene::Name = "1.MainScene";
    engine.loop.SetFixedDeltaTime(0);
    engine.assets.SetLoadFrames(1);
    platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
    corbelin::RegisterScreenFlowAssets(engine.assets);
    RegisterGameUIAssets(engine.assets);
  }
  ~ShellWorld() override {
    // The container goes first, while the scene name and localization are still as its services
    // knew them. Left to member destruction, it would go only after the resets below.
    project.reset();
    corbelin::CurrentScene::Name.clear();
    platform::Localization::Reset();
  }

  // Installs and finishes the project container, then gives the screen
  // manager the scene's UI canvas. Tests register their own content first.
  void Boot() {
    // Until this runs, project is null and Resolve() must not be called.
    project = std::make_unique<platform::ProjectContext>();
    project->Install<ShellInstaller>(log, audio);
    project->FinishInstall();
    Resolve<LocalizationSystem>()->InitLocalization();
    // Comes after FinishInstall() because it resolves the screen manager from the container.
    BuildCanvas();
  }

  void BuildCanvas() {
    platform::GameObject& canvasObject = platform::GameObject::Create<platform::RectTransform>("RootUICanvas");
    canvasObject.AddComponent<platform::Canvas>();
    auto& canvas = canvasObject.AddComponent<corbelin::RootUICanvas>();
    // The three roots are siblings under the canvas, created in the order show, closed, overlay.
    // The canvas component and the screen manager are given the same transforms.
    canvas.rootUIShowTransform = &Stretched("RootUIShow", canvasObject);
    canvas.rootUIClosedTransform = &Stretched("RootUIClosed", canvasObject);
    canvas.rootUIOverlayTransform = &Stretched("RootUIOverlay", canvasObject);
    auto manager = Resolve<corbelin::IScreenManager>();
    manager->SetRootUICanvas(&canvas);
    manager->SetCurrentRootScreen(canvas.rootUIShowTransform);
    manager->SetCurrentHiddenRoot(canvas.rootUIClosedTransform);
    manager->SetCurrentOverlayRoot(canvas.rootUIOverlayTransform);
  }
  static platform::Transform& Stretched(const std::string& name, platform::GameObject& parent) {
    platform::GameObject& object = platform::GameObject::Create<platform::RectTransform>(name);
    // The downcast holds because the object was created with a RectTransform as its transform.
    auto& rect = static_cast<platform::RectTransform&>(object.GetTransform());
    // Parented before stretching, since the stretch is measured against the parent.
    rect.SetParent(&parent.GetTransform(), false);
    rect.StretchToParent();
    return rect;
  }

  template <class T>
  std::shared_ptr<T> Resolve() {
    return project->Container().Resolve<T>();
  }

  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // Time moves before the step, so code run within the frame already reads the new time.
      clock->Advance(std::chrono::duration<double>(kFrame));
      engine.loop.Step(kFrame);
    }
  }
  // Steps frames until `done`, at most `maxFrames`.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 1200) {
    // The condition is tested before each frame, so one that already holds costs no frame. It is
    // asked once more on return, which counts a success in the very last frame, so it must be free
    // of side effects. The default 1200 frames are 20 seconds of game time.
    for (int i = 0; i < maxFrames && !done(); ++i) Frame();
    return done();
  }
  // Runs `task` to its end; fails the test when it does not end.
  template <class T>
  T Await(const platform::Task<T>& task, int maxFrames = 1200) {
    // A non-fatal check, because a fatal one can't be used in a function that returns a value.
    EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }, maxFrames)) << "the task did not finish";
    if constexpr (!std::is_void_v<T>) {
      return task.Result();
    } else {
      task.Result();
    }
  }

  // The engine log's information lines that start with `prefix`, in order.
  static std::vector<std::string> InfoLines(const std::string& prefix) {
    std::vector<std::string> out;
    for (const platform::LogEntry& entry : platform::LogConsole::Instance().Entries()) {
      // Searching backwards from position 0 can match only at the start: "Load" finds "Load done"
      // but not "Reload". An empty prefix takes every information line.
      if (entry.kind == platform::LogKind::Info && entry.text.rfind(prefix, 0) == 0) out.push_back(entry.text);
    }
    return out;
  }
  // Checked only where a test calls it; the destructor does not do so.
  static void ExpectNothingUnseen() { EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty()); }

  // Must stay above engine, which is constructed from it.
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock, "1.MainScene"};
  std::shared_ptr<test_support::RecordingLogService> log =
      std::make_shared<test_support::RecordingLogService>();
  std::shared_ptr<RecordingAudioService> audio = std::make_shared<RecordingAudioService>();
  // Declared last; empty until Boot().
  std::unique_ptr<platform::ProjectContext> project;
};

}  // namespace pellucor::testing
