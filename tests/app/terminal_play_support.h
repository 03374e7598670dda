#pragma once
// Helpers of the tests that run the game's executable in the terminal: a
// command file piped in, a run killed at a marker, the data it stored, its
// log file, and the status lines it printed.

#include <sqlite3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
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

namespace terminal_play {

struct RunResult {
  int exitCode = -1;
  std::string output;  // standard output and standard error, as they came
  std::string log;     // the run's log file
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The log file of the last run over `folder`.
inline std::string LogOf(const std::filesystem::path& folder) { return ReadWholeFile(folder / "zephly.log"); }

// Runs the game in the terminal with `args`, the commands of `commandFile`
// piped in; `environment` ("NAME=value ...") is set for the game only.
inline RunResult PlayCommandFile(const std::string& args, const std::filesystem::path& commandFile,
                                 const std::filesystem::path& dataFolder, const std::string& environment = "") {
  const std::string command = (environment.empty() ? "" : "env " + environment + " ") + std::string(ZEPHLY_APP_PATH) +
                              " --terminal --data-dir " + dataFolder.string() + " " + args + " < " +
                              commandFile.string() + " 2>&1";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.log = LogOf(dataFolder);
  return result;
}

// The same with the commands given as text (written next to the data).
inline RunResult PlayCommands(const std::string& args, const std::string& commands, const platform::TempDir& data) {
  const auto file = data.Path() / "commands.txt";
  std::ofstream(file) << commands;
  return PlayCommandFile(args, file, data.Path());
}

// The same with a marker: killed once the output holds `marker`.
inline std::string PlayAndKillAt(const std::string& args, const std::string& commands, const std::string& marker,
                                 const std::filesystem::path& dataFolder, const std::string& environment = "");

// Runs the game in the terminal with `commands` written to its input, which
// stays open, until what it printed is `reached`; then kills it outright
// (as a crash or a phone's system would) and returns what it printed.
inline std::string PlayAndKillAt(const std::string& args, const std::string& commands,
                                 const std::function<bool(const std::string&)>& reached,
                                 const std::filesystem::path& dataFolder, const std::string& environment = "") {
  const auto out = dataFolder / "killed_run.txt";
  int input[2];
  if (pipe(input) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    dup2(input[0], STDIN_FILENO);
    close(input[0]);
    close(input[1]);
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, STDOUT_FILENO);
    dup2(fd, STDERR_FILENO);
    const std::string command = (environment.empty() ? "" : "env " + environment + " ") +
                                std::string(ZEPHLY_APP_PATH) + " --terminal --data-dir " + dataFolder.string() + " " +
                                args;
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(input[0]);
  const ssize_t written = write(input[1], commands.data(), commands.size());
  std::string output;
  // Polls the output for the marker; the deadline only guards against a
  // game that never gets there (long enough for a sanitizer build's pace).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  while (written == static_cast<ssize_t>(commands.size()) && std::chrono::steady_clock::now() < deadline) {
    output = ReadWholeFile(out);
    if (reached(output)) break;
    if (waitpid(child, nullptr, WNOHANG) == child) return output + "\n(the game ended by itself)";
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(input[1]);
  return output;
}

inline std::string PlayAndKillAt(const std::string& args, const std::string& commands, const std::string& marker,
                                 const std::filesystem::path& dataFolder, const std::string& environment) {
  return PlayAndKillAt(
      args, commands, [&marker](const std::string& output) { return output.find(marker) != std::string::npos; },
      dataFolder, environment);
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

// Where `wanted` appear in `output` one after the other, or npos with
// `missing` set to the first one missing.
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

// A player with coins, at `level`, in a new data folder.
inline void SeedPlayer(const platform::TempDir& data, int level, int coins) {
  platform::PreferenceStore store(data.Path());
  store.SetString("LD-HalvaneUserLevelData", R"({"CurrentLevel":)" + std::to_string(level) + "}");
  store.SetString("LD-HalvaneInventoryData",
                  R"({"IDToCurrencyData":{"Coin":{"Id":"Coin","MaxValue":999999,"TotalEarned":0,"Value":)" +
                      std::to_string(coins) + "}}}");
  store.Save();
}

// The coins the game stored in `folder`; -1 when there are none.
inline long StoredCoins(const std::filesystem::path& folder) {
  const auto rows = StoredData(folder);
  const auto it = rows.find("LD-HalvaneInventoryData");
  if (it == rows.end()) return -1;
  // {"IDToCurrencyData":{"Coin":{...,"Value":N}}}: the Value after "Coin".
  const std::string& json = it->second;
  const auto coin = json.find("\"Coin\":{");
  const auto value = coin == std::string::npos ? coin : json.find("\"Value\":", coin);
  if (value == std::string::npos) return -1;
  return std::strtol(json.c_str() + value + 8, nullptr, 10);
}

// A world-time service on the loopback interface, answering every
// "GET /api/ip" with a time 25 hours after the one before, from
// 2024-01-01 00:00 UTC on: a piggy bank is full at each reading. Stops when
// destroyed.
class WorldTimeServer {
 public:
  WorldTimeServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 16) != 0) {
      return;
    }
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~WorldTimeServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
  }
  WorldTimeServer(const WorldTimeServer&) = delete;
  WorldTimeServer& operator=(const WorldTimeServer&) = delete;

  bool Running() const { return port_ != 0; }
  // The environment that points the game at this service.
  std::string Environment() const {
    return "ZEPHLY_WORLD_TIME_API_URL=http://127.0.0.1:" + std::to_string(port_) + "/api";
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (poll(&waiting, 1, 50) <= 0) continue;  // looks at `stop_` now and then
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      Answer(client);
      close(client);
    }
  }

  void Answer(int client) {
    // The request is read to its blank line (or for a second at most).
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
      pollfd readable{client, POLLIN, 0};
      if (poll(&readable, 1, 1000) <= 0) return;
      const ssize_t n = read(client, buffer, sizeof buffer);
      if (n <= 0) return;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    const std::time_t at = 1'704'067'200 + static_cast<std::time_t>(answered_++) * 25 * 3600;
    std::tm utc{};
    gmtime_r(&at, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S+00:00", &utc);
    const std::string body =
        std::string("{\"datetime\":\"") + stamp + "\",\"utc_datetime\":\"" + stamp + "\"}";
    const std::string response = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                 std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    const ssize_t written = write(client, response.data(), response.size());
    (void)written;
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  long answered_ = 0;
  std::thread thread_;
};

}  // namespace terminal_play

// The same helpers under the names the reward-durability tests use; there
// `args` name the data folder themselves, and a kill marker may count only
// after a given line.
namespace app_test {

using terminal_play::FindInOrder;
using terminal_play::PlayCommands;
using terminal_play::RunResult;
using terminal_play::SeedPlayer;
using terminal_play::Statuses;
using terminal_play::StoredData;


inline std::string PlayAndKillAt(const std::string& args, const std::string& commands, const std::string& marker,
                                 const platform::TempDir& scratch, const std::string& after = {}) {
  return terminal_play::PlayAndKillAt(
      args, commands,
      [&](const std::string& output) {
        const auto from = after.empty() ? 0 : output.find(after);
        return from != std::string::npos && output.find(marker, from) != std::string::npos;
      },
      scratch.Path());
}

}  // namespace app_test
