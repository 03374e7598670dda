#pragma once
// One tracker's table: the event classes it drops and the names it sends
// under other names (a raw name, an event class name or a field name to
// the name sent). Empty when made; the template fills one per tracker.

#include <map>
#include <set>
#include <string>
#include <typeindex>

namespace corbelin {

class AnalyticsEventCustomizationConfig {
 public:
  // Exact classes: ignoring a class does not ignore the classes derived
  // from it.
  std::set<std::type_index> IgnoreEvents;
  std::map<std::string, std::string> CustomEventKeys;

  template <class E>
  void Ignore() {
    IgnoreEvents.insert(std::type_index(typeid(E)));
  }
};

}  // namespace corbelin
