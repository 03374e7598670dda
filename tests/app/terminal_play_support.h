#pragma once
// Running the real game binary in the terminal from a command file, for the
// app tests: a play to its end, a play killed outright at a line of its
// output, the status lines it printed, what it stored, and a player seeded
// into a new data folder.

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"

namespace app_test {

struct RunResult {
  int exitCode = -1;
  std::string output;
};

// Runs the game in the terminal with `commands` piped in as a file.
inline RunResult PlayCommands(const std::string& args, const std::string& commands, const platform::TempDir& scratch) {
  const auto file = scratch.Path() / "commands.txt";
  std::ofstream(file) << commands;
  const std::string command =
      std::string(ZEPHLY_APP_PATH) + " --terminal " + args + " < " + file.string() + " 2>&1";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Runs the game in the terminal with `commands` written to its input, which
// stays open, until its output holds `marker` (after `after`, when given);
// then kills it outright (as a crash or a phone's system would) and returns
// what it printed.
inline std::string PlayAndKillAt(const std::string& args, const std::string& commands, const std::string& marker,
                                 const platform::TempDir& scratch, const std::string& after = {}) {
  const auto log = scratch.Path() / "killed_run.txt";
  int input[2];
  if (pipe(input) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    dup2(input[0], STDIN_FILENO);
    close(input[0]);
    close(input[1]);
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    const std::string command = std::string(ZEPHLY_APP_PATH) + " --terminal " + args;
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(input[0]);
  const ssize_t written = write(input[1], commands.data(), commands.size());
  std::string output;
  // Polls the output for the marker; the deadline only guards against a
  // game that never gets there.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  while (written == static_cast<ssize_t>(commands.size()) && std::chrono::steady_clock::now() < deadline) {
    std::ifstream in(log);
    output.assign(std::istreambuf_iterator<char>(in), {});
    const std::size_t from = after.empty() ? 0 : output.find(after);
    if (from != std::string::npos && output.find(marker, from) != std::string::npos) break;
    if (waitpid(child, nullptr, WNOHANG) == child) return output + "\n(the game ended by itself)";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(input[1]);
  return output;
}

// The status lines printed, in order, each once where it repeats.
inline std::vector<std::string> Statuses(const std::string& output) {
  std::vector<std::string> lines;
  for (std::size_t at = output.find("status: "); at != std::string::npos; at = output.find("status: ", at + 1)) {
    const std::string line = output.substr(at + 8, output.find('\n', at) - at - 8);
    if (lines.empty() || lines.back() != line) lines.push_back(line);
  }
  return lines;
}

// Every key and value the game stored in `folder`.
inline std::map<std::string, std::string> StoredData(const std::filesystem::path& folder) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2((folder / "prefs.sqlite3").string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(db, "SELECT key, CAST(value AS TEXT) FROM prefs", -1, &select, nullptr);
  while (select && sqlite3_step(select) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    rows[key ? key : ""] = value ? value : "";
  }
  sqlite3_finalize(select);
  sqlite3_close(db);
  return rows;
}

// A player with coins, at `level`, in a new data folder.
inline void SeedPlayer(const platform::TempDir& data, int level, int coins) {
  platform::PreferenceStore store(data.Path());
  store.SetString("LD-HalvaneUserLevelData", R"({"CurrentLevel":)" + std::to_string(level) + "}");
  store.SetString("LD-HalvaneInventoryData",
                  R"({"IDToCurrencyData":{"Coin":{"Id":"Coin","MaxValue":999999,"TotalEarned":0,"Value":)" +
                      std::to_string(coins) + "}}}");
  store.Save();
}

// Where `wanted` appear in `output` one after the other, or npos for the
// first one missing.
inline std::size_t FindInOrder(const std::string& output, const std::vector<std::string>& wanted,
                               std::string* missing) {
  std::size_t at = 0;
  for (const std::string& line : wanted) {
    at = output.find(line, at);
    if (at == std::string::npos) {
      *missing = line;
      return at;
    }
  }
  return at;
}

}  // namespace app_test
