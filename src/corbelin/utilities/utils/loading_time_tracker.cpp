/*
 * Times named loading phases against a shared origin and turns the finished ones into a JSON
 * report. StartTrack stores a start time, EndTrack passes to the main thread when a frame loop
 * exists and stores the duration there, and GenReport reads the stored durations. All state is
 * static and has no lock, and StartTrack, GenReport and Clear work directly on the calling thread,
 * so they belong on the main one.
 */
#include "corbelin/utilities/utils/loading_time_tracker.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <string>

#include "corbelin/utilities/utils/composite_format.h"
#include "corbelin/utilities/utils/string_extension.h"
#include "platform/core/log_console.h"
#include "platform/loop/clock.h"
#include "platform/loop/frame_loop.h"

namespace corbelin {

namespace {

// LoadTimeName indexes this table by enum value, so the order must match LoadTime. The report's
// keys come from these names too.
constexpr std::string_view kLoadTimeNames[] = {"Login",           "LoadUserData",     "ReadUserData",
                                               "LoadBlueprint",   "ReadBlueprint",    "LoadLocalization",
                                               "ReadLocalization", "InitS3Bundle",    "LoadBundle",
                                               "LoadConfig",      "LoadScene",        "Total"};

std::optional<double>& Origin() {
  static std::optional<double> origin;
  return origin;
}

// Seconds since the tracker's first use, on the real-time clock.
float SecondsSinceStart() {
  const double now = platform::CurrentClock().MonotonicSeconds();
  // The first reading sets the origin and so returns 0. The subtraction is done in double and only
  // the small difference is narrowed to float, which keeps precision when the clock's own value is
  // large.
  if (!Origin()) Origin() = now;
  return static_cast<float>(now - *Origin());
}

}  // namespace

std::string_view LoadTimeName(LoadTime phase) {
  const auto index = static_cast<std::size_t>(phase);
  return index < std::size(kLoadTimeNames) ? kLoadTimeNames[index] : std::string_view("Unknown");
}

std::vector<std::pair<LoadTime, float>> LoadingTimeTracker::TimeTracker;
std::map<LoadTime, float> LoadingTimeTracker::StartTracker;
std::vector<float> LoadingTimeTracker::StartPauseTime;
std::vector<float> LoadingTimeTracker::EndPauseTime;
bool LoadingTimeTracker::SentAnalytics = false;

void LoadingTimeTracker::StartTrack(LoadTime action) {
  try {
    const float now = SecondsSinceStart();
    // EndTrack leaves the start entry in place, so restarting a finished phase also lands here;
    // its recorded duration stays as it was.
    if (auto it = StartTracker.find(action); it != StartTracker.end()) {
      it->second = now;
      platform::LogConsole::Instance().Error("[ERROR] Already tracking " + std::string(LoadTimeName(action)));
      return;
    }
    StartTracker.emplace(action, now);
  } catch (const std::exception& e) {
    platform::LogConsole::Instance().Error(e.what());
  }
}

void LoadingTimeTracker::EndTrack(LoadTime action) {
  if (platform::FrameLoop* loop = platform::FrameLoop::Current()) {
    // The end time is read inside EndTrackOnMain, so any wait for the main thread counts toward
    // the duration.
    loop->RunOnMain([action] { EndTrackOnMain(action); });
  } else {
    EndTrackOnMain(action);
  }
}

void LoadingTimeTracker::EndTrackOnMain(LoadTime action) {
  const auto started = StartTracker.find(action);
  if (started == StartTracker.end()) return;
  const bool finished = std::any_of(TimeTracker.begin(), TimeTracker.end(),
                                    [action](const auto& entry) { return entry.first == action; });
  if (finished) return;

  const float now = SecondsSinceStart();
  float pause = 0;
  // Pauses are paired by index, and the loop stops at the first one that ends after now, so the
  // end times must be in ascending order. A phase started at 2.0 and ended at 10.0 with a pause
  // from 4.0 to 5.5 lasts 10.0 - 2.0 - 1.5 = 6.5 seconds.
  for (std::size_t i = 0; i < EndPauseTime.size(); ++i) {
    if (EndPauseTime[i] > now) break;
    if (i >= StartPauseTime.size()) {
      platform::LogConsole::Instance().Error(FormatComposite("Error here: {0} {1} {2}", static_cast<int>(i),
                                                             StringExtension::ToJson(StartPauseTime),
                                                             StringExtension::ToJson(EndPauseTime)));
      break;
    }
    pause += EndPauseTime[i] - StartPauseTime[i];
  }
  const float start = started->second;
  const float duration = now - start - pause;
  platform::LogConsole::Instance().Error(FormatComposite("{0} takes {1} {2} -> {3}, totalPauseTime={4}",
                                                         std::string(LoadTimeName(action)), duration, start, now,
                                                         pause));
  TimeTracker.emplace_back(action, duration);
}

nlohmann::ordered_json LoadingTimeTracker::GenReport() {
  // Starting from an explicit object makes a report with no finished phases {} and not null. The
  // ordered type keeps the keys in finishing order.
  nlohmann::ordered_json report = nlohmann::ordered_json::object();
  for (const auto& [phase, seconds] : TimeTracker) {
    std::string key(LoadTimeName(phase));
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    // The cast drops the fraction of a millisecond.
    report[key] = static_cast<std::int32_t>(seconds * 1000.0F);
  }
  return report;
}

void LoadingTimeTracker::Clear() {
  TimeTracker.clear();
  StartTracker.clear();
  StartPauseTime.clear();
  EndPauseTime.clear();
  SentAnalytics = false;
  // The origin goes together with the start times, which are measured from it and would mean
  // nothing against a new one.
  Origin().reset();
}

}  // namespace corbelin
