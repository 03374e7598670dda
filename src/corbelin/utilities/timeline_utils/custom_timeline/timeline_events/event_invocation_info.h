#pragma once
// A resolved timeline event call: the component, the registered method (or
// none, when the class has no fitting method) and the key it came from.
// Arguments given as text are converted to the method's parameter with the
// invariant culture; text that does not parse gives the type's zero value.

#include <array>
#include <memory>
#include <string>

#include "corbelin/utilities/timeline_utils/custom_timeline/timeline_events/timeline_event_registry.h"
#include "platform/scene/component.h"

namespace corbelin {

class EventInvocationInfo {
 public:
  EventInvocationInfo(std::string key, platform::Behaviour* targetBehaviour,
                      std::shared_ptr<const EventMethodInfo> methodInfo);

  platform::ObjectRef<platform::Behaviour> TargetBehaviour;
  std::shared_ptr<const EventMethodInfo> MethodInfo;  // null: no fitting method
  std::string Key;

  // The parameter kinds a clip converts its text argument to.
  static constexpr std::array<EventParameterKind, 4> SupportedTypes = {
      EventParameterKind::Text, EventParameterKind::Float, EventParameterKind::Int, EventParameterKind::Bool};

  // The clip's call: without argument, or with `value` converted to the
  // method's parameter (an enumeration from its number). A parameter of any
  // other kind writes "Could not parse argument value ... Ignoring" and calls
  // nothing; with no method, an argument call fails with std::logic_error.
  void Invoke(bool isSingleArg, const std::string& value);
  // Calls the method with `value` when there is a method.
  void Invoke(const EventArgument& value);
  void InvokeNoArgs();
  // Calls the method with the enumeration member numbered `value`.
  void InvokEnum(int value);

  // T is std::string, float, int or bool: the parsed value, or 0 / false
  // when the text does not parse; any other T: its zero value.
  template <class T>
  static T ConvertToType(const std::string& input);
  // Text: always; float, int, bool: whether the text parses; others: false.
  static bool IsValidAsType(const std::string& input, EventParameterKind type);

 private:
  platform::Behaviour* LiveTarget() const;
};

namespace detail {
bool ParseEventFloat(const std::string& input, float& out);
bool ParseEventInt(const std::string& input, int& out);
bool ParseEventBool(const std::string& input, bool& out);
}  // namespace detail

template <class T>
T EventInvocationInfo::ConvertToType(const std::string& input) {
  if constexpr (std::is_same_v<T, std::string>) {
    return input;
  } else if constexpr (std::is_same_v<T, float>) {
    float value = 0;
    return detail::ParseEventFloat(input, value) ? value : 0.0F;
  } else if constexpr (std::is_same_v<T, int>) {
    int value = 0;
    return detail::ParseEventInt(input, value) ? value : 0;
  } else if constexpr (std::is_same_v<T, bool>) {
    bool value = false;
    return detail::ParseEventBool(input, value) && value;
  } else {
    return T{};
  }
}

}  // namespace corbelin
