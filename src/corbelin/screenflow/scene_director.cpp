/*
 * Carries out scene switches as coroutines. A switch starts in BeginSwitch, which fires the start
 * signal and swaps the global scene name, then loads, releases the assets of the scene left and
 * fires the finish signal. The name left is held in a local of the coroutine until its assets are
 * released, while lastGroup_ carries the scenes of a multiple load over to the next single-mode
 * switch. UnloadSceneAsync stays outside this path.
 */
#include "corbelin/screenflow/scene_director.h"

#include <algorithm>
#include <utility>

#include "corbelin/screenflow/signals/scene_signals.h"
#include "platform/core/log_console.h"
#include "platform/scene/scene_manager.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/when_all.h"

namespace corbelin {
namespace {

platform::Task<> AwaitOperation(platform::AsyncOperationHandle<> handle) { co_await handle; }

}  // namespace

SceneDirector::SceneDirector(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<IGameAssets> gameAssets)
    : signalBus_(std::move(signalBus)), gameAssets_(std::move(gameAssets)) {}

std::string SceneDirector::BeginSwitch(const std::string& sceneName) {
  // Fired before the name changes, so a handler that runs during Fire still reads the scene being
  // left.
  signalBus_->Fire(StartLoadingNewSceneSignal{});
  std::string lastScene = std::exchange(CurrentSceneName, sceneName);
  return lastScene;
}

void SceneDirector::ReleaseLastGroup(const std::vector<std::string>& kept) {
  // Emptying the member first means a group is released at most once. With the group {A, B, C} and
  // a switch from A to D, kept is {D, A}, so B and C are unloaded here.
  const std::vector<std::string> group = std::exchange(lastGroup_, {});
  for (const std::string& scene : group) {
    if (std::find(kept.begin(), kept.end(), scene) == kept.end()) gameAssets_->UnloadUnusedAssets(scene);
  }
}

platform::Task<> SceneDirector::UnloadUnusedEngineAssets() {
  // The asset system unmakes an asset when its last holder releases it, so
  // nothing unreferenced is left behind for the engine to sweep.
  co_return;
}

platform::Task<platform::SceneInstance*> SceneDirector::LoadSingleSceneAsync(std::string sceneName,
                                                                             platform::LoadSceneMode loadMode,
                                                                             bool activeOnLoad) {
  return LoadSingleSceneByAssetKeyAsync(std::move(sceneName), loadMode, activeOnLoad);
}

platform::Task<platform::SceneInstance*> SceneDirector::LoadSingleSceneByAssetKeyAsync(
    std::string sceneName, platform::LoadSceneMode loadMode, bool activeOnLoad) {
  const std::string lastScene = BeginSwitch(sceneName);
  auto load = gameAssets_->LoadSceneAsync(sceneName, loadMode, activeOnLoad);
  platform::SceneInstance* scene = co_await load;
  UnloadUnusedEngineAssets().Forget();
  gameAssets_->UnloadUnusedAssets(lastScene);
  // An additive load leaves the earlier scenes standing, so the group then waits for a later
  // single-mode switch. lastScene counts as kept because its assets were released just above, and
  // sceneName because it has just been loaded.
  if (loadMode == platform::LoadSceneMode::Single) ReleaseLastGroup({sceneName, lastScene});
  signalBus_->Fire(FinishLoadingNewSceneSignal{});
  co_return scene;
}

platform::Task<> SceneDirector::LoadSingleSceneBySceneManagerAsync(std::string sceneName) {
  const std::string lastScene = BeginSwitch(sceneName);
  // The scene manager builds a scene at once; the load completes in the next
  // frame as an asynchronous load would.
  co_await platform::NextFrame();
  platform::SceneManager::Require().LoadScene(sceneName, platform::LoadSceneMode::Single);
  UnloadUnusedEngineAssets().Forget();
  gameAssets_->UnloadUnusedAssets(lastScene);
  ReleaseLastGroup({sceneName, lastScene});
  signalBus_->Fire(FinishLoadingNewSceneSignal{});
}

platform::Task<> SceneDirector::LoadMultipleSceneAsync(std::string activesScene, std::vector<std::string> sceneNames) {
  const std::string lastScene = BeginSwitch(activesScene);
  std::vector<platform::Task<>> loads;
  // The tasks in loads yield no value, so the handles are kept to read the scene instances once
  // the loads have finished.
  std::vector<platform::AsyncOperationHandle<platform::SceneInstance>> handles;
  loads.reserve(sceneNames.size() + 1);
  handles.reserve(sceneNames.size());
  for (std::size_t i = 0; i < sceneNames.size(); ++i) {
    // For {A, B, C}, A loads in Single mode and B and C in Additive mode. Single must come first,
    // because it replaces the scenes already loaded.
    const auto mode = i == 0 ? platform::LoadSceneMode::Single : platform::LoadSceneMode::Additive;
    handles.push_back(gameAssets_->LoadSceneAsync(sceneNames[i], mode, true));
    loads.push_back(AwaitOperation(handles.back()));
  }
  loads.push_back(UnloadUnusedEngineAssets());
  gameAssets_->UnloadUnusedAssets(lastScene);
  if (!sceneNames.empty()) {
    // The new names are kept because their loads have already started. The old group has to be
    // released before lastGroup_ is overwritten.
    std::vector<std::string> kept = sceneNames;
    kept.push_back(lastScene);
    ReleaseLastGroup(kept);
    lastGroup_ = sceneNames;
  }
  co_await platform::WhenAll(std::move(loads));

  platform::SceneManager& scenes = platform::SceneManager::Require();
  platform::Scene* active = nullptr;
  for (const auto& handle : handles) {
    platform::SceneInstance* instance = handle.Result();
    if (instance != nullptr && instance->Key() == activesScene) active = instance->GetScene();
  }
  // Falls back on a lookup by name when no scene loaded here has that key, for example when
  // activesScene is not among sceneNames.
  if (active == nullptr) active = scenes.GetSceneByName(activesScene);
  if (active != nullptr) {
    scenes.SetActiveScene(*active);
  } else {
    platform::LogConsole::Instance().Warning("[SceneDirector] The scene " + activesScene +
                                             " to make active was not loaded");
  }
  signalBus_->Fire(FinishLoadingNewSceneSignal{});
}

platform::Task<> SceneDirector::UnloadSceneAsync(std::string sceneName) {
  auto unload = gameAssets_->UnloadSceneAsync(sceneName);
  // A handle without an operation has nothing to wait for; the asset release below still runs.
  if (unload.Operation()) co_await AwaitOperation(unload);
  gameAssets_->UnloadUnusedAssets(sceneName);
}

}  // namespace corbelin
