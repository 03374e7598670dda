/*
 * Loads the assets behind a label and shares those loads through two maps keyed by GUID. DoTask
 * looks up the locations, starts one load for each, files the handles as in flight, waits for them
 * all, then moves the successful ones to the loaded map. Internal ids connect the two sides: loads
 * are started by primary key, while the GUIDs are found by walking the locators' keys. The second
 * walk must come after the waiting, since it depends on what the completion callbacks have
 * recorded.
 */
#include "corbelin/asset_library/load_assets_by_label_operation.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "platform/assets/asset_reference.h"
#include "platform/assets/asset_system.h"
#include "platform/core/log_console.h"

namespace corbelin {

using platform::AsyncOperationHandle;
using platform::Object;

LoadAssetsByLabelOperation::LoadAssetsByLabelOperation(AssetHandleMap* loadedDictionary,
                                                       AssetHandleMap* loadingDictionary, std::string label)
    : label_(std::move(label)),
      loadedDictionary_(loadedDictionary ? loadedDictionary : &ownLoaded_),
      loadingDictionary_(loadingDictionary ? loadingDictionary : &ownLoading_) {
  SetDebugName(label_);
}

void LoadAssetsByLabelOperation::Execute() { DoTask().Forget(); }

bool LoadAssetsByLabelOperation::TryGetKeyLocationID(const platform::ResourceLocator& locator,
                                                     const std::string& key, std::string& internalID) {
  // Cleared first so that a failed lookup cannot leave an id from an earlier call in the caller's
  // string.
  internalID.clear();
  std::vector<platform::ResourceLocation> locations;
  if (!locator.Locate(key, locations) || locations.size() != 1) return false;
  internalID = locations.front().internalId;
  return true;
}

platform::Task<> LoadAssetsByLabelOperation::DoTask() {
  // Keeps this operation alive while it works.
  std::shared_ptr<AsyncOperation> self = shared_from_this();
  platform::AssetSystem& system = platform::AssetSystem::Require();

  std::vector<platform::ResourceLocation> locations;
  try {
    auto lookup = system.LoadResourceLocationsAsync(label_);
    const std::vector<platform::ResourceLocation>* found = co_await lookup;
    // A null result leaves the list empty; the loops then do nothing and the operation succeeds
    // with an empty list.
    if (found) locations = *found;
  } catch (const std::exception& e) {
    CompleteWithValue(std::make_shared<Result>(), false, e.what());
    co_return;
  }

  std::unordered_map<std::string, AsyncOperationHandle<>> started;
  auto loaded = std::make_shared<std::unordered_map<std::string, AsyncOperationHandle<>>>();
  auto result = std::make_shared<Result>();
  for (const platform::ResourceLocation& location : locations) {
    AsyncOperationHandle<Object> handle = system.LoadAssetAsync(location.primaryKey);
    result->push_back(handle);
    // emplace keeps the first handle when two locations share an internal id; both handles still
    // appear in the result.
    started.emplace(location.internalId, handle);
    const std::string internalId = location.internalId;
    // The callback owns a share of the map and a copy of the id, so it depends on no local of this
    // coroutine.
    handle.Completed([loaded, internalId](const AsyncOperationHandle<Object>& done) {
      if (done.Succeeded()) loaded->emplace(internalId, done);
    });
  }

  const std::vector<const platform::ResourceLocator*> locators = system.ResourceLocators();
  std::vector<std::string> filedInFlight;
  for (const platform::ResourceLocator* locator : locators) {
    for (const std::string& key : locator->Keys()) {
      if (!platform::IsGuidText(key)) continue;
      std::string internalId;
      if (!TryGetKeyLocationID(*locator, key, internalId)) continue;
      auto it = started.find(internalId);
      // Several GUIDs may lead to one internal id, and each is then filed with the same handle. A
      // key already in flight keeps its existing entry.
      if (it == started.end() || loadingDictionary_->contains(key)) continue;
      (*loadingDictionary_)[key] = it->second;
      // Remembers which entries came from this operation, so the second walk can tell them from
      // loads begun elsewhere.
      filedInFlight.push_back(key);
    }
  }

  std::string firstError;
  // The try block sits inside the loop so that one failure does not end the waiting for the rest.
  // The error kept is the first in location order, not in time: if loads 1 and 3 fail and 3 fails
  // sooner, the error of load 1 is reported.
  for (const auto& handle : *result) {
    try {
      (void)co_await handle;
    } catch (const std::exception& e) {
      if (firstError.empty()) firstError = e.what();
    }
  }

  for (const platform::ResourceLocator* locator : locators) {
    for (const std::string& key : locator->Keys()) {
      if (!platform::IsGuidText(key)) continue;
      std::string internalId;
      if (!TryGetKeyLocationID(*locator, key, internalId)) continue;
      auto mine = std::find(filedInFlight.begin(), filedInFlight.end(), key) != filedInFlight.end();
      auto inFlight = loadingDictionary_->find(key);
      if (inFlight != loadingDictionary_->end()) {
        // Someone else's load of the key: theirs files it when it completes.
        if (!mine) continue;
        loadingDictionary_->erase(inFlight);
      }
      auto done = loaded->find(internalId);
      // An id missing here belongs to a failed load or to an asset outside the label, so nothing
      // is filed.
      if (done == loaded->end()) continue;
      // emplace leaves an existing loaded entry as it is.
      loadedDictionary_->emplace(key, done->second);
    }
  }

  CompleteWithValue(std::move(result), firstError.empty(), firstError);
}

}  // namespace corbelin
