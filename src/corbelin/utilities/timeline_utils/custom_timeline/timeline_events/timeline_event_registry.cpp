/*
 * Holds the one process-wide map from a component's run-time class to its callable methods, filled
 * by registration and read when a clip resolves its key.
 */
#include "corbelin/utilities/timeline_utils/custom_timeline/timeline_events/timeline_event_registry.h"

#include <stdexcept>

namespace corbelin {

namespace detail {
void ThrowArgumentMismatch(const std::string& method) {
  throw std::invalid_argument("The argument does not fit the parameter of " + method);
}
}  // namespace detail

TimelineEventRegistry& TimelineEventRegistry::Instance() {
  static TimelineEventRegistry registry;
  return registry;
}

// Matches the exact class: an unregistered subclass gives null even if its base is registered. The
// pointer does not own the entry, so do not keep it across a re-registration.
const EventClassInfo* TimelineEventRegistry::Find(const std::type_info& type) const {
  std::lock_guard lock(mutex_);
  const auto it = classes_.find(std::type_index(type));
  return it == classes_.end() ? nullptr : it->second.get();
}

void TimelineEventRegistry::ClearForTests() {
  std::lock_guard lock(mutex_);
  classes_.clear();
}

}  // namespace corbelin
