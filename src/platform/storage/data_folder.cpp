/*
 * Turns an explicit choice or environment variables into an absolute folder path, then creates
 * that folder on disk. Resolving and creating are separate steps, which PrepareDataFolder runs in
 * that order; the lookup is a parameter, so a caller can replace the process environment.
 */
#include "platform/storage/data_folder.h"

#include <fmt/format.h>

#include <cstdlib>
#include <system_error>

#include "platform/storage/storage_error.h"

namespace platform {
namespace {

constexpr std::string_view kAppFolder = "zephly";

std::optional<std::string> NonEmpty(const EnvLookup& env, std::string_view name) {
  std::optional<std::string> value = env(name);
  if (value && value->empty()) value.reset();
  return value;
}

}  // namespace

std::optional<std::string> ReadProcessEnv(std::string_view name) {
  // A string_view need not end in a null character, which getenv requires, hence the copy into a
  // string.
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& chosen,
                                        const EnvLookup& env) {
  namespace fs = std::filesystem;
  if (chosen) {
    if (chosen->empty()) throw StorageError("the data folder chosen is an empty path");
    return fs::absolute(*chosen);
  }
  if (auto dir = NonEmpty(env, "ZEPHLY_DATA_DIR")) return fs::absolute(*dir);
  // A relative XDG_DATA_HOME such as "data" is skipped and HOME is tried next, whereas a relative
  // ZEPHLY_DATA_DIR is accepted and resolved against the working directory.
  if (auto xdg = NonEmpty(env, "XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
    return fs::path(*xdg) / kAppFolder;
  }
  if (auto home = NonEmpty(env, "HOME")) {
    return fs::absolute(fs::path(*home) / ".local" / "share" / kAppFolder);
  }
  throw StorageError(
      "cannot find a data folder: none was chosen and none of ZEPHLY_DATA_DIR, XDG_DATA_HOME or HOME is set");
}

void CreateDataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    throw StorageError(
        fmt::format("cannot create data folder '{}': {}", folder.string(), error.message()));
  }
  // Catches a path that exists as something other than a folder, should the creation above have
  // reported no error for it.
  if (!std::filesystem::is_directory(folder, error)) {
    throw StorageError(fmt::format("data folder '{}' is not a folder", folder.string()));
  }
}

std::filesystem::path PrepareDataFolder(const std::optional<std::filesystem::path>& chosen,
                                        const EnvLookup& env) {
  std::filesystem::path folder = ResolveDataFolder(chosen, env);
  CreateDataFolder(folder);
  return folder;
}

}  // namespace platform
