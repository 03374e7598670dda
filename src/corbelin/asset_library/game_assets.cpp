/*
 * Shares asset-system loads by key and releases them by key or by scene. A load enters
 * loadingAssets_ when it starts, and its completion callback moves it to loadedAssets_ or
 * loadedScenes_, or drops it on failure. Auto-unload loads are also listed under a scene name when
 * they succeed, and UnloadUnusedAssets later works through that list. Releases and scene unloads
 * go through TakeHandle, which strikes the key from the maps and lists before the system is asked
 * to let go. The system is held by reference, so the entry points check SystemAlive before using
 * it.
 */
#include "corbelin/asset_library/game_assets.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "corbelin/asset_library/load_assets_by_label_operation.h"
#include "platform/core/log_console.h"
#include "platform/scene/scene_manager.h"

namespace corbelin {

using platform::AsyncOperationHandle;
using platform::LogConsole;

void IGameAssets::CheckRuntimeKey(const platform::AssetReference& reference) {
  if (!reference.RuntimeKeyIsValid()) {
    throw InvalidKeyError(fmt::format("{0} is not valid for '{1}'.", "RuntimeKey", reference.ToString()));
  }
}

GameAssets::GameAssets() : GameAssets(platform::AssetSystem::Require()) {}

// The reference alone cannot tell whether the system still exists, so its lifetime token is kept
// beside it as a weak pointer. SystemAlive reads that token and must come before any use of
// system_.
GameAssets::GameAssets(platform::AssetSystem& system) : system_(system), systemLifetime_(system.Lifetime()) {
  // The reserved sizes are starting capacities, not limits; both maps grow past them.
  loadingAssets_.reserve(20);
  loadedAssets_.reserve(100);
}

GameAssets::~GameAssets() { *alive_ = false; }

// Builds an operation that has already failed, so a caller waiting on it learns the reason through
// the usual failure path instead of getting an empty handle.
AsyncOperationHandle<> GameAssets::SystemGone(const std::string& key) {
  auto operation = std::make_shared<platform::AsyncOperation>();
  operation->SetDebugName(key);
  operation->Fail(fmt::format("The asset system is gone: '{}' cannot be loaded", key));
  return AsyncOperationHandle<>(operation);
}

// [SECTION] Loads

AsyncOperationHandle<> GameAssets::LoadAssetCore(const std::string& key, bool isAutoUnload,
                                                 const std::string& targetScene) {
  // Capturing key by reference is sound because InternalLoadAsync calls the lambda before it
  // returns and does not store it.
  return InternalLoadAsync(key, loadedAssets_, isAutoUnload, targetScene,
                           [this, &key] { return AsyncOperationHandle<>(system_.LoadAssetAsync(key)); });
}

// Common path of asset and scene loads. The caller supplies the map for finished loads and a start
// function, which runs when the key is in neither that map nor loadingAssets_. A start that throws
// yields an empty handle, while a load that fails later is reported through its own handle.
AsyncOperationHandle<> GameAssets::InternalLoadAsync(const std::string& key, AssetHandleMap& loadedMap,
                                                     bool isAutoUnload, const std::string& targetScene,
                                                     const std::function<AsyncOperationHandle<>()>& start) {
  if (!SystemAlive()) return SystemGone(key);
  try {
    if (auto it = loadedMap.find(key); it != loadedMap.end()) return it->second;
    if (auto it = loadingAssets_.find(key); it != loadingAssets_.end()) return it->second;
    AsyncOperationHandle<> handle = start();
    // Filed before the callback is attached, because the callback looks the key up here and would
    // file nothing if it ran first.
    loadingAssets_[key] = handle;
    // Assets and scenes share loadingAssets_, so the callback has to remember which map receives
    // the finished load. The target is a member of this object, so the pointer is good for as long
    // as the alive check below passes.
    AssetHandleMap* filed = &loadedMap;
    // The callback can outlive the library. A weak pointer lets it notice that without prolonging
    // anything, and it must be tested before any member is touched.
    std::weak_ptr<bool> alive = alive_;
    handle.Completed([this, alive, key, filed, isAutoUnload, targetScene](const AsyncOperationHandle<>& done) {
      if (alive.expired()) return;
      // Released (or replaced by a newer load) while it ran: file nothing.
      auto it = loadingAssets_.find(key);
      // Comparing handles matters when a key is released and requested again. If load 1 of a key
      // is released and load 2 takes its place, load 1 completes, finds load 2 in the map, and
      // returns with load 2 still in flight.
      if (it == loadingAssets_.end() || !(it->second == done)) return;
      loadingAssets_.erase(it);
      if (!done.Succeeded()) {
        // A failure is not kept: every waiter sees it, the next request loads anew.
        LogConsole::Instance().Error(fmt::format("Unable to load load assets {0}, error: {1}", key, done.Error()));
        try {
          // The key has already left the map, so no later ReleaseAsset could find this handle; it
          // is released here. An exception from the release is swallowed so that it does not
          // escape the completion callback.
          if (done.IsValid()) system_.Release(done);
        } catch (const std::exception&) {
        }
        return;
      }
      if (isAutoUnload) TrackingAssetByScene(key, targetScene);
      (*filed)[key] = done;
    });
    return handle;
  } catch (const std::exception& e) {
    LogConsole::Instance().Error(fmt::format("Unable to load load assets {0}, error: {1}", key, e.what()));
    // Whatever was filed before the exception is removed, so the next request for the key starts a
    // new load.
    loadedMap.erase(key);
    loadingAssets_.erase(key);
    return {};
  }
}

void GameAssets::TrackingAssetByScene(const std::string& key, const std::string& targetScene) {
  // With no target scene, the scene active at completion counts, not the one active at the
  // request. A load asked for in scene A that finishes after B became active is listed under B.
  const std::string scene = targetScene.empty() ? system_.Scenes().ActiveScene().Name() : targetScene;
  assetsAutoUnloadByScene_[scene].push_back(key);
}

std::vector<std::string> GameAssets::AutoUnloadKeys(const std::string& sceneName) const {
  auto it = assetsAutoUnloadByScene_.find(sceneName);
  return it == assetsAutoUnloadByScene_.end() ? std::vector<std::string>{} : it->second;
}

AsyncOperationHandle<std::vector<AsyncOperationHandle<platform::Object>>> GameAssets::LoadAssetsByLabelAsync(
    const std::string& label) {
  if (!SystemAlive()) return SystemGone(label).Convert<std::vector<AsyncOperationHandle<platform::Object>>>();
  // The operation works directly on the library's maps, so its loads are shared with later
  // requests by key.
  auto operation = std::make_shared<LoadAssetsByLabelOperation>(&loadedAssets_, &loadingAssets_, label);
  return system_.StartOperation<std::vector<AsyncOperationHandle<platform::Object>>>(operation);
}

// [SECTION] Release

bool GameAssets::TakeHandle(const std::string& key, AsyncOperationHandle<>& handle) {
  bool found = false;
  for (AssetHandleMap* map : {&loadingAssets_, &loadedAssets_, &loadedScenes_}) {
    if (auto it = map->find(key); it != map->end()) {
      // The handle is copied out before the erase, which destroys the map's own copy and
      // invalidates the iterator.
      handle = it->second;
      map->erase(it);
      found = true;
      break;
    }
  }
  if (!found) {
    LogConsole::Instance().Warning(fmt::format(
        "[GameAssets] Cannot {0} RuntimeKey '{1}': It is not loading or loaded.", "ReleaseAsset", key));
    return false;
  }
  // The key's listings belong to the load just taken; a later load of the key
  // must not be released on their account.
  for (auto& [scene, keys] : assetsAutoUnloadByScene_) std::erase(keys, key);
  return true;
}

void GameAssets::ReleaseAsset(const std::string& key) {
  if (!SystemAlive()) return;
  try {
    AsyncOperationHandle<> handle;
    // The key is forgotten before the system releases the handle, so a release that throws still
    // leaves no entry behind. Taking a load still in flight also keeps its completion callback
    // from filing it.
    if (!TakeHandle(key, handle)) return;
    system_.Release(handle);
  } catch (const std::exception&) {
    LogConsole::Instance().Error(fmt::format("[GameAssets] Unable to Release {0}", key));
  }
}

void GameAssets::ReleaseAsset(const platform::AssetReference& assetReference) {
  // Runs outside the try block of the string overload, so an invalid reference reaches the caller
  // as an exception.
  CheckRuntimeKey(assetReference);
  ReleaseAsset(assetReference.RuntimeKey());
}

// [SECTION] Scenes

AsyncOperationHandle<platform::SceneInstance> GameAssets::LoadSceneAsync(const std::string& key,
                                                                         platform::LoadSceneMode loadMode,
                                                                         bool activeOnLoad) {
  // The scene's key doubles as its target scene: loading "Level1" lists "Level1" under "Level1",
  // and UnloadUnusedAssets("Level1") then unloads the scene itself.
  return InternalLoadAsync(key, loadedScenes_, true, key,
                           [&] {
                             return AsyncOperationHandle<>(system_.LoadSceneAsync(key, loadMode, activeOnLoad, 100));
                           })
      .Convert<platform::SceneInstance>();
}

AsyncOperationHandle<platform::SceneInstance> GameAssets::LoadSceneAsync(const platform::AssetReference& sceneRef,
                                                                         platform::LoadSceneMode loadMode,
                                                                         bool activeOnLoad) {
  return LoadSceneAsync(sceneRef.RuntimeKey(), loadMode, activeOnLoad);
}

AsyncOperationHandle<platform::SceneInstance> GameAssets::UnloadSceneAsync(const std::string& key) {
  if (!SystemAlive()) return {};
  try {
    AsyncOperationHandle<> handle;
    if (!TakeHandle(key, handle)) return {};
    if (!handle.IsValid()) return {};
    return system_.UnloadSceneAsync(handle.Convert<platform::SceneInstance>(), true);
  } catch (const std::exception&) {
    LogConsole::Instance().Error(fmt::format("[GameAssets] Unable to Unload Scene {0}", key));
    return {};
  }
}

AsyncOperationHandle<platform::SceneInstance> GameAssets::UnloadSceneAsync(const platform::AssetReference& sceneRef) {
  return UnloadSceneAsync(sceneRef.RuntimeKey());
}

void GameAssets::UnloadUnusedAssets(const std::string& sceneName) {
  if (sceneName.empty() || !SystemAlive()) return;
  auto it = assetsAutoUnloadByScene_.find(sceneName);
  if (it == assetsAutoUnloadByScene_.end()) return;
  // Taken out first: each release below also strikes its key from the lists.
  const std::vector<std::string> keys = std::move(it->second);
  assetsAutoUnloadByScene_.erase(it);
  for (const std::string& key : keys) {
    // A loaded scene has to go through the system's scene unload; other keys, including loads
    // still in flight, take the plain release.
    if (loadedScenes_.contains(key)) {
      (void)UnloadSceneAsync(key);
    } else {
      ReleaseAsset(key);
    }
  }
}

// [SECTION] Forwarders

AsyncOperationHandle<> GameAssets::DownloadDependenciesAsync(const platform::AssetLabelReference& labelReference) {
  if (!SystemAlive()) return SystemGone(labelReference.RuntimeKey());
  return system_.DownloadDependenciesAsync(labelReference.RuntimeKey(), false);
}

AsyncOperationHandle<> GameAssets::DownloadDependenciesAsync(const std::vector<std::string>& keys,
                                                             platform::MergeMode mode) {
  // The first key merely names the failed operation. The empty check is needed because front() on
  // an empty vector is undefined.
  if (!SystemAlive()) return SystemGone(keys.empty() ? std::string() : keys.front());
  return system_.DownloadDependenciesAsync(keys, mode, false);
}

namespace {
// Takes the handle by value and uses nothing of the library, so the wait can go on after the
// caller's arguments are gone.
platform::Task<platform::ObjectRef<platform::GameObject>> AwaitInstance(
    AsyncOperationHandle<platform::GameObject> handle) {
  platform::GameObject* instance = co_await handle;
  co_return platform::ObjectRef<platform::GameObject>(instance);
}
}  // namespace

platform::Task<platform::ObjectRef<platform::GameObject>> GameAssets::InstantiateAsync(
    const std::string& key, const glm::vec3& position, const glm::quat& rotation, platform::Transform* parent,
    bool trackHandle) {
  if (!SystemAlive()) return AwaitInstance(SystemGone(key).Convert<platform::GameObject>());
  return AwaitInstance(system_.InstantiateAsync(key, position, rotation, parent, trackHandle));
}

bool GameAssets::DestroyGameObject(platform::GameObject& gameObject) {
  return SystemAlive() && system_.ReleaseInstance(gameObject);
}

}  // namespace corbelin
