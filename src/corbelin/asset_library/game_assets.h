#pragma once
// The asset library over the platform's asset system (see i_game_assets.h).
//
// Maps: loadingAssets (loads in flight), loadedAssets and loadedScenes
// (completed successful loads), and the per-scene lists of keys to release
// when that scene is left. A released or unloaded key leaves every list, so a
// later load of the key is never released on behalf of an old listing.
//
// The library may outlive its asset system (a scene's objects let go of it
// during teardown): once the system is gone, loads fail with "The asset
// system is gone: '<key>' cannot be loaded" and releases do nothing.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "corbelin/asset_library/i_game_assets.h"
#include "platform/di/inject.h"

namespace corbelin {

class GameAssets : public IGameAssets {
 public:
  using Inject = platform::Inject<>;

  // On the current asset system (AssetSystem::Require()).
  GameAssets();
  explicit GameAssets(platform::AssetSystem& system);
  ~GameAssets() override;
  GameAssets(const GameAssets&) = delete;
  GameAssets& operator=(const GameAssets&) = delete;

  platform::AsyncOperationHandle<> DownloadDependenciesAsync(
      const platform::AssetLabelReference& labelReference) override;
  platform::AsyncOperationHandle<> DownloadDependenciesAsync(const std::vector<std::string>& keys,
                                                             platform::MergeMode mode = platform::MergeMode::Intersection) override;
  platform::AsyncOperationHandle<platform::SceneInstance> LoadSceneAsync(const std::string& key,
                                                                         platform::LoadSceneMode loadMode = platform::LoadSceneMode::Single,
                                                                         bool activeOnLoad = true) override;
  platform::AsyncOperationHandle<platform::SceneInstance> LoadSceneAsync(const platform::AssetReference& sceneRef,
                                                                         platform::LoadSceneMode loadMode = platform::LoadSceneMode::Single,
                                                                         bool activeOnLoad = true) override;
  platform::AsyncOperationHandle<platform::SceneInstance> UnloadSceneAsync(const std::string& key) override;
  platform::AsyncOperationHandle<platform::SceneInstance> UnloadSceneAsync(
      const platform::AssetReference& sceneRef) override;
  void UnloadUnusedAssets(const std::string& sceneName) override;
  platform::AsyncOperationHandle<std::vector<platform::AsyncOperationHandle<platform::Object>>>
  LoadAssetsByLabelAsync(const std::string& label) override;
  void ReleaseAsset(const std::string& key) override;
  void ReleaseAsset(const platform::AssetReference& assetReference) override;
  platform::Task<platform::ObjectRef<platform::GameObject>> InstantiateAsync(const std::string& key,
                                                                             const glm::vec3& position,
                                                                             const glm::quat& rotation,
                                                                             platform::Transform* parent = nullptr,
                                                                             bool trackHandle = true) override;
  bool DestroyGameObject(platform::GameObject& gameObject) override;
  AssetHandleMap& GetLoadingAssets() override { return loadingAssets_; }

  platform::AsyncOperationHandle<> LoadAssetCore(const std::string& key, bool isAutoUnload,
                                                 const std::string& targetScene) override;

  // Read access for diagnostics and tests.
  const AssetHandleMap& LoadedAssets() const { return loadedAssets_; }
  const AssetHandleMap& LoadedScenes() const { return loadedScenes_; }
  // The keys listed for release when `sceneName` is left (empty when none).
  std::vector<std::string> AutoUnloadKeys(const std::string& sceneName) const;

 private:
  platform::AsyncOperationHandle<> InternalLoadAsync(const std::string& key, AssetHandleMap& loadedMap,
                                                     bool isAutoUnload, const std::string& targetScene,
                                                     const std::function<platform::AsyncOperationHandle<>()>& start);
  void TrackingAssetByScene(const std::string& key, const std::string& targetScene);
  // Takes the key out of the first map holding it (loading, loaded, scenes)
  // and out of every auto-unload list; false (and the warning) when none does.
  bool TakeHandle(const std::string& key, platform::AsyncOperationHandle<>& handle);
  bool SystemAlive() const {
    const std::shared_ptr<const bool> alive = systemLifetime_.lock();
    return alive && *alive;
  }
  // A failed operation for a load asked of a system that is gone.
  static platform::AsyncOperationHandle<> SystemGone(const std::string& key);

  platform::AssetSystem& system_;
  std::weak_ptr<const bool> systemLifetime_;
  AssetHandleMap loadingAssets_;
  AssetHandleMap loadedAssets_;
  AssetHandleMap loadedScenes_;
  std::unordered_map<std::string, std::vector<std::string>> assetsAutoUnloadByScene_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace corbelin
