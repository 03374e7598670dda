/*
 * Carries out a resolved timeline event call. Text from the clip is parsed by the kind of the
 * method's parameter, wrapped in an EventArgument and handed to the registered invoker. The other
 * call forms all end in the overload taking an EventArgument, which checks that both method and
 * target are still there.
 */
#include "corbelin/utilities/timeline_utils/custom_timeline/timeline_events/event_invocation_info.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "corbelin/utilities/utils/string_extension.h"
#include "platform/core/log_console.h"

namespace corbelin {

namespace detail {

bool ParseEventFloat(const std::string& input, float& out) {
  std::string text = StringExtension::Trim(input);
  // from_chars does not accept a leading plus sign, so one is removed first: "+1.5" parses as 1.5.
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  if (text.empty()) return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars stops at the first character that does not fit, so the end check is what rejects
  // "1.5x".
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseEventInt(const std::string& input, int& out) {
  std::string text = StringExtension::Trim(input);
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  if (text.empty()) return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
  // "2.5" stops at the dot and fails, and a number too large for int comes back with an error
  // code.
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseEventBool(const std::string& input, bool& out) {
  std::string text = StringExtension::Trim(input);
  // The unsigned char parameter matters: tolower is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "true") {
    out = true;
    return true;
  }
  if (text == "false") {
    out = false;
    return true;
  }
  return false;
}

}  // namespace detail

EventInvocationInfo::EventInvocationInfo(std::string key, platform::Behaviour* targetBehaviour,
                                         std::shared_ptr<const EventMethodInfo> methodInfo)
    : TargetBehaviour(targetBehaviour), MethodInfo(std::move(methodInfo)), Key(std::move(key)) {}

platform::Behaviour* EventInvocationInfo::LiveTarget() const { return TargetBehaviour.Get(); }

void EventInvocationInfo::Invoke(const EventArgument& value) {
  platform::Behaviour* target = LiveTarget();
  // A call whose method is missing or whose target is gone is dropped without a message.
  if (!MethodInfo || target == nullptr) return;
  MethodInfo->invoke(*target, value);
}

void EventInvocationInfo::InvokeNoArgs() { Invoke(EventArgument{}); }

void EventInvocationInfo::InvokEnum(int value) { Invoke(EventArgument{value}); }

void EventInvocationInfo::Invoke(bool isSingleArg, const std::string& value) {
  if (!isSingleArg) {
    InvokeNoArgs();
    return;
  }
  // Checked here because the switch reads the method's kind; the target is not looked at until the
  // final call.
  if (!MethodInfo) throw std::logic_error("Object reference not set to an instance of an object.");
  switch (MethodInfo->parameterKind) {
    case EventParameterKind::Enum:
      // The text must be the member's number. A member name does not parse and so calls with 0.
      InvokEnum(ConvertToType<int>(value));
      return;
    case EventParameterKind::Text:
      Invoke(EventArgument{value});
      return;
    case EventParameterKind::Int:
      Invoke(EventArgument{ConvertToType<int>(value)});
      return;
    case EventParameterKind::Float:
      // The variant must hold exactly the parameter's type, since the invoker does not convert
      // between kinds: an int passed to a float parameter is refused.
      Invoke(EventArgument{ConvertToType<float>(value)});
      return;
    case EventParameterKind::Bool:
      Invoke(EventArgument{ConvertToType<bool>(value)});
      return;
    case EventParameterKind::None:
    case EventParameterKind::Other:
      platform::LogConsole::Instance().Info("Could not parse argument value " + value + " for method " +
                                            MethodInfo->name + ". Ignoring");
      return;
  }
}

// Uses the same parsers as ConvertToType, so it can tell a real "0" from text that merely falls
// back to 0.
bool EventInvocationInfo::IsValidAsType(const std::string& input, EventParameterKind type) {
  float f = 0;
  int i = 0;
  bool b = false;
  switch (type) {
    case EventParameterKind::Text:
      return true;
    case EventParameterKind::Float:
      return detail::ParseEventFloat(input, f);
    case EventParameterKind::Int:
      return detail::ParseEventInt(input, i);
    case EventParameterKind::Bool:
      return detail::ParseEventBool(input, b);
    default:
      return false;
  }
}

}  // namespace corbelin
