/*
 * Hands the blocking transfer to a worker coroutine that returns null or the captured exception as
 * a plain value. The awaiting method then logs that exception and rethrows it to its own caller.
 */
#include "corbelin/blueprint/archive/blueprint_downloader.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "corbelin/blueprint/archive/blueprint_http.h"
#include "platform/tasks/thread_switch.h"

namespace corbelin::blueprint {
namespace {

// The transfer and the rename, on a worker thread; the failure, if any, is
// the result, so that it is logged back on the main thread.
platform::Task<std::exception_ptr> DownloadOnWorker(std::string url, std::filesystem::path target,
                                                    HttpTimeouts timeouts, DownloadProgress progress) {
  // Everything below runs on the worker. The parameters are taken by value so that the coroutine
  // owns them across the switch.
  co_await platform::SwitchToWorkerThread();
  std::filesystem::path part = target;
  // Appends to the name without a separator: "tables.zip" becomes "tables.zip.part" in the same
  // folder, so the rename stays within one directory.
  part += ".part";
  try {
    blueprint::HttpDownloadToFile(url, part, timeouts, progress);
    std::filesystem::rename(part, target);
    co_return nullptr;
  } catch (...) {
    // The error_code overload keeps a failed removal, for instance when no part file exists, from
    // throwing and hiding the original error.
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    co_return std::current_exception();
  }
}

}  // namespace

BlueprintDownloader::BlueprintDownloader(std::shared_ptr<ILogService> logService,
                                         std::shared_ptr<BlueprintConfig> config)
    : logService_(std::move(logService)), config_(std::move(config)) {}

platform::Task<> BlueprintDownloader::DownloadBlueprintAsync(
    std::string blueprintDownloadUrl, std::string filePath,
    std::function<void(std::int64_t, std::int64_t)> onDownloadProgress) {
  // Settings are read before the worker starts, so the worker gets copies and never touches
  // config_.
  const HttpTimeouts timeouts{config_->connectTimeoutSeconds, config_->downloadTimeoutSeconds};
  platform::Task<std::exception_ptr> download =
      DownloadOnWorker(std::move(blueprintDownloadUrl), std::filesystem::path(filePath), timeouts,
                       std::move(onDownloadProgress));
  std::exception_ptr error = co_await download;
  if (error) {
    logService_->Exception(error);
    std::rethrow_exception(error);
  }
}

}  // namespace corbelin::blueprint
