/*
 * Works out the name and parameters an event is sent with, treating a CustomEvent as free-form
 * data and deriving both from the declared names for other classes.
 */
#include "corbelin_services/analytics/event_extension.h"

#include "corbelin/utilities/utils/string_extension.h"
#include "corbelin_services/analytics/custom_event.h"

namespace corbelin {

std::string EventExtension::ToSnakeCase(const IEvent& trackedEvent) {
  return StringExtension::ToSnakeCase(trackedEvent.ClassName());
}

std::string EventExtension::EventName(const IEvent& trackedEvent) {
  if (const auto* custom = dynamic_cast<const CustomEvent*>(&trackedEvent)) return custom->EventName;
  return ToSnakeCase(trackedEvent);
}

EventFields EventExtension::EventParameters(const IEvent& trackedEvent) {
  if (const auto* custom = dynamic_cast<const CustomEvent*>(&trackedEvent)) {
    // Properties that are not a JSON object, such as a list, are replaced by an empty object.
    return custom->EventProperties.is_object() ? custom->EventProperties : EventFields::object();
  }
  EventFields parameters = EventFields::object();
  const EventFields fields = trackedEvent.Fields();
  if (!fields.is_object()) return parameters;
  // Insertion order is kept; two fields whose names convert to the same text share one entry,
  // holding the later value.
  for (const auto& [name, value] : fields.items()) parameters[StringExtension::ToSnakeCase(name)] = value;
  return parameters;
}

}  // namespace corbelin
