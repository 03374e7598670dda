#pragma once
// A stopwatch for the phases of start-up: a phase is started and ended by
// name, its duration (less the time spent paused) is written to the log and
// kept, and the finished phases are reported in whole milliseconds for
// analytics. Times are seconds on the real-time clock since the tracker was
// first used (or last cleared), not touched by the game's time scale. Main
// thread state; EndTrack hands its work to the main thread.

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace corbelin {

enum class LoadTime {
  Login,
  LoadUserData,
  ReadUserData,
  LoadBlueprint,
  ReadBlueprint,
  LoadLocalization,
  ReadLocalization,
  InitS3Bundle,
  LoadBundle,
  LoadConfig,
  LoadScene,
  Total,
};

std::string_view LoadTimeName(LoadTime phase);

class LoadingTimeTracker {
 public:
  // Finished phases with their durations in seconds, in the order they finished.
  static std::vector<std::pair<LoadTime, float>> TimeTracker;
  // Started phases with their start times.
  static std::map<LoadTime, float> StartTracker;
  // Pauses, as start and end times; nothing in the game adds to them.
  static std::vector<float> StartPauseTime;
  static std::vector<float> EndPauseTime;
  static bool SentAnalytics;

  // Records the phase's start. A phase started again moves its start to now
  // and writes "[ERROR] Already tracking <phase>".
  static void StartTrack(LoadTime action);
  // Finishes a started phase once: its duration is logged and kept. A phase
  // never started, or already finished, is left alone.
  static void EndTrack(LoadTime action);
  // One entry per finished phase: the name in lower case -> whole milliseconds.
  static nlohmann::ordered_json GenReport();
  static void Clear();

 private:
  static void EndTrackOnMain(LoadTime action);
};

}  // namespace corbelin
