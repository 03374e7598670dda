#pragma once
// The asset library: the one door to content loaded by key.
//
// One load per key, shared by every caller: a key being loaded or loaded hands
// out the same operation (typed views of it). A load asked with isAutoUnload
// is listed, when it completes, for release when its scene is left
// (UnloadUnusedAssets); only the request that starts a load decides that. A
// failed load is not kept: the key is forgotten, every waiter sees the
// failure and the next request loads again. Failures and misuse are written
// to the engine's log console; only invalid asset references throw.
//
// Templates are non-virtual conveniences over the virtual LoadAssetCore, so a
// subclass that overrides LoadAssetCore changes every typed load.

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/assets/asset_reference.h"
#include "platform/assets/asset_system.h"
#include "platform/assets/async_operation.h"
#include "platform/assets/scene_instance.h"
#include "platform/scene/game_object.h"
#include "platform/scene/fwd.h"
#include "platform/tasks/task.h"

namespace corbelin {

// An asset reference whose runtime key is not a GUID.
class InvalidKeyError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

using AssetHandleMap = std::unordered_map<std::string, platform::AsyncOperationHandle<>>;

class IGameAssets {
 public:
  virtual ~IGameAssets() = default;

  // The asset system's download of every dependency; the caller owns the handle.
  virtual platform::AsyncOperationHandle<> DownloadDependenciesAsync(
      const platform::AssetLabelReference& labelReference) = 0;
  virtual platform::AsyncOperationHandle<> DownloadDependenciesAsync(
      const std::vector<std::string>& keys,
      platform::MergeMode mode = platform::MergeMode::Intersection) = 0;

  // Loads a scene once per key; listed for release under its own name. A
  // scene already loading or loaded returns the existing handle.
  virtual platform::AsyncOperationHandle<platform::SceneInstance> LoadSceneAsync(
      const std::string& key, platform::LoadSceneMode loadMode = platform::LoadSceneMode::Single,
      bool activeOnLoad = true) = 0;
  virtual platform::AsyncOperationHandle<platform::SceneInstance> LoadSceneAsync(
      const platform::AssetReference& sceneRef,
      platform::LoadSceneMode loadMode = platform::LoadSceneMode::Single,
      bool activeOnLoad = true) = 0;
  // Unloads the scene loaded under `key` and forgets the key; an empty handle
  // (and a warning) when the key is neither loading nor loaded.
  virtual platform::AsyncOperationHandle<platform::SceneInstance> UnloadSceneAsync(
      const std::string& key) = 0;
  virtual platform::AsyncOperationHandle<platform::SceneInstance> UnloadSceneAsync(
      const platform::AssetReference& sceneRef) = 0;
  // Releases (or unloads) every key listed for `sceneName` and forgets the list;
  // nothing for an empty name or one without a list.
  virtual void UnloadUnusedAssets(const std::string& sceneName) = 0;

  // One typed handle per key, in order, each loaded with auto-unload for
  // `targetScene`. No keys: std::invalid_argument("keys").
  template <class T>
  std::vector<platform::AsyncOperationHandle<T>> PreloadAsync(const std::string& targetScene,
                                                              const std::vector<std::string>& keys) {
    if (keys.empty()) throw std::invalid_argument("keys");
    std::vector<platform::AsyncOperationHandle<T>> handles;
    handles.reserve(keys.size());
    for (const std::string& key : keys) handles.push_back(LoadAssetAsync<T>(key, true, targetScene));
    return handles;
  }
  template <class T, class... Keys>
  std::vector<platform::AsyncOperationHandle<T>> PreloadAsync(const std::string& targetScene,
                                                              const Keys&... keys) {
    return PreloadAsync<T>(targetScene, std::vector<std::string>{std::string(keys)...});
  }

  // Loads every asset carrying `label`; the result lists one handle per location.
  virtual platform::AsyncOperationHandle<std::vector<platform::AsyncOperationHandle<platform::Object>>>
  LoadAssetsByLabelAsync(const std::string& label) = 0;

  // The shared handle of `key`, viewed as T (see the header comment).
  template <class T>
  platform::AsyncOperationHandle<T> LoadAssetAsync(const std::string& key, bool isAutoUnload = true,
                                                   const std::string& targetScene = "") {
    return LoadAssetCore(key, isAutoUnload, targetScene).template Convert<T>();
  }
  // By reference: throws InvalidKeyError when its key is not valid.
  template <class T>
  platform::AsyncOperationHandle<T> LoadAssetAsync(const platform::AssetReference& assetReference,
                                                   bool isAutoUnload = true) {
    CheckRuntimeKey(assetReference);
    return LoadAssetAsync<T>(assetReference.RuntimeKey(), isAutoUnload, "");
  }
  // The asset at once (the load is completed synchronously when needed);
  // null when the load fails or the asset is not a T.
  template <class T>
  T* ForceLoadAsset(const std::string& key, bool isAutoUnload = true) {
    auto handle = LoadAssetAsync<T>(key, isAutoUnload, "");
    if (handle.IsDone()) return handle.Result();
    return handle.WaitForCompletion();
  }

  // Releases the key's one handle for all its callers; a warning when the key
  // is neither loading nor loaded. Never throws.
  virtual void ReleaseAsset(const std::string& key) = 0;
  // Throws InvalidKeyError when the reference's key is not valid.
  virtual void ReleaseAsset(const platform::AssetReference& assetReference) = 0;

  // A new instance of the key's template; the task fails when the load does.
  virtual platform::Task<platform::ObjectRef<platform::GameObject>> InstantiateAsync(
      const std::string& key, const glm::vec3& position, const glm::quat& rotation,
      platform::Transform* parent = nullptr, bool trackHandle = true) = 0;
  // True when the object was an instance of the asset system, now released.
  virtual bool DestroyGameObject(platform::GameObject& gameObject) = 0;

  // The live map of loads in flight (not a copy).
  virtual AssetHandleMap& GetLoadingAssets() = 0;

  // The hook every typed load goes through: the shared, untyped handle of `key`.
  virtual platform::AsyncOperationHandle<> LoadAssetCore(const std::string& key, bool isAutoUnload,
                                                         const std::string& targetScene) = 0;

  // Throws InvalidKeyError ("RuntimeKey is not valid for '[guid]'.") when the
  // reference's runtime key is not valid.
  static void CheckRuntimeKey(const platform::AssetReference& reference);
};

}  // namespace corbelin
