#pragma once
// Copies a blueprint archive packaged with the app (in the resources) into
// the app's data folder, where the loader looks for archives. Nothing calls
// it during a normal start; the copy is used only when the configured
// blueprint version is that of the packaged archive ("1.0").

#include <memory>
#include <string>
#include <string_view>

#include "corbelin/blueprint/loader/blueprint_config.h"
#include "platform/di/inject.h"
#include "platform/tasks/task.h"

namespace corbelin::blueprint {

class PreProcessBlueprintMobile {
 public:
  static constexpr std::string_view FileName = "Blueprints_v1.0.zip";

  using Inject = platform::Inject<BlueprintConfig>;
  explicit PreProcessBlueprintMobile(std::shared_ptr<BlueprintConfig> config);

  // LoadStreamingAssetMobile(FileName), then MoveBlueprintToDevice.
  platform::Task<> LoadStreamAsset();
  // The bytes of the packaged file `fileName` (at the resources' root).
  // Throws std::runtime_error when it is not packaged.
  platform::Task<std::string> LoadStreamingAssetMobile(std::string fileName);
  // As above, from the resources' "StreamingAssets/" folder; logs
  // "Load blueprint <root>/StreamingAssets/<filename>" first.
  platform::Task<std::string> LoadStreamingAssetFromWindow(std::string filename);
  // Writes `data` to <data folder>/<fileName>, replacing it whole (written
  // aside, then renamed); logs "Move Blueprint To <path>" first. A file
  // name with a folder part or "..", or no data folder, throws
  // std::invalid_argument.
  platform::Task<> MoveBlueprintToDevice(std::string fileName, std::string data);

 private:
  std::shared_ptr<BlueprintConfig> config_;
};

}  // namespace corbelin::blueprint
