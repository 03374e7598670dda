/*
 * Forwards analytics events to the attribution SDK. Setup checks the credentials and starts the
 * SDK, and only then marks the tracker ready. Ordinary events and changed user properties are
 * turned into text maps, while ad revenue has a delegate of its own that calls the SDK's revenue
 * method with typed values. The ignore and rename tables come from the shared customization
 * config.
 */
#include "corbelin_services/analytics/trackers/appsflyer_tracker.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "corbelin_services/analytics/ads_revenue_event.h"
#include "corbelin_services/analytics/common_events.h"
#include "platform/core/log_console.h"

namespace corbelin {
namespace {

using platform::sdk::AdRevenueMediationNetworkType;

// Values become JSON text: the number 3 gives 3, but the string gold keeps its quotes and gives
// "gold".
std::map<std::string, std::string> AsTexts(const EventFields& values) {
  std::map<std::string, std::string> texts;
  for (const auto& [key, value] : values.items()) texts[key] = value.dump();
  return texts;
}

// The comparison is exact and case-sensitive; an id outside the four known ones, including an
// empty one, is reported as CustomMediation.
AdRevenueMediationNetworkType MediationTypeOf(const std::string& sourceId) {
  if (sourceId == AdRevenueConstants::ARSourceAppLovinMAX) return AdRevenueMediationNetworkType::ApplovinMax;
  if (sourceId == AdRevenueConstants::ARSourceIronSource) return AdRevenueMediationNetworkType::IronSource;
  if (sourceId == AdRevenueConstants::ARSourceAdMob) return AdRevenueMediationNetworkType::GoogleAdMob;
  if (sourceId == AdRevenueConstants::ARSourceEngineAds) return AdRevenueMediationNetworkType::EngineAds;
  return AdRevenueMediationNetworkType::CustomMediation;
}

}  // namespace

AppsflyerTracker::AppsflyerTracker(std::shared_ptr<ILogService> logger, std::shared_ptr<platform::SignalBus> signalBus,
                                   std::shared_ptr<AnalyticConfig> config,
                                   std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig,
                                   std::shared_ptr<platform::sdk::AttributionSdk> sdk)
    : BaseTracker(std::move(signalBus), std::move(config)),
      logger_(std::move(logger)),
      customizationConfig_(std::move(customizationConfig)),
      sdk_(std::move(sdk)) {
  // An absent or empty table is only logged, and construction goes on.
  if (logger_ && (!customizationConfig_ || customizationConfig_->CustomEventKeys.empty())) {
    logger_->Error("CustomEventKeys is empty, please Init in your ProjectInstaller");
  }
}

const std::set<std::type_index>* AppsflyerTracker::IgnoreEvents() const {
  // The pointer leads into the config this tracker shares ownership of, so it must not be used
  // after the tracker is gone; null means there is no table.
  return customizationConfig_ ? &customizationConfig_->IgnoreEvents : nullptr;
}

const std::map<std::string, std::string>* AppsflyerTracker::CustomEventKeys() const {
  return customizationConfig_ ? &customizationConfig_->CustomEventKeys : nullptr;
}

std::optional<std::map<std::type_index, EventDelegate>> AppsflyerTracker::CustomEventDelegates() {
  // Keyed by the exact type AdsRevenueEvent; a class derived from it would have a different
  // type_index. The delegate captures this and must not outlive the tracker.
  return std::map<std::type_index, EventDelegate>{
      {std::type_index(typeid(AdsRevenueEvent)),
       [this](const IEvent& trackedEvent, const std::optional<ChangedPropsMap>& changedProps) {
         TrackAdsRevenue(trackedEvent, changedProps);
       }}};
}

platform::Task<> AppsflyerTracker::TrackerSetup() {
  // Once setup has succeeded, another call returns without starting the SDK again.
  if (trackerReady_.IsDone()) co_return;
  platform::LogConsole::Instance().Info("setting up appsflyer tracker");
  const std::string appId = analyticConfig ? analyticConfig->AppsflyerAppId() : std::string();
  const std::string devKey = analyticConfig ? analyticConfig->AppsflyerDevKey() : std::string();
  // Both checks come before the first SDK call, so missing credentials leave the SDK untouched and
  // the tracker not ready.
  if (appId.empty()) throw std::runtime_error("Appsflyer can't be initialized, Appsflyer AppId not found");
  if (devKey.empty()) throw std::runtime_error("Appsflyer can't be initialized, Appsflyer DevKey not found");
  sdk_->InitSdk(devKey, appId);
  // No null check is needed here: without a config the app id is empty and the method has already
  // thrown.
  sdk_->SetIsDebug(analyticConfig->AppsflyerIsDebug());
  sdk_->StartSdk();
  sdk_->StartAdRevenue();
  // Set last, so ready means that every SDK call above has returned.
  trackerReady_.TrySetResult(true);
}

void AppsflyerTracker::OnChangedProps(const ChangedPropsMap& changedProps) {
  std::map<std::string, std::string> texts;
  for (const auto& [key, value] : changedProps) texts[key] = value.dump();
  sdk_->SetAdditionalData(texts);
}

void AppsflyerTracker::OnEvent(const std::string& name, const std::optional<EventFields>& data) {
  platform::LogConsole::Instance().Info("Appsflyer: On Event " + name);
  // An event without data is still sent, with an empty map.
  sdk_->SendEvent(name, data ? AsTexts(*data) : std::map<std::string, std::string>{});
}

void AppsflyerTracker::TrackAdsRevenue(const IEvent& trackedEvent, const std::optional<ChangedPropsMap>&) {
  // The delegate receives the base type, so the cast recovers the revenue fields; an event of
  // another class is logged and dropped.
  const auto* revenue = dynamic_cast<const AdsRevenueEvent*>(&trackedEvent);
  if (!revenue) {
    platform::LogConsole::Instance().Error("trackedEvent in AdsRevenue is not of correct type");
    return;
  }
  // The quantity is fixed at 1 because each event stands for one paid impression. Amount and
  // currency are passed as arguments of their own, not in this map.
  const std::map<std::string, std::string> parameters = {
      {"ad_unit", revenue->AdUnit}, {"placement", revenue->Placement}, {"af_quantity", "1"}};
  sdk_->LogAdRevenue(revenue->AdNetwork, MediationTypeOf(revenue->AdsRevenueSourceId), revenue->Revenue,
                     revenue->Currency, parameters);
}

}  // namespace corbelin
