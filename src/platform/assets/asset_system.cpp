/*
 * Turns keys into assets, instances and scenes through operations that usually finish on a later
 * frame. A request goes through Schedule into pending_, and RunDue completes it on the frame loop,
 * or ForceNow does when someone waits for it. FinishLoad finds the key in the catalog and takes a
 * counted hold on a resident; Release gives that hold back through the operation's onRelease. An
 * instance sits on top of a load and keeps its hold until the instance is released. Operations
 * point back to the system, so the destructor marks it dead before it abandons what still runs.
 */
#include "platform/assets/asset_system.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/assets/image_decoder.h"
#include "platform/assets/sprite.h"
#include "platform/assets/text_asset.h"
#include "platform/core/log_console.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"

namespace platform {
namespace {
// Set by the first system constructed and cleared by that same system's destructor; it owns
// nothing.
AssetSystem* gCurrent = nullptr;
}  // namespace

// [SECTION] Internal types

struct AssetSystem::Entry {
  // The kind decides which field FinishLoad reads: Builder calls `builder`, Asset shares `asset`,
  // and the two file kinds leave both empty and read from the resources folder.
  enum class Kind { Builder, Asset, DataFile, Picture };
  std::string key;
  Kind kind = Kind::Asset;
  ObjectBuilder builder;
  std::shared_ptr<Object> asset;
  AssetEntryOptions options;

  const std::string& InternalId() const { return options.internalId.empty() ? key : options.internalId; }
  bool Has(const std::string& name) const {
    // Without the emptiness test, an empty name would match every entry that has no GUID.
    return key == name || (!options.guid.empty() && options.guid == name) ||
           std::find(options.labels.begin(), options.labels.end(), name) != options.labels.end();
  }
};

// The asset of one primary key while loads hold it.
struct AssetSystem::Resident {
  int refs = 0;
  // Refers to the object without owning it, so it can turn empty while the resident still exists;
  // FinishLoad tests for that.
  ObjectRef<Object> object;
  std::shared_ptr<Object> owned;  // registered assets and read files
  // Marks a template made by a builder. No shared pointer owns it here, so ReleaseHold or the
  // destructor has to destroy it explicitly.
  bool builtTemplate = false;
};

// Keeps the entries in a vector with two maps of positions into it. Entries are appended or
// replaced in place and not removed, so a stored position stays right when the vector grows.
class AssetSystem::Catalog final : public ResourceLocator {
 public:
  const std::string& LocatorId() const override { return id_; }
  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    std::unordered_set<std::string> seen;
    // Gives keys, GUIDs and labels in one list without repeats or empty texts: two entries
    // labelled "ui" put "ui" in it once, at its first place.
    auto add = [&](const std::string& key) {
      if (!key.empty() && seen.insert(key).second) keys.push_back(key);
    };
    for (const Entry& entry : entries) {
      add(entry.key);
      add(entry.options.guid);
      for (const std::string& label : entry.options.labels) add(label);
    }
    return keys;
  }
  // Scans all entries instead of using the maps, because a label may belong to many entries.
  // Earlier contents of `locations` are dropped even when nothing matches.
  bool Locate(const std::string& key, std::vector<ResourceLocation>& locations) const override {
    locations.clear();
    for (const Entry& entry : entries) {
      if (entry.Has(key)) locations.push_back({entry.InternalId(), entry.key});
    }
    return !locations.empty();
  }

  // Adds the entry, or puts it in the place of the one with its key.
  void Put(Entry entry) {
    if (auto it = byKey_.find(entry.key); it != byKey_.end()) {
      entries[it->second] = std::move(entry);
      IndexGuids();  // the replaced entry's guid may have changed
      return;
    }
    byKey_.emplace(entry.key, entries.size());
    // emplace leaves a GUID that is already present alone, so of two entries with one GUID the
    // earlier stays the one found.
    if (!entry.options.guid.empty()) byGuid_.emplace(entry.options.guid, entries.size());
    entries.push_back(std::move(entry));
  }
  // The entry of this key, else the first one with this guid.
  const Entry* Find(const std::string& name) const {
    // The result points into `entries`, so it holds only until the next Put, which may reallocate
    // the vector or overwrite the entry.
    if (auto it = byKey_.find(name); it != byKey_.end()) return &entries[it->second];
    if (auto it = byGuid_.find(name); it != byGuid_.end()) return &entries[it->second];
    return nullptr;
  }

  // In registration order; keys are unique. Changed through Put only.
  std::vector<Entry> entries;

 private:
  void IndexGuids() {
    byGuid_.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (!entries[i].options.guid.empty()) byGuid_.emplace(entries[i].options.guid, i);
    }
  }

  std::string id_ = "Catalog";
  // Where each key and (first) each guid is in `entries`: lookups by name
  // are many at start-up, where every registration asks first.
  std::unordered_map<std::string, std::size_t> byKey_;
  std::unordered_map<std::string, std::size_t> byGuid_;
};

// An operation the system completes: when due, or at once when forced.
class AssetSystem::SystemOp final : public AsyncOperation {
 public:
  SystemOp(AssetSystem& system, std::shared_ptr<bool> alive) : system_(&system), alive_(std::move(alive)) {}

  std::function<void(SystemOp&)> complete;
  // Runs when the operation is released.
  std::function<void()> onRelease;
  // Forces an operation that waits on another one instead of the schedule.
  std::function<void()> force;
  // True while the operation sits in the schedule. It selects the way ForceCompletion finishes it:
  // through ForceNow, or through `force`.
  bool scheduled = false;

  void RunComplete() {
    scheduled = false;
    // Taking the callback out first makes a second call do nothing, and frees whatever the
    // callback captured once this run ends.
    auto run = std::exchange(complete, {});
    if (!run) return;
    try {
      run(*this);
    } catch (const std::exception& e) {
      Fail(e.what());
    }
    // A callback that returns without setting a result would leave its waiters hanging, so that
    // case becomes a failure.
    if (!IsDone()) Fail("the operation ended without a result");
  }

 protected:
  void ForceCompletion() override {
    // A handle can outlive the system. The flag is checked before system_ is used, and a dead
    // system makes the wait a no-op here.
    auto alive = alive_.lock();
    if (!alive || !*alive) return;
    if (scheduled) {
      system_->ForceNow(*this);
    } else if (force) {
      force();
    }
  }

 private:
  AssetSystem* system_;
  std::weak_ptr<bool> alive_;
};

// [SECTION] Life

AssetSystem::AssetSystem(FrameLoop& loop, SceneManager& scenes)
    : loop_(loop), scenes_(scenes), catalog_(std::make_unique<Catalog>()) {
  // A further system built while one is alive leaves the current one in place.
  if (!gCurrent) gCurrent = this;
  tick_ = loop_.Add(FramePhase::TaskContinuations, [this] { RunDue(); });
}

AssetSystem::~AssetSystem() {
  *alive_ = false;
  // Stops the frame loop from calling RunDue on a system that is being taken apart.
  tick_.Reset();
  std::vector<std::shared_ptr<AsyncOperation>> running;
  // Strong references are collected before pending_ and instances_ are cleared; otherwise
  // operations kept alive only by those two would vanish without being abandoned. Exchanging
  // running_ for an empty list keeps the loop clear of changes to the member.
  for (const auto& weak : std::exchange(running_, {})) {
    if (auto op = weak.lock(); op && !op->IsDone()) running.push_back(std::move(op));
  }
  pending_.clear();
  instances_.clear();
  // Nothing can complete them any more; their waiters must not run on into
  // a system that is gone.
  for (const auto& op : running) {
    op->Abandon(fmt::format("The asset system was destroyed before '{}' completed", op->DebugName()));
  }
  for (auto& [key, resident] : residents_) {
    // Registered assets and read files go with their shared pointers when residents_ is cleared;
    // only built templates need destroying by hand, even when loads still hold them.
    if (!resident->builtTemplate) continue;
    if (auto* object = dynamic_cast<GameObject*>(resident->object.Get())) DestroyImmediate(*object);
  }
  residents_.clear();
  if (gCurrent == this) gCurrent = nullptr;
}

AssetSystem* AssetSystem::Current() { return gCurrent; }

AssetSystem& AssetSystem::Require() {
  if (!gCurrent) throw std::logic_error("No AssetSystem is alive");
  return *gCurrent;
}

// [SECTION] Catalog

void AssetSystem::RegisterObjectBuilder(std::string key, ObjectBuilder builder, AssetEntryOptions options) {
  // Refused at registration, so the mistake surfaces at the caller and not later as a failed load.
  if (!builder) throw std::invalid_argument(fmt::format("The builder of '{}' is empty", key));
  Entry entry;
  entry.key = std::move(key);
  entry.kind = Entry::Kind::Builder;
  entry.builder = std::move(builder);
  entry.options = std::move(options);
  catalog_->Put(std::move(entry));
}

void AssetSystem::RegisterObjectAsset(std::string key, std::shared_ptr<Object> asset, AssetEntryOptions options) {
  // The catalog then shares ownership, so a registered asset survives the release of its last
  // load.
  if (!asset) throw std::invalid_argument(fmt::format("The asset of '{}' is null", key));
  Entry entry;
  entry.key = std::move(key);
  entry.kind = Entry::Kind::Asset;
  entry.asset = std::move(asset);
  entry.options = std::move(options);
  catalog_->Put(std::move(entry));
}

void AssetSystem::RegisterDataFile(std::string relativePath, AssetEntryOptions options) {
  if (auto reason = Resources::RefusalReason(relativePath)) {
    throw std::invalid_argument(fmt::format("The data file '{}' is refused: {}", relativePath, *reason));
  }
  Entry entry;
  entry.key = std::move(relativePath);
  entry.kind = Entry::Kind::DataFile;
  entry.options = std::move(options);
  catalog_->Put(std::move(entry));
}

int AssetSystem::RegisterPictures(const std::string& folder) {
  if (auto reason = Resources::RefusalReason(folder)) {
    throw std::invalid_argument(fmt::format("The pictures folder '{}' is refused: {}", folder, *reason));
  }
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // With the error code, a folder that cannot be opened yields an empty range instead of an
  // exception, and the result is 0.
  for (const auto& file : std::filesystem::directory_iterator(Resources::Root() / folder, error)) {
    // The comparison is exact, so a file ending in ".PNG" is passed over.
    if (file.is_regular_file(error) && file.path().extension() == ".png") files.push_back(file.path());
  }
  // Directory order is unspecified; sorting makes the registration order, and with it the order of
  // Keys, repeatable.
  std::sort(files.begin(), files.end());
  int registered = 0;
  for (const std::filesystem::path& file : files) {
    std::string key = file.stem().string();
    // FindEntry also matches GUIDs, so a picture whose name equals a registered GUID is skipped as
    // well.
    if (FindEntry(key)) continue;
    Entry entry;
    entry.key = std::move(key);
    entry.kind = Entry::Kind::Picture;
    // For folder "pics" and file "cat.png" the key is "cat" and the internal id "pics/cat.png";
    // FinishLoad reads the file by that id.
    entry.options.internalId = folder + "/" + file.filename().string();
    catalog_->Put(std::move(entry));
    ++registered;
  }
  return registered;
}

const AssetSystem::Entry* AssetSystem::FindEntry(const std::string& key) const { return catalog_->Find(key); }

// Labels do not count here: a text that is only a label gives false, although LocationsOf finds
// its entries.
bool AssetSystem::IsKnownKey(const std::string& key) const {
  return FindEntry(key) || Resources::Exists(key) || scenes_.HasSceneBuilder(key);
}

std::vector<const ResourceLocator*> AssetSystem::ResourceLocators() const { return {catalog_.get()}; }

std::vector<ResourceLocation> AssetSystem::LocationsOf(const std::string& keyOrLabel) const {
  std::vector<ResourceLocation> locations;
  if (catalog_->Locate(keyOrLabel, locations)) return locations;
  // Unregistered files and scenes have no entry, so the name serves as both internal id and key. A
  // catalog match takes precedence and this step is then skipped.
  if (Resources::Exists(keyOrLabel) || scenes_.HasSceneBuilder(keyOrLabel)) {
    locations.push_back({keyOrLabel, keyOrLabel});
  }
  return locations;
}

// [SECTION] Scheduling

std::shared_ptr<AsyncOperation> AssetSystem::NewOperation(std::string name) {
  auto op = std::make_shared<SystemOp>(*this, alive_);
  op->SetDebugName(std::move(name));
  TrackRunning(op);
  return op;
}

void AssetSystem::TrackRunning(const std::shared_ptr<AsyncOperation>& op) {
  if (op->IsDone()) return;
  // Pruning only at a threshold spares a full sweep on each call. After a sweep the threshold is
  // twice the survivors but at least 64: 50 survivors give 100, 10 give 64.
  if (running_.size() >= pruneAt_) {
    std::erase_if(running_, [](const std::weak_ptr<AsyncOperation>& weak) {
      auto held = weak.lock();
      return !held || held->IsDone();
    });
    pruneAt_ = std::max<std::size_t>(64, running_.size() * 2);
  }
  running_.push_back(op);
}

std::shared_ptr<AssetSystem::SystemOp> AssetSystem::Schedule(std::string name, int frames,
                                                             std::function<void(SystemOp&)> complete) {
  auto op = std::make_shared<SystemOp>(*this, alive_);
  op->SetDebugName(std::move(name));
  op->complete = std::move(complete);
  // Zero frames run the callback before the caller has the operation in hand; it is then finished
  // and needs neither the schedule nor tracking.
  if (frames <= 0) {
    op->RunComplete();
    return op;
  }
  op->scheduled = true;
  // pending_ owns the operation, so it completes even if the caller drops its handle. Requested in
  // frame 10 with 1 frame, it is due in frame 11.
  pending_.push_back({op, loop_.Time().frameCount + frames});
  TrackRunning(op);
  return op;
}

void AssetSystem::RunDue() {
  const std::int64_t now = loop_.Time().frameCount;
  std::vector<std::shared_ptr<SystemOp>> due;
  // Moves what is not yet due to the front and keeps the order in both halves, so due operations
  // run in the order they were requested. With now at 11, a due frame of 11 is due and 12 stays.
  auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                     [now](const Pending& p) { return p.dueFrame > now; });
  // Due operations leave pending_ before any of them runs, because a callback may schedule new
  // ones and invalidate the iterators.
  for (auto it = split; it != pending_.end(); ++it) due.push_back(std::move(it->op));
  pending_.erase(split, pending_.end());
  for (const auto& op : due) {
    if (op->scheduled) op->RunComplete();
  }
}

void AssetSystem::ForceNow(SystemOp& op) {
  std::shared_ptr<SystemOp> keep;
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->op.get() == &op) {
      // The operation is taken out and kept alive by `keep` before it runs, since its callback may
      // change pending_ or drop other references to it.
      keep = std::move(it->op);
      pending_.erase(it);
      break;
    }
  }
  if (keep) keep->RunComplete();
}

int AssetSystem::FramesFor(const std::string& key) const {
  // Looked up by the text of the request. The answer is fixed when the operation is scheduled, so
  // a later change does not move one already pending.
  auto it = delays_.find(key);
  return it != delays_.end() ? it->second : loadFrames_;
}

// [SECTION] Loads

AsyncOperationHandle<Object> AssetSystem::LoadAssetAsync(const std::string& key) {
  return AsyncOperationHandle<Object>(StartLoad(key));
}

std::shared_ptr<AssetSystem::SystemOp> AssetSystem::StartLoad(const std::string& key) {
  auto op = Schedule(key, FramesFor(key), [this, key](SystemOp& self) { FinishLoad(self, key); });
  return op;
}

void AssetSystem::FinishLoad(SystemOp& op, const std::string& key) {
  // Release does not remove a waiting load from the schedule. It still arrives here and fails
  // before taking a hold, so no count is left behind.
  if (op.IsReleased()) {
    op.Fail(fmt::format("The load of '{}' was released before it completed", key));
    return;
  }
  if (auto failure = failures_.find(key); failure != failures_.end()) {
    op.Fail(failure->second);
    return;
  }
  const Entry* entry = FindEntry(key);
  // Stands in for a data file that was not registered. It is declared outside the branch because
  // `entry` may point to it for the rest of the method.
  Entry fileEntry;
  if (!entry && Resources::Exists(key)) {
    fileEntry.key = key;
    fileEntry.kind = Entry::Kind::DataFile;
    entry = &fileEntry;
  }
  if (!entry) {
    op.Fail(fmt::format("No asset is registered under the key '{}'", key));
    return;
  }
  // Residents are stored by primary key, so a load by key and one by GUID share one asset and one
  // count.
  const std::string residentKey = entry->key;
  std::unique_ptr<Resident>& slot = residents_[residentKey];
  if (!slot) slot = std::make_unique<Resident>();
  Resident& resident = *slot;
  // The asset is made for a new resident or when its object no longer exists. A second load during
  // the first one's hold skips this: refs goes from 1 to 2 and the load count stays 1.
  if (resident.refs == 0 || !resident.object) {
    resident = Resident{};
    try {
      switch (entry->kind) {
        case Entry::Kind::Builder: {
          GameObject& built = entry->builder();
          resident.object = ObjectRef<Object>(&built);
          resident.builtTemplate = true;
          break;
        }
        case Entry::Kind::Asset:
          // Sharing the pointer keeps this asset alive for its holders even if the key is
          // registered again with another one.
          resident.owned = entry->asset;
          resident.object = ObjectRef<Object>(entry->asset.get());
          break;
        case Entry::Kind::DataFile: {
          std::optional<std::string> text = Resources::ReadText(entry->key);
          if (!text) throw std::runtime_error(fmt::format("The data file '{}' cannot be read", entry->key));
          auto asset = std::make_shared<TextAsset>(entry->key, std::move(*text));
          // The raw pointer is taken before the move on the next line empties `asset`.
          resident.object = ObjectRef<Object>(asset.get());
          resident.owned = std::move(asset);
          break;
        }
        case Entry::Kind::Picture: {
          const std::optional<std::string> file = Resources::ReadText(entry->InternalId());
          if (!file) throw std::runtime_error(fmt::format("The picture '{}' cannot be read", entry->InternalId()));
          std::shared_ptr<Texture> texture = DecodeImage(entry->key, *file);
          if (!texture) throw std::runtime_error(fmt::format("The picture '{}' is not an image", entry->InternalId()));
          auto sprite = std::make_shared<Sprite>(entry->key, std::move(texture));
          resident.object = ObjectRef<Object>(sprite.get());
          resident.owned = std::move(sprite);
          break;
        }
      }
    } catch (const std::exception& e) {
      // Removes the slot created above, so a failed load leaves no resident and the next load
      // tries again.
      residents_.erase(residentKey);
      op.Fail(fmt::format("The asset of '{}' could not be made: {}", key, e.what()));
      return;
    }
    ++loadCounts_[residentKey];
  }
  ++resident.refs;
  // Set before completing, because a completion callback may release the load, as the one in
  // InstantiateWith does; the hold would otherwise remain.
  op.onRelease = [this, residentKey] { ReleaseHold(residentKey); };
  op.CompleteWithObject(resident.object.Get(), resident.owned, true, {});
}

void AssetSystem::ReleaseHold(const std::string& residentKey) {
  auto it = residents_.find(residentKey);
  if (it == residents_.end()) return;
  Resident& resident = *it->second;
  if (--resident.refs > 0) return;
  ObjectRef<Object> object = resident.object;
  const bool built = resident.builtTemplate;
  // The resident is removed before the template is destroyed, so code run by the destruction does
  // not find a dying asset; `object` and `built` are copied out for that reason.
  residents_.erase(it);
  if (built) {
    if (auto* g = dynamic_cast<GameObject*>(object.Get())) DestroyImmediate(*g);
  }
}

void AssetSystem::Release(const AsyncOperationHandle<>& handle) {
  const std::shared_ptr<AsyncOperation>& op = handle.Operation();
  if (!op || op->IsReleased()) throw InvalidHandleError("Attempting to release an invalid handle");
  // Marked before onRelease runs, so a second release throws, even one made from inside it.
  // Operations that are not a SystemOp are only marked.
  op->released_ = true;
  if (auto* systemOp = dynamic_cast<SystemOp*>(op.get())) {
    if (auto onRelease = std::exchange(systemOp->onRelease, {})) onRelease();
  }
}

AsyncOperationHandle<std::vector<ResourceLocation>> AssetSystem::LoadResourceLocationsAsync(
    const std::string& keyOrLabel) {
  // Uses the general frame count, not a delay set for the key. A name that matches nothing still
  // succeeds, with an empty list.
  auto op = Schedule(keyOrLabel, loadFrames_, [this, keyOrLabel](SystemOp& self) {
    self.CompleteWithValue(std::make_shared<std::vector<ResourceLocation>>(LocationsOf(keyOrLabel)), true, {});
  });
  return AsyncOperationHandle<std::vector<ResourceLocation>>(op);
}

// [SECTION] Instances

AsyncOperationHandle<GameObject> AssetSystem::InstantiateAsync(const std::string& key, const glm::vec3& position,
                                                               const glm::quat& rotation, Transform* parent,
                                                               bool trackHandle) {
  return InstantiateWith(key, parent, trackHandle, [position, rotation](const GameObject& source, Transform* under) {
    return &Instantiate(source, position, rotation, under);
  });
}

AsyncOperationHandle<GameObject> AssetSystem::InstantiateAsync(const std::string& key, Transform* parent,
                                                               bool instantiateInWorldSpace, bool trackHandle) {
  return InstantiateWith(key, parent, trackHandle, [instantiateInWorldSpace](const GameObject& source, Transform* under) {
    return &Instantiate(source, under, instantiateInWorldSpace);
  });
}

AsyncOperationHandle<GameObject> AssetSystem::InstantiateWith(const std::string& key, Transform* parent,
                                                              bool trackHandle, InstanceMaker make) {
  auto load = StartLoad(key);
  auto instance = std::make_shared<SystemOp>(*this, alive_);
  instance->SetDebugName(key);
  TrackRunning(instance);
  // The instance operation is not in the schedule; waiting on it completes the load, whose
  // callback then finishes the instance.
  instance->force = [load] { load->WaitForCompletion(); };
  ObjectRef<Transform> parentRef(parent);
  // Remembers that a parent was asked for. An empty parentRef alone could not tell "no parent"
  // from "parent destroyed while loading".
  const bool hadParent = parent != nullptr;
  // The instance is captured weakly because its `force` already owns the load; a strong capture
  // would close an ownership cycle between the two.
  load->AddCompleted([this, load, weak = std::weak_ptr<SystemOp>(instance), parentRef, hadParent, trackHandle,
                      make = std::move(make)](const AsyncOperationHandle<>& done) {
    auto inst = weak.lock();
    auto releaseLoad = [this, load] {
      // The check avoids the exception that Release throws for a load already released.
      if (!load->IsReleased()) Release(AsyncOperationHandle<>(load));
    };
    if (!inst || inst->IsReleased()) {
      // A failed load holds nothing, so only a successful one has a hold to give back.
      if (done.Succeeded()) releaseLoad();
      if (inst) inst->Fail(fmt::format("The instance of '{}' was released before it was made", load->DebugName()));
      return;
    }
    if (!done.Succeeded()) {
      inst->Fail(done.Error());
      return;
    }
    auto* templateObject = load->ResultAs<GameObject>();
    if (!templateObject || (hadParent && !parentRef)) {
      releaseLoad();
      inst->Fail(templateObject ? fmt::format("The parent of the instance of '{}' was destroyed", load->DebugName())
                                : fmt::format("The asset of '{}' is not an object template", load->DebugName()));
      return;
    }
    GameObject* copy = make(*templateObject, parentRef.Get());
    ObjectRef<GameObject> copyRef(copy);
    // Releasing the instance undoes it in order: untrack, destroy the copy if it still exists,
    // then let go of the template's load.
    inst->onRelease = [this, copyRef, releaseLoad] {
      instances_.erase(copyRef.Id());
      if (GameObject* g = copyRef.Get()) Destroy(*g);
      releaseLoad();
    };
    // The map owns the operation, so a tracked instance can be released through its object after
    // the caller has dropped the handle.
    if (trackHandle) instances_[copyRef.Id()] = inst;
    inst->force = {};
    inst->CompleteWithObject(copy, nullptr, true, {});
  });
  return AsyncOperationHandle<GameObject>(instance);
}

bool AssetSystem::ReleaseInstance(GameObject& instance) {
  auto it = instances_.find(instance.InstanceId());
  if (it == instances_.end()) return false;
  // A copy is needed: Release runs onRelease, which erases this map entry and with it the pointer
  // stored there.
  std::shared_ptr<AsyncOperation> op = it->second;
  if (op->IsReleased()) {
    instances_.erase(it);
    return false;
  }
  Release(AsyncOperationHandle<>(op));
  return true;
}

// [SECTION] Scenes

AsyncOperationHandle<SceneInstance> AssetSystem::LoadSceneAsync(const std::string& key, LoadSceneMode mode,
                                                                bool activateOnLoad, int /*priority*/) {
  auto op = Schedule(key, FramesFor(key), [this, key, mode, activateOnLoad](SystemOp& self) {
    if (self.IsReleased()) {
      self.Fail(fmt::format("The load of scene '{}' was released before it completed", key));
      return;
    }
    if (auto failure = failures_.find(key); failure != failures_.end()) {
      self.Fail(failure->second);
      return;
    }
    if (!scenes_.HasSceneBuilder(key)) {
      self.Fail(fmt::format("No scene is registered under the key '{}'", key));
      return;
    }
    auto instance = std::make_shared<SceneInstance>(scenes_, key, mode);
    // Without activateOnLoad the operation still succeeds, and the holder of the SceneInstance is
    // left to activate it.
    if (activateOnLoad) instance->Activate();
    ++loadCounts_[key];
    self.CompleteWithValue(std::move(instance), true, {});
  });
  return AsyncOperationHandle<SceneInstance>(op);
}

AsyncOperationHandle<SceneInstance> AssetSystem::UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& scene,
                                                                  bool autoReleaseHandle) {
  if (!scene.IsValid()) throw InvalidHandleError("Attempting to unload a scene through an invalid handle");
  std::shared_ptr<AsyncOperation> loadOp = scene.Operation();
  auto op = Schedule(loadOp->DebugName(), loadFrames_, [this, loadOp, autoReleaseHandle](SystemOp& self) {
    // A load that is still pending is completed first, so unloading can be requested before the
    // scene has arrived.
    loadOp->WaitForCompletion();
    auto* instance = loadOp->ResultAs<SceneInstance>();
    if (!instance) {
      self.Fail(fmt::format("The scene '{}' is not loaded", loadOp->DebugName()));
      return;
    }
    Scene* loaded = instance->GetScene();
    // A scene that is absent or already unloaded skips the call and counts as success.
    if (loaded && loaded->IsLoaded() && !scenes_.UnloadScene(*loaded)) {
      self.Fail(fmt::format("The scene '{}' could not be unloaded", loadOp->DebugName()));
      return;
    }
    // Shares the load's instance while this result lives.
    std::shared_ptr<SceneInstance> shared(loadOp, instance);
    if (autoReleaseHandle && !loadOp->IsReleased()) Release(AsyncOperationHandle<>(loadOp));
    self.CompleteWithValue(std::move(shared), true, {});
  });
  return AsyncOperationHandle<SceneInstance>(op);
}

// [SECTION] Downloads and custom operations

AsyncOperationHandle<> AssetSystem::DownloadDependenciesAsync(const std::string& keyOrLabel, bool autoReleaseHandle) {
  return DownloadDependenciesAsync(std::vector<std::string>{keyOrLabel}, MergeMode::UseFirst, autoReleaseHandle);
}

AsyncOperationHandle<> AssetSystem::DownloadDependenciesAsync(const std::vector<std::string>& keys, MergeMode mode,
                                                              bool autoReleaseHandle) {
  std::string name = keys.empty() ? std::string() : keys.front();
  auto op = Schedule(name, loadFrames_, [this, keys, mode, autoReleaseHandle](SystemOp& self) {
    std::vector<ResourceLocation> merged;
    bool first = true;
    for (const std::string& key : keys) {
      std::vector<ResourceLocation> found = LocationsOf(key);
      if (mode == MergeMode::UseFirst) {
        if (!found.empty()) {
          merged = std::move(found);
          break;
        }
        continue;
      }
      // With keys locating {A, B} and {B, C}, Union gives {A, B, C} and Intersection {B}. The
      // first key fills the list in both modes; if it locates nothing, an Intersection stays
      // empty.
      if (mode == MergeMode::Union || first) {
        for (auto& location : found) {
          if (std::find(merged.begin(), merged.end(), location) == merged.end()) merged.push_back(location);
        }
      } else {
        std::erase_if(merged, [&](const ResourceLocation& location) {
          return std::find(found.begin(), found.end(), location) == found.end();
        });
      }
      first = false;
    }
    // An empty key list also ends here and fails.
    if (merged.empty()) {
      self.Fail(fmt::format("No locations to download for the keys: {}", fmt::join(keys, ", ")));
    } else {
      self.CompleteWithObject(nullptr, nullptr, true, {});
    }
    // The handle counts as released from here on, so passing it to Release afterwards throws.
    if (autoReleaseHandle) self.released_ = true;
  });
  return AsyncOperationHandle<>(op);
}

// An exception from Execute becomes a failed operation, not an error at the caller. One still
// running afterwards is tracked, so teardown abandons it too.
std::shared_ptr<AsyncOperation> AssetSystem::StartOperationImpl(std::shared_ptr<AsyncOperation> operation) {
  if (!operation) throw std::invalid_argument("StartOperation needs an operation");
  try {
    operation->Execute();
  } catch (const std::exception& e) {
    operation->Fail(e.what());
  }
  TrackRunning(operation);
  return operation;
}

// [SECTION] Test hooks

void AssetSystem::SetLoadFrames(int frames) { loadFrames_ = std::max(0, frames); }
void AssetSystem::DelayKey(const std::string& key, int frames) { delays_[key] = std::max(0, frames); }
void AssetSystem::FailKey(const std::string& key, std::string message) { failures_[key] = std::move(message); }
void AssetSystem::ClearFailure(const std::string& key) { failures_.erase(key); }

int AssetSystem::LoadCount(const std::string& key) const {
  const Entry* entry = FindEntry(key);
  // Counts are stored by primary key, so a GUID is translated first. Scenes and unregistered files
  // have no entry and are counted under the name itself.
  auto it = loadCounts_.find(entry ? entry->key : key);
  return it == loadCounts_.end() ? 0 : it->second;
}

int AssetSystem::RefCount(const std::string& key) const {
  const Entry* entry = FindEntry(key);
  auto it = residents_.find(entry ? entry->key : key);
  return it == residents_.end() ? 0 : it->second->refs;
}

}  // namespace platform
