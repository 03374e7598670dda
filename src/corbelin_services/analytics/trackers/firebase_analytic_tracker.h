#pragma once
// The events back end's tracker. Ready from its construction on. An event
// or parameter name must pass the back end's rules (FirebaseExtension) and
// a parameter value's text may have at most 100 characters; a breach is an
// error on the log console and the event is not sent. The SDK call follows
// the parameters: none, one of a number or text type (its own overload), or
// several. User properties go out as the JSON text of their values, so a
// text arrives with its quotation marks.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>

#include "corbelin_services/analytics/trackers/analytics_event_customization_config.h"
#include "corbelin_services/analytics/trackers/base_tracker.h"
#include "platform/sdk/analytics_sdk.h"

namespace corbelin {

// The calls of the events back end, over its SDK.
class FirebaseAnalytics {
 public:
  explicit FirebaseAnalytics(std::shared_ptr<platform::sdk::AnalyticsSdk> sdk) : sdk_(std::move(sdk)) {}

  void SetUserId(const std::string& userId) { sdk_->SetUserId(userId); }
  // Each value as its JSON text.
  void SetUserProperty(const ChangedPropsMap& changedProps);
  void LogEvent(const std::string& name) { sdk_->LogEvent(name); }
  void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) {
    sdk_->LogEvent(name, parameter, value);
  }
  void LogEvent(const std::string& name, const std::string& parameter, int value) {
    sdk_->LogEvent(name, parameter, value);
  }
  void LogEvent(const std::string& name, const std::string& parameter, double value) {
    sdk_->LogEvent(name, parameter, value);
  }
  void LogEvent(const std::string& name, const std::string& parameter, float value) {
    sdk_->LogEvent(name, parameter, static_cast<double>(value));
  }
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    sdk_->LogEvent(name, parameter, value);
  }
  // One SDK parameter per entry, in order: whole numbers as 64-bit
  // integers, other numbers as floating point, texts as text, anything else
  // (booleans, null, collections) as its JSON text.
  void LogEvent(const std::string& name, const EventFields& parameters);

 private:
  std::shared_ptr<platform::sdk::AnalyticsSdk> sdk_;
};

// The back end's naming and length rules.
struct FirebaseExtension {
  // "Valid", or the first rule broken: "Name is null", "Name is too long"
  // (over 40 characters), "Name does not start with letter", "Name contains
  // special characters" (only letters, digits and "_"), "Name is reserved
  // from google" (a "firebase_", "google_" or "ga_" prefix).
  static std::string IsNameValid(const std::optional<std::string>& name);
  // "Valid" when the value is null or its text has at most 100 characters,
  // else "Parameter too long".
  static std::string IsParameterValueValid(const nlohmann::json& value);
};

class FirebaseAnalyticTracker final : public BaseTracker {
 public:
  static constexpr std::string_view kTypeName = "FirebaseAnalyticTracker";
  using Inject = platform::Inject<platform::SignalBus, AnalyticConfig, AnalyticsEventCustomizationConfig,
                                  platform::sdk::AnalyticsSdk>;

  FirebaseAnalyticTracker(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<AnalyticConfig> config,
                          std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig,
                          std::shared_ptr<platform::sdk::AnalyticsSdk> sdk);

  platform::CompletionSource<bool>& TrackerReady() override { return trackerReady_; }
  const std::set<std::type_index>* IgnoreEvents() const override;
  const std::map<std::string, std::string>* CustomEventKeys() const override;
  std::optional<std::map<std::type_index, EventDelegate>> CustomEventDelegates() override { return std::nullopt; }
  void OnChangedProps(const ChangedPropsMap& changedProps) override { firebase_.SetUserProperty(changedProps); }
  void OnEvent(const std::string& name, const std::optional<EventFields>& data) override;
  platform::Task<> TrackerSetup() override;
  void SetUserId(const std::string& userId) override { firebase_.SetUserId(userId); }

 private:
  std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig_;
  FirebaseAnalytics firebase_;
  platform::CompletionSource<bool> trackerReady_;
};

}  // namespace corbelin
