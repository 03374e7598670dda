#pragma once
// An event with a free name and free parameters; trackers send it as it is,
// without renaming it or its parameters. An event without a name is dropped
// by the analytics handler before it is tracked.

#include <string>
#include <string_view>
#include <utility>

#include "corbelin_services/analytics/i_event.h"

namespace corbelin {

class CustomEvent : public Event<CustomEvent> {
 public:
  static constexpr std::string_view kTypeName = "CustomEvent";

  CustomEvent() = default;
  explicit CustomEvent(std::string eventName, EventFields eventProperties = EventFields::object())
      : EventName(std::move(eventName)), EventProperties(std::move(eventProperties)) {}

  EventFields Fields() const override { return {{"EventName", EventName}, {"EventProperties", EventProperties}}; }

  std::string EventName;
  // Parameter name to value, in insertion order.
  EventFields EventProperties = EventFields::object();
};

}  // namespace corbelin
