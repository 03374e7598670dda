/*
 * Turns analytics calls into JSON objects appended to file_ and keeps the latest ones in memory
 * for inspection. The public methods only fill in an AnalyticsCall; Record alone decides which
 * fields are written and how much history stays.
 */
#include "platform/sdk/analytics_sdk.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace platform::sdk {

void AnalyticsSdk::SetUserId(const std::string& userId) { Record({"SetUserId", {}, userId, {}}); }

void AnalyticsSdk::SetUserProperty(const std::string& name, const std::string& property) {
  Record({"SetUserProperty", name, property, {}});
}

void AnalyticsSdk::LogEvent(const std::string& name) { Record({"LogEvent", name, {}, {}}); }

// The call text tells the overloads apart in the output; EventNames relies on its LogEvent prefix.
void AnalyticsSdk::LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) {
  Record({"LogEvent(long)", name, {}, {{parameterName, value}}});
}

void AnalyticsSdk::LogEvent(const std::string& name, const std::string& parameterName, int value) {
  // Widened so that the value is held as the same type as in the overload above.
  Record({"LogEvent(int)", name, {}, {{parameterName, std::int64_t{value}}}});
}

void AnalyticsSdk::LogEvent(const std::string& name, const std::string& parameterName, double value) {
  Record({"LogEvent(double)", name, {}, {{parameterName, value}}});
}

void AnalyticsSdk::LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
  Record({"LogEvent(string)", name, {}, {{parameterName, value}}});
}

void AnalyticsSdk::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  Record({"LogEvent(parameters)", name, {}, parameters});
}

// Covers only the calls still in received_, oldest first, with repeated names kept.
std::vector<std::string> AnalyticsSdk::EventNames() const {
  std::vector<std::string> names;
  for (const AnalyticsCall& call : received_) {
    if (call.call.starts_with("LogEvent")) names.push_back(call.name);
  }
  return names;
}

void AnalyticsSdk::Record(AnalyticsCall call) {
  nlohmann::ordered_json line = {{"backend", "analytics"}, {"call", call.call}};
  if (call.call == "SetUserId") {
    line["value"] = call.value;
  } else if (call.call == "SetUserProperty") {
    line["name"] = call.name;
    line["value"] = call.value;
  } else {
    line["event"] = call.name;
    // Starts as an object so that an event without parameters writes {} and not null.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : call.parameters) {
      // A repeated parameter name keeps its last value here: level 1 followed by level 2 writes 2,
      // while the call kept in memory holds both.
      std::visit([&](const auto& value) { parameters[parameter.Name] = value; }, parameter.Value);
    }
    line["parameters"] = std::move(parameters);
  }
  file_.Append(line);
  // Dropping the oldest before adding holds the history at kMaxKept; testing for equality is
  // enough because it grows by one call at a time.
  if (received_.size() == kMaxKept) received_.pop_front();
  received_.push_back(std::move(call));
}

}  // namespace platform::sdk
