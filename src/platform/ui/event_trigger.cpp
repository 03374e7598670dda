#include "platform/ui/event_trigger.h"

namespace platform {

void EventTrigger::Execute(EventTriggerType type, const PointerEventData& eventData) {
  // A callback may add entries: run those that were there when this started.
  const std::vector<Entry> entries = triggers_;
  for (const Entry& entry : entries) {
    if (entry.eventID == type && entry.callback) entry.callback(eventData);
  }
}

}  // namespace platform
