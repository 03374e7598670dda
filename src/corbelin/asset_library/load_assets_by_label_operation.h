#pragma once
// Loads every asset carrying a label and files the loads under their GUID
// keys in the asset library's maps (in flight while they run, loaded once
// they succeeded), so that later loads by asset reference share them.
//
// The result lists one load handle per location of the label, in location
// order. The operation succeeds when every load did; otherwise it fails with
// the first load's error, still holding the full list. A failed location
// lookup fails it with an empty list. Failed loads are never filed as loaded.
// Keys that are not GUIDs, and GUIDs with more than one location, are never
// filed; a key the library is loading on its own account is left to it.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "corbelin/asset_library/i_game_assets.h"
#include "platform/assets/async_operation.h"
#include "platform/assets/resource_location.h"
#include "platform/tasks/task.h"

namespace corbelin {

class LoadAssetsByLabelOperation : public platform::AsyncOperation {
 public:
  using Result = std::vector<platform::AsyncOperationHandle<platform::Object>>;

  // Null maps: the operation works on maps of its own.
  LoadAssetsByLabelOperation(AssetHandleMap* loadedDictionary, AssetHandleMap* loadingDictionary, std::string label);

  // Starts DoTask without awaiting it.
  void Execute() override;
  // The work; completes this operation.
  platform::Task<> DoTask();

  // The internal id of the one location of `key` in `locator`; false (and
  // "") for none or several.
  static bool TryGetKeyLocationID(const platform::ResourceLocator& locator, const std::string& key,
                                  std::string& internalID);

 private:
  std::string label_;
  AssetHandleMap ownLoaded_;
  AssetHandleMap ownLoading_;
  AssetHandleMap* loadedDictionary_;
  AssetHandleMap* loadingDictionary_;
};

}  // namespace corbelin
