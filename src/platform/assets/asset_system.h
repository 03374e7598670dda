#pragma once
// The addressable-asset system: a catalog of keys and the loads,
// instantiations, releases and scene loads done by key.
//
// Catalog. A key names one of:
//   - an object template built by a registered builder (RegisterObjectBuilder);
//     the template lives in the SceneManager's template store while loaded;
//   - a typed asset registered in code (RegisterAsset: clips, sprites...);
//   - a data file under the resources folder, by its relative path (text,
//     JSON, CSV), loaded as a TextAsset; registration is only needed to give
//     it labels or a GUID;
//   - a picture: a PNG file of a registered pictures folder, by its file
//     name without ".png"; it loads as a Sprite over the whole picture (and,
//     asked for as a Texture, as that sprite's texture), read on the first
//     load and kept encoded for the front end to decode;
//   - a scene: any name with a scene builder in the SceneManager.
// An entry may carry labels (loadable together) and a GUID (the runtime key of
// an asset reference). An entry's internal id defaults to its key.
//
// Loads complete on the frame loop, in the TaskContinuations phase a given
// number of frames after the request (1 by default; 0 completes inside the
// call). WaitForCompletion completes a pending load at once.
//
// Reference counts: each load of a key holds the key's asset until its
// handle is released; the asset is made (a template built, a file read) by the
// first load and unmade (the template destroyed) when the last holder
// releases. Failed loads hold nothing. Releasing an empty or already released
// handle throws InvalidHandleError.
//
// Teardown: operations still running when the system is destroyed are
// abandoned (AsyncOperation::Abandon): they fail without their callbacks and
// the coroutines awaiting them are destroyed without resuming.
//
// Main thread only. One system per frame loop; the first alive is Current().

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/assets/async_operation.h"
#include "platform/assets/resource_location.h"
#include "platform/assets/scene_instance.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/fwd.h"
#include "platform/scene/game_object.h"

namespace platform {

// How the locations of several keys combine.
enum class MergeMode { UseFirst, Union, Intersection };

struct AssetEntryOptions {
  std::vector<std::string> labels;
  std::string guid;        // empty: no GUID
  std::string internalId;  // empty: the key
};

class AssetSystem {
 public:
  // Builds a template; create it with GameObject::CreateTemplate.
  using ObjectBuilder = std::function<GameObject&()>;

  AssetSystem(FrameLoop& loop, SceneManager& scenes);
  ~AssetSystem();
  AssetSystem(const AssetSystem&) = delete;
  AssetSystem& operator=(const AssetSystem&) = delete;

  // The first system alive, or null; Require throws std::logic_error.
  static AssetSystem* Current();
  static AssetSystem& Require();

  SceneManager& Scenes() const { return scenes_; }
  // True (through the pointer) while this system lives; expires with it.
  // Holders of the system's reference that may outlive it check this before
  // calling it.
  std::weak_ptr<const bool> Lifetime() const { return alive_; }

  // [SECTION] Catalog
  // Registering a key again replaces its entry (loads already made keep theirs).
  void RegisterObjectBuilder(std::string key, ObjectBuilder builder, AssetEntryOptions options = {});
  template <class T>
    requires std::is_base_of_v<Object, T>
  void RegisterAsset(std::string key, std::shared_ptr<T> asset, AssetEntryOptions options = {}) {
    std::shared_ptr<Object> object = std::move(asset);
    RegisterObjectAsset(std::move(key), std::move(object), std::move(options));
  }
  // A data file `relativePath` under the resources folder, with labels/GUID.
  void RegisterDataFile(std::string relativePath, AssetEntryOptions options = {});
  // Every `<folder>/<name>.png` under the resources folder as the picture
  // of key `<name>`; a key registered before keeps its asset. Returns how
  // many pictures were registered (0 when the folder is missing).
  int RegisterPictures(const std::string& folder);
  // True when `key` is a registered key or GUID, a data file or a scene.
  bool IsKnownKey(const std::string& key) const;
  // The catalogs (one); lifetime of the system.
  std::vector<const ResourceLocator*> ResourceLocators() const;

  // [SECTION] Loads
  // Loads the asset of `key` (an address or a GUID). Unknown keys fail.
  AsyncOperationHandle<Object> LoadAssetAsync(const std::string& key);
  template <class T>
  AsyncOperationHandle<T> LoadAssetAsync(const std::string& key) {
    return LoadAssetAsync(key).Convert<T>();
  }
  // The locations of every entry with `label` (or of the key itself).
  AsyncOperationHandle<std::vector<ResourceLocation>> LoadResourceLocationsAsync(
      const std::string& keyOrLabel);
  // Releases the load, instance or other operation behind `handle`.
  void Release(const AsyncOperationHandle<>& handle);

  // [SECTION] Instances
  // Loads `key` and makes a copy of its template at a world position and
  // rotation under `parent`. With trackHandle the instance is known to
  // ReleaseInstance, which destroys it and releases its load.
  AsyncOperationHandle<GameObject> InstantiateAsync(const std::string& key, const glm::vec3& position,
                                                    const glm::quat& rotation,
                                                    Transform* parent = nullptr, bool trackHandle = true);
  // The same, keeping the template's local placement under `parent`
  // (its world placement with instantiateInWorldSpace).
  AsyncOperationHandle<GameObject> InstantiateAsync(const std::string& key, Transform* parent = nullptr,
                                                    bool instantiateInWorldSpace = false,
                                                    bool trackHandle = true);
  // Destroys a tracked instance and releases its load; false for any other.
  bool ReleaseInstance(GameObject& instance);

  // [SECTION] Scenes
  AsyncOperationHandle<SceneInstance> LoadSceneAsync(const std::string& key,
                                                     LoadSceneMode mode = LoadSceneMode::Single,
                                                     bool activateOnLoad = true, int priority = 100);
  // Unloads the scene of a scene load; with autoReleaseHandle the load is
  // released when the unload is done. Throws InvalidHandleError on an
  // invalid handle.
  AsyncOperationHandle<SceneInstance> UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& scene,
                                                       bool autoReleaseHandle = true);

  // [SECTION] Downloads (nothing is remote: succeeds when the keys locate)
  AsyncOperationHandle<> DownloadDependenciesAsync(const std::string& keyOrLabel, bool autoReleaseHandle = false);
  AsyncOperationHandle<> DownloadDependenciesAsync(const std::vector<std::string>& keys, MergeMode mode,
                                                   bool autoReleaseHandle = false);

  // [SECTION] Custom and derived operations
  // Starts a custom operation (runs its Execute) and hands out its handle.
  template <class T = void>
  AsyncOperationHandle<T> StartOperation(std::shared_ptr<AsyncOperation> operation) {
    return AsyncOperationHandle<>(StartOperationImpl(std::move(operation))).Convert<T>();
  }
  // An operation already completed with an Object result (may be null).
  template <class T>
  AsyncOperationHandle<T> CreateCompletedOperation(T* result, std::string error = {}) {
    auto op = NewOperation("completed");
    op->CompleteWithObject(result, nullptr, error.empty(), std::move(error));
    return AsyncOperationHandle<T>(op);
  }
  // Runs `next` on the handle of `dependency` once it completes and completes
  // with the result of the operation `next` returns. A failed dependency fails
  // the chain without calling `next`.
  template <class TOut, class TIn>
  AsyncOperationHandle<TOut> CreateChainOperation(
      const AsyncOperationHandle<TIn>& dependency,
      std::function<AsyncOperationHandle<TOut>(const AsyncOperationHandle<TIn>&)> next) {
    auto chain = NewOperation("chain");
    dependency.Completed([this, chain, next = std::move(next)](const AsyncOperationHandle<TIn>& done) {
      if (!done.Succeeded()) {
        chain->Fail(done.Error());
        return;
      }
      AsyncOperationHandle<TOut> out = next(done);
      ForwardInto(chain, out);
    });
    return AsyncOperationHandle<TOut>(chain);
  }

  // [SECTION] Test hooks
  // Frames a new load waits before completing (0: at once).
  void SetLoadFrames(int frames);
  // Loads of `key` started from now on wait `frames` frames instead.
  void DelayKey(const std::string& key, int frames);
  // Loads of `key` started from now on fail with `message`.
  void FailKey(const std::string& key, std::string message);
  void ClearFailure(const std::string& key);
  // How often the asset of `key` was made (templates built, files read).
  int LoadCount(const std::string& key) const;
  // Loads of `key` holding its asset now (handles not yet released).
  int RefCount(const std::string& key) const;
  // Operations still running.
  int PendingCount() const { return static_cast<int>(pending_.size()); }

 private:
  struct Entry;
  struct Resident;
  class Catalog;
  class SystemOp;
  struct Pending {
    std::shared_ptr<SystemOp> op;
    std::int64_t dueFrame;
  };

  void RegisterObjectAsset(std::string key, std::shared_ptr<Object> asset, AssetEntryOptions options);
  const Entry* FindEntry(const std::string& key) const;
  std::shared_ptr<AsyncOperation> NewOperation(std::string name);
  std::shared_ptr<AsyncOperation> StartOperationImpl(std::shared_ptr<AsyncOperation> operation);
  // Lists `op` among the running operations abandoned at teardown.
  void TrackRunning(const std::shared_ptr<AsyncOperation>& op);
  // A system operation whose `complete` runs when it is due (or forced).
  std::shared_ptr<SystemOp> Schedule(std::string name, int frames, std::function<void(SystemOp&)> complete);
  std::shared_ptr<SystemOp> StartLoad(const std::string& key);
  using InstanceMaker = std::function<GameObject*(const GameObject& source, Transform* parent)>;
  AsyncOperationHandle<GameObject> InstantiateWith(const std::string& key, Transform* parent, bool trackHandle,
                                                   InstanceMaker make);
  void FinishLoad(SystemOp& op, const std::string& key);
  int FramesFor(const std::string& key) const;
  void RunDue();
  void ForceNow(SystemOp& op);
  void ReleaseHold(const std::string& residentKey);
  std::vector<ResourceLocation> LocationsOf(const std::string& keyOrLabel) const;
  template <class TOut>
  void ForwardInto(const std::shared_ptr<AsyncOperation>& chain, const AsyncOperationHandle<TOut>& out) {
    if (!out.Operation()) {
      chain->Fail("the chained operation returned an empty handle");
      return;
    }
    out.Operation()->AddCompleted([chain](const AsyncOperationHandle<>& done) {
      const auto& op = done.Operation();
      const bool success = op->Status() == AsyncOperationStatus::Succeeded;
      if constexpr (std::is_base_of_v<Object, TOut>) {
        chain->CompleteWithObject(op->ResultAs<TOut>(), nullptr, success, op->Error());
      } else {
        chain->CompleteWithObject(nullptr, nullptr, success, op->Error());
      }
    });
  }

  FrameLoop& loop_;
  SceneManager& scenes_;
  std::unique_ptr<Catalog> catalog_;
  std::unordered_map<std::string, std::unique_ptr<Resident>> residents_;
  std::unordered_map<ObjectId, std::shared_ptr<AsyncOperation>> instances_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<Pending> pending_;
  // Every operation handed out, finished ones pruned now and then.
  std::vector<std::weak_ptr<AsyncOperation>> running_;
  std::size_t pruneAt_ = 64;
  int loadFrames_ = 1;
  std::unordered_map<std::string, int> delays_;
  std::unordered_map<std::string, std::string> failures_;
  std::unordered_map<std::string, int> loadCounts_;
  FrameRegistration tick_;
};

}  // namespace platform
