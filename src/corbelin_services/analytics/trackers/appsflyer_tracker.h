#pragma once
// The attribution back end's tracker. Its set-up starts the SDK with the
// developer key and the app id of AnalyticConfig (set-up fails without
// either) and starts its ad-revenue module. Events go out with every value
// as its JSON text, without any naming rule; AdsRevenueEvent goes out only
// as ad revenue, never as an event.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>

#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin_services/analytics/trackers/analytics_event_customization_config.h"
#include "corbelin_services/analytics/trackers/base_tracker.h"
#include "platform/sdk/attribution_sdk.h"

namespace corbelin {

class AppsflyerTracker final : public BaseTracker {
 public:
  static constexpr std::string_view kTypeName = "AppsflyerTracker";
  using Inject = platform::Inject<ILogService, platform::SignalBus, AnalyticConfig, AnalyticsEventCustomizationConfig,
                                  platform::sdk::AttributionSdk>;

  // Reports an empty rename table once ("CustomEventKeys is empty, please
  // Init in your ProjectInstaller"); the tracker works on.
  AppsflyerTracker(std::shared_ptr<ILogService> logger, std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<AnalyticConfig> config,
                   std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig,
                   std::shared_ptr<platform::sdk::AttributionSdk> sdk);

  platform::CompletionSource<bool>& TrackerReady() override { return trackerReady_; }
  const std::set<std::type_index>* IgnoreEvents() const override;
  const std::map<std::string, std::string>* CustomEventKeys() const override;
  // A new map on every read: AdsRevenueEvent -> TrackAdsRevenue.
  std::optional<std::map<std::type_index, EventDelegate>> CustomEventDelegates() override;
  void OnChangedProps(const ChangedPropsMap& changedProps) override;
  void OnEvent(const std::string& name, const std::optional<EventFields>& data) override;
  // Throws "Appsflyer can't be initialized, Appsflyer AppId not found" or
  // "... DevKey not found" when either setting is empty.
  platform::Task<> TrackerSetup() override;
  void SetUserId(const std::string& userId) override { sdk_->SetCustomerUserId(userId); }

  void TrackAdsRevenue(const IEvent& trackedEvent, const std::optional<ChangedPropsMap>& changedProps);

 private:
  std::shared_ptr<ILogService> logger_;
  std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig_;
  std::shared_ptr<platform::sdk::AttributionSdk> sdk_;
  platform::CompletionSource<bool> trackerReady_;
};

}  // namespace corbelin
