#pragma once
// Switches scenes and keeps the name of the current one.
//
// A switch fires StartLoadingNewSceneSignal, sets CurrentSceneName to the
// new scene, loads it, releases what the asset library loaded for the scene
// left (its screens' views among them) and fires FinishLoadingNewSceneSignal.
// A failed load fails the returned task: the start signal has fired and the
// name is already the new one, but the finish signal is not fired and
// nothing of the last scene is released. Two switches at once are not
// serialised. Main thread only; made once for the app.

#include <memory>
#include <string>
#include <vector>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/current_scene.h"
#include "platform/assets/scene_instance.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/scene/fwd.h"
#include "platform/tasks/task.h"

namespace corbelin {

class SceneDirector {
 public:
  using Inject = platform::Inject<platform::SignalBus, IGameAssets>;

  // The scene the last switch went to; empty until the first switch. Set at
  // the start of every switch, before the new scene has loaded. Writable by
  // anyone who switches scenes another way (the loading screen does). The
  // same string as CurrentScene::Name.
  static inline std::string& CurrentSceneName = CurrentScene::Name;

  SceneDirector(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<IGameAssets> gameAssets);

  // The same as LoadSingleSceneByAssetKeyAsync.
  platform::Task<platform::SceneInstance*> LoadSingleSceneAsync(
      std::string sceneName, platform::LoadSceneMode loadMode = platform::LoadSceneMode::Single,
      bool activeOnLoad = true);
  // The switch through the asset library. The scene instance stays valid
  // until the scene is unloaded through the asset library.
  platform::Task<platform::SceneInstance*> LoadSingleSceneByAssetKeyAsync(
      std::string sceneName, platform::LoadSceneMode loadMode = platform::LoadSceneMode::Single,
      bool activeOnLoad = true);
  // The switch through the scene manager's own loading, by name, single mode;
  // the scene is built in the next frame. An unknown name fails the task.
  platform::Task<> LoadSingleSceneBySceneManagerAsync(std::string sceneName);
  // Loads the first name in single mode and the others additively, all
  // started at once, then makes the scene named `activesScene` active.
  platform::Task<> LoadMultipleSceneAsync(std::string activesScene, std::vector<std::string> sceneNames);
  // Unloads one scene loaded through the asset library and releases what was
  // loaded for it. No signal; CurrentSceneName stays.
  platform::Task<> UnloadSceneAsync(std::string sceneName);

 private:
  // Starts the engine's release of assets nothing references any more.
  static platform::Task<> UnloadUnusedEngineAssets();
  // Steps 1 and 2 of every switch: the start signal, then the name; returns
  // the name left.
  std::string BeginSwitch(const std::string& sceneName);
  // A switch in single mode destroys every scene loaded before, not only the
  // one left: releases what was loaded for each other scene of the last
  // LoadMultipleSceneAsync, except the ones in `kept`, and forgets the group.
  void ReleaseLastGroup(const std::vector<std::string>& kept);

  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<IGameAssets> gameAssets_;
  // The scenes the last LoadMultipleSceneAsync loaded, until a switch in
  // single mode replaces them.
  std::vector<std::string> lastGroup_;
};

}  // namespace corbelin
