/*
 * Checks each event against naming and length rules and picks the SDK call that fits its
 * parameters. OnEvent validates the event name, then every parameter, and only then hands over to
 * FirebaseAnalytics, which wraps the SDK. The rules report their outcome as text, where "Valid"
 * means passed and anything else is the reason that gets logged. The ignore set and rename table
 * come from the shared customization config and are read by BaseTracker.
 */
#include "corbelin_services/analytics/trackers/firebase_analytic_tracker.h"

#include <limits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/log_console.h"

namespace corbelin {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameCharacter(char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

// The number of characters (code points) of UTF-8 text.
std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) {
    // UTF-8 continuation bytes have the bit pattern 10xxxxxx and are skipped, so only the first
    // byte of a character counts. For "é", stored as C3 A9, C3 is counted and A9 is not, which
    // gives 1.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// A value as the text the back end would measure: a text as it is, anything
// else as its JSON text.
std::string TextOf(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

// [SECTION] FirebaseAnalytics

void FirebaseAnalytics::SetUserProperty(const ChangedPropsMap& changedProps) {
  for (const auto& [key, value] : changedProps) sdk_->SetUserProperty(key, value.dump());
}

void FirebaseAnalytics::LogEvent(const std::string& name, const EventFields& parameters) {
  std::vector<platform::sdk::AnalyticsParameter> converted;
  for (const auto& [key, value] : parameters.items()) {
    // In nlohmann::json a boolean is not a number, so true passes all three tests and is sent as
    // the text "true".
    if (value.is_number_integer()) {
      converted.push_back({key, value.get<std::int64_t>()});
    } else if (value.is_number_float()) {
      converted.push_back({key, value.get<double>()});
    } else if (value.is_string()) {
      converted.push_back({key, value.get<std::string>()});
    } else {
      converted.push_back({key, value.dump()});
    }
  }
  sdk_->LogEvent(name, converted);
}

// [SECTION] FirebaseExtension

std::string FirebaseExtension::IsNameValid(const std::optional<std::string>& name) {
  if (!name) return "Name is null";
  if (CharacterCount(*name) > 40) return "Name is too long";
  // The empty test must come first, since front() on an empty string is undefined.
  if (name->empty() || !IsAsciiLetter(name->front())) return "Name does not start with letter";
  for (const char c : *name) {
    if (!IsNameCharacter(c)) return "Name contains special characters";
  }
  for (const std::string_view reserved : {"firebase_", "google_", "ga_"}) {
    // substr stops at the end of a short name, so "ga" is compared whole and does not match "ga_".
    // "ga_start" is refused, while "game_start" passes because its first three characters are
    // "gam".
    if (std::string_view(*name).substr(0, reserved.size()) == reserved) return "Name is reserved from google";
  }
  return "Valid";
}

std::string FirebaseExtension::IsParameterValueValid(const nlohmann::json& value) {
  if (value.is_null()) return "Valid";
  // Texts are measured without their JSON quotation marks: one of 100 characters passes, though
  // its dump would have at least 102. A number is measured by its digits as dumped, so 12.5 counts
  // as 4.
  return CharacterCount(TextOf(value)) <= 100 ? "Valid" : "Parameter too long";
}

// [SECTION] FirebaseAnalyticTracker

FirebaseAnalyticTracker::FirebaseAnalyticTracker(std::shared_ptr<platform::SignalBus> signalBus,
                                                 std::shared_ptr<AnalyticConfig> config,
                                                 std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig,
                                                 std::shared_ptr<platform::sdk::AnalyticsSdk> sdk)
    : BaseTracker(std::move(signalBus), std::move(config)),
      customizationConfig_(std::move(customizationConfig)),
      firebase_(std::move(sdk)) {}

const std::set<std::type_index>* FirebaseAnalyticTracker::IgnoreEvents() const {
  // Points into the config that this tracker keeps alive through its shared pointer, so no copy is
  // made. Without a config the result is null, which BaseTracker takes as nothing to ignore.
  return customizationConfig_ ? &customizationConfig_->IgnoreEvents : nullptr;
}

const std::map<std::string, std::string>* FirebaseAnalyticTracker::CustomEventKeys() const {
  // Null, when there is no config, makes GetCorrectName fall back to snake case for every name.
  return customizationConfig_ ? &customizationConfig_->CustomEventKeys : nullptr;
}

platform::Task<> FirebaseAnalyticTracker::TrackerSetup() {
  // Nothing is awaited here; this result is what lets events waiting in EventTracked go on.
  trackerReady_.TrySetResult(true);
  co_return;
}

void FirebaseAnalyticTracker::OnEvent(const std::string& name, const std::optional<EventFields>& data) {
  auto& console = platform::LogConsole::Instance();
  // The comparison relies on the exact text "Valid", so that word must stay the same here and in
  // FirebaseExtension.
  if (const std::string reason = FirebaseExtension::IsNameValid(name); reason != "Valid") {
    console.Error("Firebase: Event name error: " + name + " " + reason);
    return;
  }
  if (!data) {
    firebase_.LogEvent(name);
    console.Info("Firebase: OnEvent - " + name);
    return;
  }
  // Every parameter is checked before anything is sent, so a single bad name or value drops the
  // whole event rather than just that parameter.
  for (const auto& [key, value] : data->items()) {
    if (const std::string reason = FirebaseExtension::IsNameValid(key); reason != "Valid") {
      console.Error(fmt::format("Parameter name error: [{}, {}] {}", key, TextOf(value), reason));
      return;
    }
    if (const std::string reason = FirebaseExtension::IsParameterValueValid(value); reason != "Valid") {
      console.Error(fmt::format("Parameter value error: {} {}", TextOf(value), reason));
      return;
    }
  }
  console.Info("Firebase: OnEvent - " + name + " - " + data->dump());
  if (data->size() >= 2) {
    firebase_.LogEvent(name, *data);
    return;
  }
  // An empty object is sent like an event without data, by name alone. Past this point there is
  // exactly one parameter, so begin() can be dereferenced.
  if (data->empty()) {
    firebase_.LogEvent(name);
    return;
  }
  const auto first = data->begin();
  const std::string key = first.key();
  const nlohmann::json& value = first.value();
  if (value.is_number_integer()) {
    const std::int64_t number = value.get<std::int64_t>();
    // The range test keeps the cast to int from losing digits: 2147483647 still takes the int
    // overload, while 3000000000 goes out as a 64-bit integer.
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
      firebase_.LogEvent(name, key, static_cast<int>(number));
    } else {
      firebase_.LogEvent(name, key, number);
    }
  } else if (value.is_number_float()) {
    firebase_.LogEvent(name, key, value.get<double>());
  } else if (value.is_string()) {
    firebase_.LogEvent(name, key, value.get<std::string>());
  } else {
    firebase_.LogEvent(name, key, value.dump());
  }
}

}  // namespace corbelin
