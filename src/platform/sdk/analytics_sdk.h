#pragma once
// A simulated analytics SDK (an events back end): the user id, user
// properties as text, and events with typed parameters. Nothing leaves the
// machine: every call is kept in Received() and, given a file, appended to
// it as one JSON line, so a person can read what would have been sent:
//   {"backend":"analytics","call":"LogEvent","event":"level_start","parameters":{"level":3}}

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "platform/sdk/json_lines_file.h"

namespace platform::sdk {

using AnalyticsValue = std::variant<std::int64_t, double, std::string>;

struct AnalyticsParameter {
  std::string Name;
  AnalyticsValue Value;
};

// One call the back end received.
struct AnalyticsCall {
  // "SetUserId", "SetUserProperty", "LogEvent" (no parameters),
  // "LogEvent(long)", "LogEvent(int)", "LogEvent(double)",
  // "LogEvent(string)", "LogEvent(parameters)".
  std::string call;
  // The event or user-property name.
  std::string name;
  // The user id or property value.
  std::string value;
  std::vector<AnalyticsParameter> parameters;
};

class AnalyticsSdk {
 public:
  static constexpr std::size_t kMaxKept = 10000;

  // Empty: memory only.
  explicit AnalyticsSdk(std::filesystem::path recordFile = {}) : file_(std::move(recordFile)) {}
  AnalyticsSdk(const AnalyticsSdk&) = delete;
  AnalyticsSdk& operator=(const AnalyticsSdk&) = delete;

  void SetUserId(const std::string& userId);
  void SetUserProperty(const std::string& name, const std::string& property);
  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value);
  void LogEvent(const std::string& name, const std::string& parameterName, int value);
  void LogEvent(const std::string& name, const std::string& parameterName, double value);
  void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

  // The latest calls, oldest first.
  const std::deque<AnalyticsCall>& Received() const { return received_; }
  // The names of the events received, in order.
  std::vector<std::string> EventNames() const;
  void Clear() { received_.clear(); }
  const std::filesystem::path& RecordFile() const { return file_.File(); }

 private:
  void Record(AnalyticsCall call);

  JsonLinesFile file_;
  std::deque<AnalyticsCall> received_;
};

}  // namespace platform::sdk
