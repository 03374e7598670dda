#pragma once
// The app's start-up up to the main scene, for tests: an engine on a manual
// clock, the project container as the game installs it, the game's first scene,
// loading scene and stand-in assets, over a copy of the shipped resources
// in which a test may replace files. The blueprint load is the real one.
// Loads are journalled by key; ads never open, and the app-open wait ends
// at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "corbelin/asset_library/game_assets.h"
#include "corbelin/screenflow/current_scene.h"
#include "halvane/scenes/loading/loading_screen_ads.h"
#include "pellucor/installers/zephly_project_context.h"
#include "pellucor/scenes/app_tracking/app_tracking_controller.h"
#include "pellucor/scenes/loading/loading_scene_assets.h"
#include "pellucor/scenes/loading/loading_scene_installer.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "platform/core/application.h"
#include "platform/core/device.h"
#include "platform/core/log_console.h"
#include "platform/di/project_context.h"
#include "platform/engine.h"
#include "platform/localization/localization.h"
#include "platform/loop/clock.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"
#include "support/source_tree.h"

namespace pellucor::testing {

// Notes every key asked of the asset library, in order.
class JournalingGameAssets : public corbelin::GameAssets {
 public:
  using GameAssets::GameAssets;
  platform::AsyncOperationHandle<> LoadAssetCore(const std::string& key, bool isAutoUnload,
                                                 const std::string& targetScene) override {
    requested.push_back(key);
    if (onRequest) onRequest(key);
    return GameAssets::LoadAssetCore(key, isAutoUnload, targetScene);
  }
  bool WasRequested(const std::string& key) const {
    return std::find(requested.begin(), requested.end(), key) != requested.end();
  }
  std::vector<std::string> requested;
  std::function<void(const std::string&)> onRequest;
};

// No app-open ad, no wait for one, no banner.
class NoLoadingAds : public halvane::ILoadingScreenAds {
 public:
  bool IsOpenedAOAFirstOpen() const override { return false; }
  corbelin::BannerLoadStrategy BannerLoadStrategy() const override { return corbelin::BannerLoadStrategy::Manually; }
  float LoadingTimeToShowAOA() const override { return 0.0F; }
  void ShowBannerAd(int, int) override {}
};

class GameLoadingWorld : public ::testing::Test {
 public:
  GameLoadingWorld() {
    platform::Application::Instance().ResetForTests();
    platform::LogConsole::Instance().Clear();
    platform::Localization::Reset();
    platform::Device::Reset();
    corbelin::CurrentScene::Name.clear();
    std::filesystem::copy(test_support::ShippedResources(), resources.Path(), std::filesystem::copy_options::recursive);
    platform::Resources::SetRoot(resources.Path());
  }
  ~GameLoadingWorld() override {
    project.reset();
    corbelin::CurrentScene::Name.clear();
    platform::Localization::Reset();
    platform::Device::Reset();
    platform::Resources::ResetRoot();
  }

  // [SECTION] Before Boot

  // Replaces (or adds) the resource file at `relativePath`.
  void WriteResource(const std::string& relativePath, const std::string& text) {
    const std::filesystem::path path = resources.Path() / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  void WriteTable(const std::string& dataPath, const std::string& csv) {
    WriteResource("BlueprintData/" + dataPath + ".csv", csv);
  }
  // Stores record `typeName` as an earlier run would have.
  void StoreRecord(const std::string& typeName, const std::string& json) { prefs->SetString("LD-" + typeName, json); }

  // Registers the content, then builds the project container.
  void Boot() {
    RegisterGameTypes();
    engine.loop.SetFixedDeltaTime(0);
    engine.assets.SetLoadFrames(1);
    RegisterGameAssets(engine.assets);
    RegisterAppTrackingScene(engine.scenes);
    RegisterGameLoadingScene(engine.assets, engine.scenes);
    RegisterGamePictures(engine.assets);
    RegisterPreloadedViewTemplates(engine.assets);
    engine.scenes.RegisterSceneBuilder("1.MainScene", [](platform::Scene&) {});
    sceneLog = engine.scenes.SceneLoaded().Subscribe([this](platform::Scene* scene) {
      loadedScenes.push_back(scene->Name());
    });

    project = std::make_unique<platform::ProjectContext>();
    auto& c = project->Container();
    c.Bind<platform::PreferenceStore>().FromInstance(prefs).AsSingle();
    project->Install<ZephlyProjectContext>();
    c.Rebind<halvane::ILoadingScreenAds>().FromInstance(std::make_shared<NoLoadingAds>());
    c.Rebind<corbelin::IGameAssets>().FromInstance(assets);
    if (arrangeProject) arrangeProject(c);
    project->FinishInstall();
  }

  // [SECTION] Running

  bool IsLoaded(const std::string& scene) const { return engine.scenes.GetSceneByName(scene) != nullptr; }
  bool MainLoaded() const { return IsLoaded("1.MainScene"); }

  // Steps frames (with a little real time for the table readers) until
  // `done`, or gives up after a generous wall-clock guard.
  bool RunUntil(const std::function<bool()>& done) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < guard) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock->Advance(std::chrono::milliseconds(16));
      engine.loop.Step(1.0 / 60);
    }
  }
  // Loads the loading scene and runs until the main scene has loaded.
  bool LoadToMain() {
    engine.scenes.LoadScene("0.LoadingScene");
    return RunUntil([this] { return MainLoaded(); });
  }

  template <class T>
  std::shared_ptr<T> Resolve() {
    return project->Container().Resolve<T>();
  }

  // Whether an entry of `kind` holds `text`.
  static bool Logged(platform::LogKind kind, const std::string& text) {
    for (const platform::LogEntry& entry : platform::LogConsole::Instance().Entries()) {
      if (entry.kind == kind && entry.text.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // The texture keys asked for, in order (the shipped tables' own keys and
  // those of the test's tables all start with these).
  std::vector<std::string> Requested(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& key : assets->requested) {
      if (key.rfind(prefix, 0) == 0) out.push_back(key);
    }
    return out;
  }

  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock, "Boot"};
  platform::TempDir resources;
  platform::TempDir data;
  std::shared_ptr<platform::PreferenceStore> prefs = std::make_shared<platform::PreferenceStore>(data.Path());
  std::shared_ptr<JournalingGameAssets> assets = std::make_shared<JournalingGameAssets>(engine.assets);
  std::vector<std::string> loadedScenes;
  platform::Subscription sceneLog;
  std::unique_ptr<platform::ProjectContext> project;
  // Changes a test makes to the project bindings before they are finished.
  std::function<void(platform::DiContainer&)> arrangeProject;
};

}  // namespace pellucor::testing
