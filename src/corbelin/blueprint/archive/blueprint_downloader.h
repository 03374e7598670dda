#pragma once
// Downloads a blueprint archive into a file.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "corbelin/blueprint/loader/blueprint_config.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "platform/di/inject.h"
#include "platform/tasks/task.h"

namespace corbelin::blueprint {

class BlueprintDownloader {
 public:
  using Inject = platform::Inject<ILogService, BlueprintConfig>;
  BlueprintDownloader(std::shared_ptr<ILogService> logService, std::shared_ptr<BlueprintConfig> config);
  virtual ~BlueprintDownloader() = default;

  // Downloads `blueprintDownloadUrl` on a worker thread into `filePath + ".part"`
  // and, once complete, renames it to `filePath` (replacing it), so the file
  // at `filePath` is always whole. `onDownloadProgress(received, total)` is
  // called on the worker thread; total is 0 while unknown. A failure (bad
  // address, no connection, time-out, error status, a file that cannot be
  // written) is logged through ILogService::Exception and ends the task;
  // `filePath` is then untouched. Call and resume on the main thread.
  virtual platform::Task<> DownloadBlueprintAsync(std::string blueprintDownloadUrl, std::string filePath,
                                                  std::function<void(std::int64_t, std::int64_t)> onDownloadProgress);

 private:
  std::shared_ptr<ILogService> logService_;
  std::shared_ptr<BlueprintConfig> config_;
};

}  // namespace corbelin::blueprint
