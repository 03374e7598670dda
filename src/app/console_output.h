#pragma once
// Where the engine's log goes: every entry to a log file in the data folder
// (the run before keeps its file beside it, as "zephly.log.1"), and to
// standard error as well with --verbose. Between the screens, standard
// output shows only the few log lines a player reads: the game state each
// level goes to ("Game state: ...") and the store page a rating opens
// ("Store page: ...").

#include <filesystem>
#include <string_view>

#include "platform/core/log_console.h"

namespace app {

inline constexpr const char* kLogFileName = "zephly.log";

// True for a log line that is also printed between the screens.
bool IsPlayerLogLine(std::string_view text);

// Starts writing the log as above, the entries written so far first. A log
// file that cannot be opened is reported on standard error; the game plays
// on without it.
void RouteLog(const std::filesystem::path& dataFolder, bool verbose);

}  // namespace app
