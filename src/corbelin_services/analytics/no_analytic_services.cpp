/*
 * Records each event in a bounded memory list and hands it to a JSON lines file, catching whatever
 * is thrown on the way so that tracking cannot break the caller.
 */
#include "corbelin_services/analytics/no_analytic_services.h"

#include <exception>
#include <utility>

#include "corbelin_services/analytics/event_extension.h"
#include "platform/core/log_console.h"

namespace corbelin {

NoAnalyticServices::NoAnalyticServices(std::filesystem::path eventLogFile)
    : eventLog_(std::move(eventLogFile)) {}

void NoAnalyticServices::Track(std::shared_ptr<const IEvent> trackedEvent) {
  if (!trackedEvent) return;
  try {
    // Braces evaluate left to right, so if reading the fields throws, the changed properties have
    // not been taken yet.
    TrackedEvent record{EventExtension::EventName(*trackedEvent), EventExtension::EventParameters(*trackedEvent),
                        userProperties_.TakeChangedProps()};
    nlohmann::ordered_json line = {{"event", record.Name}, {"parameters", record.Parameters}};
    if (!record.ChangedProps.empty()) line["user_properties"] = record.ChangedProps;
    eventLog_.Append(line);
    // At 10000 records the oldest goes before the new one is added.
    if (tracked_.size() == kMaxRecorded) tracked_.pop_front();
    tracked_.push_back(std::move(record));
  } catch (...) {
    // An event whose fields cannot be read is lost, not the caller's frame.
    platform::LogConsole::Instance().ReportUnhandled(std::current_exception());
  }
}

}  // namespace corbelin
