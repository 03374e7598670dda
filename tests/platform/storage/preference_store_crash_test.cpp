// A writer killed at random moments must leave every key whole: each holds
// the value of the last save that committed, and all keys of one save move
// together.

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"

namespace platform {
namespace {

constexpr int kKeys = 40;
constexpr int kKills = 30;

std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t hash = 2166136261U;
  for (unsigned char c : text) hash = (hash ^ c) * 16777619U;
  return hash;
}

std::string Key(int k) { return "LD-Record" + std::to_string(k); }

// "r=<round>;k=<key>;<payload>;sum=<checksum of everything before it>",
// 100 to 1600 bytes long so that rounds differ in size too.
std::string MakeValue(int round, int k) {
  const std::size_t size = 100 + static_cast<std::size_t>(round * 131 + k * 17) % 1500;
  std::string body = "r=" + std::to_string(round) + ";k=" + std::to_string(k) + ";";
  for (std::size_t i = 0; body.size() < size; ++i) {
    body.push_back(static_cast<char>('a' + (static_cast<std::size_t>(round) + i) % 26));
  }
  return body + ";sum=" + std::to_string(Fnv1a(body));
}

// The round a value was written in, when it is whole and belongs to key k.
std::optional<int> ParseValue(const std::string& value, int k) {
  const auto sum = value.rfind(";sum=");
  if (sum == std::string::npos) return std::nullopt;
  const std::string body = value.substr(0, sum);
  if (value.substr(sum + 5) != std::to_string(Fnv1a(body))) return std::nullopt;
  int round = 0;
  int key = -1;
  if (std::sscanf(body.c_str(), "r=%d;k=%d;", &round, &key) != 2 || key != k) return std::nullopt;
  if (value != MakeValue(round, k)) return std::nullopt;
  return round;
}

[[noreturn]] void RunWriter(const std::filesystem::path& folder, int reportFd) {
  try {
    PreferenceStore store(folder);
    int round = store.GetInt("round");
    // A safety net: the parent kills us long before this.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < giveUp) {
      ++round;
      for (int k = 0; k < kKeys; ++k) store.SetString(Key(k), MakeValue(round, k));
      store.SetInt("round", round);
      store.Save();
      if (write(reportFd, &round, sizeof round) != sizeof round) _exit(3);
    }
    _exit(0);
  } catch (...) {
    _exit(2);
  }
}

std::string IntegrityCheck(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return result;
}

TEST(PreferenceStoreCrashTest, KilledWriterLeavesEveryKeyWhole) {
  TempDir dir("prefs-crash");
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMs(1, 30);
  SCOPED_TRACE("seed " + std::to_string(seed));

  int committed = 0;  // the round the file is known to hold
  int killedMidway = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      RunWriter(dir.Path(), fds[1]);
    }
    close(fds[1]);
    // The last kill waits long enough for a slow (sanitized, loaded) writer
    // to have saved, so the test always covers real saves.
    const int waitMs = kill == kKills - 1 ? 500 : delayMs(random);
    std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;

    int reported = committed;
    for (int round = 0; read(fds[0], &round, sizeof round) == sizeof round;) reported = round;
    close(fds[0]);

    PreferenceStore store(dir.Path());
    const int round = store.GetInt("round");
    // Killed after a commit but before reporting it: one round ahead.
    ASSERT_TRUE(round == reported || round == reported + 1)
        << "kill " << kill << ": file at round " << round << ", writer reported " << reported;
    if (round == reported + 1) ++killedMidway;
    for (int k = 0; k < kKeys; ++k) {
      if (round == 0) {
        EXPECT_FALSE(store.HasKey(Key(k)));
        continue;
      }
      const std::optional<int> keyRound = ParseValue(store.GetString(Key(k)), k);
      ASSERT_TRUE(keyRound.has_value()) << "kill " << kill << ": key " << k << " is torn";
      ASSERT_EQ(*keyRound, round) << "kill " << kill << ": key " << k << " is from another save";
    }
    committed = round;
    // Before the first save committed there is no file at all (a first run
    // makes it at that save); once there, it is always a sound database.
    if (round == 0 && !std::filesystem::exists(store.File())) continue;
    EXPECT_EQ(IntegrityCheck(store.File()), "ok");
  }
  EXPECT_GT(committed, 0) << "the writer never saved; the test proved nothing";
  RecordProperty("rounds_committed", committed);
  RecordProperty("killed_between_commit_and_report", killedMidway);
}

}  // namespace
}  // namespace platform
