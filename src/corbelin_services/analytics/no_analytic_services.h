#pragma once
// The analytics service of a build without analytics back ends: it keeps
// what it is given, so a test or a person can see it. Each tracked event is
// recorded in memory, in Track order, under the name it would be sent under
// (EventExtension::EventName) with its parameters and the user properties
// changed since the previous event; the memory keeps the latest
// kMaxRecorded events, so a long run does not grow without end. Given a file, it also appends one JSON
// line per event to it:
//   {"event":"level_up","parameters":{"level":3},"user_properties":{"level_max":2}}
// ("user_properties" only when some changed). Text that is not UTF-8 is
// written with replacement characters. A file that cannot be written is
// reported once on the log console and the events are still recorded.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "corbelin_services/analytics/i_analytic_services.h"
#include "platform/sdk/json_lines_file.h"

namespace corbelin {

class NoAnalyticServices final : public IAnalyticServices {
 public:
  // The record's file name in the app's data folder, written there by the
  // simulated back ends; the installer gives this service no file.
  static constexpr std::string_view kEventLogFileName = platform::sdk::kAnalyticsRecordFileName;
  static constexpr std::size_t kMaxRecorded = 10000;

  struct TrackedEvent {
    std::string Name;
    EventFields Parameters;
    UserProperties::Values ChangedProps;
  };

  // Empty path: memory only. The file is created when the first event
  // comes; its folder must exist.
  explicit NoAnalyticServices(std::filesystem::path eventLogFile = {});

  corbelin::UserProperties& UserProperties() override { return userProperties_; }
  void Start() override { started_ = true; }
  void Track(std::shared_ptr<const IEvent> trackedEvent) override;

  bool IsStarted() const { return started_; }
  // Oldest first.
  const std::deque<TrackedEvent>& Tracked() const { return tracked_; }
  const std::filesystem::path& EventLogFile() const { return eventLog_.File(); }

 private:
  corbelin::UserProperties userProperties_;
  platform::sdk::JsonLinesFile eventLog_;
  std::deque<TrackedEvent> tracked_;
  bool started_ = false;
};

}  // namespace corbelin
