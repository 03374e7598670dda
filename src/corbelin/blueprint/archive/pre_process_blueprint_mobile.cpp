/*
 * Copies a packaged blueprint archive out of the app's resources into the writable data folder.
 * LoadStreamAsset chains the two halves: one coroutine reads the whole file into memory, the next
 * writes those bytes under the same name. The target folder comes from the shared config at the
 * moment of writing, so it must be filled in by then.
 */
#include "corbelin/blueprint/archive/pre_process_blueprint_mobile.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/core/log_console.h"
#include "platform/resources/resources.h"

namespace corbelin::blueprint {

PreProcessBlueprintMobile::PreProcessBlueprintMobile(std::shared_ptr<BlueprintConfig> config)
    : config_(std::move(config)) {}

platform::Task<> PreProcessBlueprintMobile::LoadStreamAsset() {
  platform::Task<std::string> loading = LoadStreamingAssetMobile(std::string(FileName));
  std::string bytes = co_await loading;
  // The bytes are moved, so the archive is not held twice in memory; `bytes` must not be read
  // after this line.
  platform::Task<> moving = MoveBlueprintToDevice(std::string(FileName), std::move(bytes));
  co_await moving;
}

platform::Task<std::string> PreProcessBlueprintMobile::LoadStreamingAssetMobile(std::string fileName) {
  std::optional<std::string> bytes = platform::Resources::ReadText(fileName);
  if (!bytes) throw std::runtime_error("The app carries no file " + fileName);
  co_return std::move(*bytes);
}

platform::Task<std::string> PreProcessBlueprintMobile::LoadStreamingAssetFromWindow(std::string filename) {
  platform::LogConsole::Instance().Info("Load blueprint " + platform::Resources::Root().string() + "/StreamingAssets/" +
                                        filename);
  std::optional<std::string> bytes = platform::Resources::ReadText("StreamingAssets/" + filename);
  if (!bytes) throw std::runtime_error("The app carries no file StreamingAssets/" + filename);
  co_return std::move(*bytes);
}

platform::Task<> PreProcessBlueprintMobile::MoveBlueprintToDevice(std::string fileName, std::string data) {
  // Both separators are refused on every platform, so "a/b.zip" and "a\b.zip" throw while "a..b"
  // passes.
  if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find_first_of("/\\") != std::string::npos) {
    throw std::invalid_argument("Not a plain file name: " + fileName);
  }
  if (config_->persistentDataPath.empty()) throw std::invalid_argument("The app has no data folder");
  const std::filesystem::path target = std::filesystem::path(config_->persistentDataPath) / fileName;
  platform::LogConsole::Instance().Info("Move Blueprint To " + config_->persistentDataPath + "/" + fileName);
  std::filesystem::path part = target;
  // += appends to the name itself, giving "Blueprints_v1.0.zip.part" beside the target; /= would
  // make a child path.
  part += ".part";
  {
    // The inner block closes the stream before the rename. Binary mode keeps line-end translation
    // from corrupting the archive.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Flushing first lets errors of buffered writes show in the stream state tested next.
    out.flush();
    if (!out) {
      // The error_code overload keeps a failed removal from throwing in place of the write error.
      std::error_code ignored;
      std::filesystem::remove(part, ignored);
      throw std::runtime_error("Cannot write " + part.string());
    }
  }
  std::filesystem::rename(part, target);
  // No co_await appears above, so this statement is what makes the function a coroutine.
  co_return;
}

}  // namespace corbelin::blueprint
