#pragma once
// Names under which events are sent.

#include <string>

#include "corbelin_services/analytics/i_event.h"

namespace corbelin {

class EventExtension {
 public:
  // The snake case of the event's class name: game_launched.
  static std::string ToSnakeCase(const IEvent& trackedEvent);
  // The name the event goes out under when no tracker renames it: a
  // CustomEvent's EventName as it is, else ToSnakeCase.
  static std::string EventName(const IEvent& trackedEvent);
  // The parameters it goes out with: a CustomEvent's EventProperties as they
  // are, else the fields under the snake case of their names.
  static EventFields EventParameters(const IEvent& trackedEvent);
};

}  // namespace corbelin
