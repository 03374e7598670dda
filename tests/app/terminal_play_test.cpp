// The game played in the terminal from a command file, end to end.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>

#include "platform/storage/temp_dir.h"

namespace {

struct RunResult {
  int exitCode = -1;
  std::string output;
};

// Runs the game in the terminal with `commands` piped in as a file.
RunResult PlayCommands(const std::string& args, const std::string& commands, const platform::TempDir& scratch) {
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

// Every key and value the game stored in `folder`.
std::map<std::string, std::string> StoredData(const std::filesystem::path& folder) {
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

TEST(TerminalPlayTest, APipedCommandFilePlaysAndPrintsTheScreensWithTheStatus) {
  platform::TempDir data;
  const RunResult run =
      PlayCommands("--no-app-open-wait --data-dir " + data.Path().string(), "wait 8\nhop\nquit\n", data);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto main = run.output.find("== 1.MainScene ==");
  ASSERT_NE(main, std::string::npos) << run.output;
  EXPECT_NE(run.output.find("status: level 1 | coins 0", main), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("> wait 8"), std::string::npos);
  EXPECT_NE(run.output.find("unknown command 'hop'"), std::string::npos);
  EXPECT_NE(run.output.find("Saved all data"), std::string::npos);
}

TEST(TerminalPlayTest, TheSameCommandsOnTheSameSeedStoreTheSameData) {
  platform::TempDir first;
  platform::TempDir second;
  const std::string commands = "wait 3\npause\nresume\nwait 1\nquit\n";
  const RunResult a = PlayCommands("--seed 42 --data-dir " + first.Path().string(), commands, first);
  const RunResult b = PlayCommands("--seed 42 --data-dir " + second.Path().string(), commands, second);
  ASSERT_EQ(a.exitCode, 0) << a.output;
  ASSERT_EQ(b.exitCode, 0) << b.output;
  const auto stored = StoredData(first.Path());
  ASSERT_GT(stored.size(), 5U);
  EXPECT_EQ(stored, StoredData(second.Path()));
}

}  // namespace
