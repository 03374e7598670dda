#include "corbelin_services/analytics/no_analytic_services.h"

#include <exception>
#include <fstream>
#include <utility>

#include "corbelin_services/analytics/event_extension.h"
#include "platform/core/log_console.h"

namespace corbelin {

NoAnalyticServices::NoAnalyticServices(std::filesystem::path eventLogFile)
    : eventLogFile_(std::move(eventLogFile)) {}

void NoAnalyticServices::Track(std::shared_ptr<const IEvent> trackedEvent) {
  if (!trackedEvent) return;
  try {
    TrackedEvent record{EventExtension::EventName(*trackedEvent), EventExtension::EventParameters(*trackedEvent),
                        userProperties_.TakeChangedProps()};
    if (!eventLogFile_.empty()) Append(record);
    if (tracked_.size() == kMaxRecorded) tracked_.pop_front();
    tracked_.push_back(std::move(record));
  } catch (...) {
    // An event whose fields cannot be read is lost, not the caller's frame.
    platform::LogConsole::Instance().ReportUnhandled(std::current_exception());
  }
}

void NoAnalyticServices::Append(const TrackedEvent& record) {
  nlohmann::ordered_json line = {{"event", record.Name}, {"parameters", record.Parameters}};
  if (!record.ChangedProps.empty()) line["user_properties"] = record.ChangedProps;
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  std::ofstream out(eventLogFile_, std::ios::app | std::ios::binary);
  if (out) out << text << '\n';
  out.flush();
  if (out) return;
  if (!std::exchange(reportedWriteFailure_, true)) {
    platform::LogConsole::Instance().Error("Analytics events cannot be written to " + eventLogFile_.string());
  }
}

}  // namespace corbelin
