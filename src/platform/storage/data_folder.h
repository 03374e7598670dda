#pragma once
// Where the app keeps its data (the preference store, logs of the SDK
// stand-ins). First match wins:
//   1. the folder the app was told to use (its command line, say),
//   2. the environment variable ZEPHLY_DATA_DIR,
//   3. $XDG_DATA_HOME/zephly (only an absolute XDG_DATA_HOME counts),
//   4. $HOME/.local/share/zephly.
// Empty values count as unset. The result is an absolute path.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Reads one environment variable; none when it is not set.
using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The process environment.
std::optional<std::string> ReadProcessEnv(std::string_view name);

// Picks the data folder without touching the disk; `chosen` is the folder
// the app was told to use, if any. Throws StorageError when `chosen` is an
// empty path or no rule applies (no HOME).
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& chosen,
                                        const EnvLookup& env = ReadProcessEnv);

// Makes sure the folder exists, creating it and its parents. Throws
// StorageError naming the folder when it cannot be created or is not a
// folder.
void CreateDataFolder(const std::filesystem::path& folder);

// ResolveDataFolder, then CreateDataFolder; returns the folder.
std::filesystem::path PrepareDataFolder(const std::optional<std::filesystem::path>& chosen,
                                        const EnvLookup& env = ReadProcessEnv);

}  // namespace platform
