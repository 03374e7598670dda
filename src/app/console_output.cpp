/*
 * Sends each log entry to up to three places: the log file, standard error when verbose, and
 * standard output for the lines a player reads. RouteLog opens the file, replays the entries
 * already logged and then observes new ones; both paths end in LogSinks::Write, whose mutex keeps
 * entries from different threads from mixing.
 */
#include "app/console_output.h"

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>

#include "frontend/text/rich_text.h"

namespace app {
namespace {

// Indexed by the numeric value of an entry's kind, so the order here must match that enum and a
// new kind needs its own prefix.
constexpr const char* kLogPrefixes[] = {"", "warning: ", "error: ", "exception: "};

struct LogSinks {
  std::mutex mutex;  // entries come from worker threads too
  std::FILE* file = nullptr;
  bool verbose = false;
  bool stdoutIsTerminal = false;
  bool stderrIsTerminal = false;

  void Write(const platform::LogEntry& entry) {
    const char* prefix = kLogPrefixes[static_cast<int>(entry.kind)];
    const std::string plain = frontend::StripColorTags(entry.text);
    std::lock_guard lock(mutex);
    if (file) {
      // Flushed line by line: a killed game leaves its log whole.
      std::fprintf(file, "%s%s\n", prefix, plain.c_str());
      std::fflush(file);
    }
    if (verbose) {
      std::fprintf(stderr, "%s%s\n", prefix, frontend::RenderColorTags(entry.text, stderrIsTerminal).c_str());
      std::fflush(stderr);
    }
    // Tested on the raw text, so a line that opens with a color tag does not count as a player's
    // line.
    if (IsPlayerLogLine(entry.text)) {
      std::fprintf(stdout, "%s\n", frontend::RenderColorTags(entry.text, stdoutIsTerminal).c_str());
      std::fflush(stdout);
    }
  }
};

}  // namespace

bool IsPlayerLogLine(std::string_view text) {
  return text.starts_with("Game state: ") || text.starts_with("Store page: ");
}

void RouteLog(const std::filesystem::path& dataFolder, bool verbose) {
  // Kept for the life of the process: entries may come until its very end.
  static LogSinks* const sinks = new LogSinks();
  const std::filesystem::path path = dataFolder / kLogFileName;
  std::error_code ignored;
  if (std::filesystem::exists(path, ignored)) {
    // Replaces the older kept log, so one earlier run is kept; a failed rename is ignored and
    // fopen then empties the old file.
    std::filesystem::rename(path, dataFolder / (std::string(kLogFileName) + ".1"), ignored);
  }
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) std::fprintf(stderr, "zephly: cannot write the log file %s\n", path.c_str());
  {
    // The lock ends with this block because Write takes the same non-recursive mutex in the replay
    // below.
    std::lock_guard lock(sinks->mutex);
    if (sinks->file) std::fclose(sinks->file);
    sinks->file = file;
    sinks->verbose = verbose;
    sinks->stdoutIsTerminal = isatty(STDOUT_FILENO) != 0;
    sinks->stderrIsTerminal = isatty(STDERR_FILENO) != 0;
  }
  auto& console = platform::LogConsole::Instance();
  for (const platform::LogEntry& entry : console.Entries()) sinks->Write(entry);
  console.SetObserver([](const platform::LogEntry& entry) { sinks->Write(entry); });
}

}  // namespace app
