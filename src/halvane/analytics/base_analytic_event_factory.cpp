/*
 * Turns calls about ads, levels, currency and the tutorial into event objects, and tracks paid ad
 * impressions on its own. The factory methods build an event and hand it back, leaving the sending
 * to the caller. Paid impressions take another path: the constructor subscribes to
 * AdRevenueSignal, and the handler builds a custom event and passes it straight to the analytic
 * services. Arguments for which an event has no field are dropped here, and some moments yield an
 * unnamed event.
 */
#include "halvane/analytics/base_analytic_event_factory.h"

#include <utility>

#include "corbelin_services/analytics/custom_event.h"
#include "halvane/analytics/events/common_events.h"

namespace halvane {
namespace {

namespace ce = common_events;

// Passes the arguments to E's constructor in the order given. That order follows the field order
// in common_events, which can differ from the parameter order of the factory method.
template <class E, class... Args>
AnalyticEvent MakeBaseEvent(Args&&... args) {
  return std::make_shared<E>(std::forward<Args>(args)...);
}

// No name, no parameters: the handler drops it before it is tracked.
AnalyticEvent Unnamed() { return std::make_shared<corbelin::CustomEvent>(); }

}  // namespace

// A null table is replaced by a new empty one, so after construction both getters return a table.
// The members are all set before the body subscribes, so the handler finds them ready.
BaseAnalyticEventFactory::BaseAnalyticEventFactory(std::shared_ptr<corbelin::IAnalyticServices> analyticServices,
                                                   std::shared_ptr<platform::SignalBus> signalBus,
                                                   CustomizationConfig appsFlyerConfig,
                                                   CustomizationConfig fireBaseConfig)
    : appsFlyerConfig_(appsFlyerConfig ? std::move(appsFlyerConfig)
                                       : std::make_shared<corbelin::AnalyticsEventCustomizationConfig>()),
      fireBaseConfig_(fireBaseConfig ? std::move(fireBaseConfig)
                                     : std::make_shared<corbelin::AnalyticsEventCustomizationConfig>()),
      analyticServices_(std::move(analyticServices)) {
  // Without a signal bus the factory still builds events, but no paid impressions are tracked. The
  // handler captures this, so the subscription must not outlive the factory.
  if (signalBus) {
    adRevenue_ = signalBus->Subscribe<corbelin::AdRevenueSignal>(
        [this](const corbelin::AdRevenueSignal& signal) { OnAdsRevenue(signal); });
  }
}

// Runs for each AdRevenueSignal and needs a non-null analyticServices_, which it uses without a
// check.
void BaseAnalyticEventFactory::OnAdsRevenue(const corbelin::AdRevenueSignal& signal) {
  const corbelin::AdsRevenueEvent& paid = signal.AdsRevenueEvent;
  corbelin::EventFields parameters = corbelin::EventFields::object();
  // These keys are part of the event that is sent and are spelled differently from the signal's
  // fields: AdNetwork goes out as ad_source, AdUnit as ad_unit_name and Revenue as value.
  parameters["ad_platform"] = paid.AdsRevenueSourceId;
  parameters["ad_source"] = paid.AdNetwork;
  parameters["ad_unit_name"] = paid.AdUnit;
  parameters["ad_format"] = paid.AdFormat;
  parameters["placement"] = paid.Placement;
  parameters["currency"] = paid.Currency;
  parameters["value"] = paid.Revenue;
  // EvenName is virtual and is asked for at each signal, so an override in a derived factory
  // renames the event without touching the subscription.
  analyticServices_->Track(std::make_shared<corbelin::CustomEvent>(EvenName(), std::move(parameters)));
}

// [SECTION] Interstitial

AnalyticEvent BaseAnalyticEventFactory::InterstitialEligible(const std::string& place) {
  return MakeBaseEvent<ce::InterstitialAdEligible>(place);
}
AnalyticEvent BaseAnalyticEventFactory::InterstitialShow(int level, const std::string& place) {
  // The arguments swap places: the event takes the placement first, then the level.
  return MakeBaseEvent<ce::InterstitialAdDisplayed>(place, level);
}
AnalyticEvent BaseAnalyticEventFactory::InterstitialShowCompleted(int /*level*/, const std::string& place) {
  // The level is dropped, as the closed event carries the placement alone.
  return MakeBaseEvent<ce::InterstitialAdClosed>(place);
}
AnalyticEvent BaseAnalyticEventFactory::InterstitialShowFail(const std::string& place, const std::string& /*msg*/) {
  // The failure message is not passed on, so the event tells where the show failed but not why.
  return MakeBaseEvent<ce::InterstitialAdDisplayedFailed>(place);
}
AnalyticEvent BaseAnalyticEventFactory::InterstitialClick(const std::string& place) {
  return MakeBaseEvent<ce::InterstitialAdClicked>(place);
}
AnalyticEvent BaseAnalyticEventFactory::InterstitialDownloaded(const std::string& place) {
  return MakeBaseEvent<ce::InterstitialAdDownloaded>(place);
}
AnalyticEvent BaseAnalyticEventFactory::InterstitialDownloadFailed(const std::string& place) {
  return MakeBaseEvent<ce::InterstitialAdLoadFailed>(place);
}
AnalyticEvent BaseAnalyticEventFactory::InterstitialCalled(const std::string& place) {
  return MakeBaseEvent<ce::InterstitialAdCalled>(place);
}
AnalyticEvent BaseAnalyticEventFactory::RewardedInterstitialAdDisplayed(int /*level*/, const std::string& /*place*/) {
  // Callers still get an event object rather than null, so they need no special case here.
  return Unnamed();
}

// [SECTION] Rewarded

AnalyticEvent BaseAnalyticEventFactory::RewardedVideoEligible(const std::string& place) {
  return MakeBaseEvent<ce::RewardedAdEligible>(place);
}
AnalyticEvent BaseAnalyticEventFactory::RewardedVideoOffer(const std::string& place) {
  return MakeBaseEvent<ce::RewardedAdOffer>(place);
}
AnalyticEvent BaseAnalyticEventFactory::RewardedVideoDownloaded(const std::string& place) {
  // Downloaded in the factory's terms is Loaded in the event's.
  return MakeBaseEvent<ce::RewardedAdLoaded>(place);
}
AnalyticEvent BaseAnalyticEventFactory::RewardedVideoCalled(const std::string& place) {
  return MakeBaseEvent<ce::RewardedAdCalled>(place);
}
AnalyticEvent BaseAnalyticEventFactory::RewardedVideoShow(int level, const std::string& place) {
  return MakeBaseEvent<ce::RewardedAdDisplayed>(place, level);
}
AnalyticEvent BaseAnalyticEventFactory::RewardedVideoShowCompleted(int /*level*/, const std::string& place,
                                                                  bool isRewarded) {
  // The flag picks the event type, not a field: place "shop" with true gives RewardedAdCompleted,
  // with false RewardedSkipped, and both carry "shop" as the placement. The level is dropped
  // either way.
  if (isRewarded) return MakeBaseEvent<ce::RewardedAdCompleted>(place);
  return MakeBaseEvent<ce::RewardedSkipped>(place);
}
AnalyticEvent BaseAnalyticEventFactory::RewardedVideoClick(const std::string& /*place*/) { return Unnamed(); }
AnalyticEvent BaseAnalyticEventFactory::RewardedVideoShowFail(const std::string& /*place*/,
                                                             const std::string& /*msg*/) {
  // Both place and message are discarded, in contrast to InterstitialShowFail, which keeps the
  // place.
  return Unnamed();
}

// [SECTION] App-open

AnalyticEvent BaseAnalyticEventFactory::AppOpenCalled() { return MakeBaseEvent<ce::AppOpenCalled>(); }
AnalyticEvent BaseAnalyticEventFactory::AppOpenEligible() { return MakeBaseEvent<ce::AppOpenEligible>(); }
AnalyticEvent BaseAnalyticEventFactory::AppOpenLoadFailed() { return MakeBaseEvent<ce::AppOpenLoadFailed>(); }
AnalyticEvent BaseAnalyticEventFactory::AppOpenLoaded() { return MakeBaseEvent<ce::AppOpenLoaded>(); }
AnalyticEvent BaseAnalyticEventFactory::AppOpenFullScreenContentClosed() {
  return MakeBaseEvent<ce::AppOpenFullScreenContentClosed>();
}
AnalyticEvent BaseAnalyticEventFactory::AppOpenFullScreenContentFailed() {
  // The app-open events have no fields, so a failure is reported without a reason.
  return MakeBaseEvent<ce::AppOpenFullScreenContentFailed>();
}
AnalyticEvent BaseAnalyticEventFactory::AppOpenFullScreenContentOpened() {
  return MakeBaseEvent<ce::AppOpenFullScreenContentOpened>();
}
AnalyticEvent BaseAnalyticEventFactory::AppOpenClicked() { return MakeBaseEvent<ce::AppOpenClicked>(); }

// [SECTION] Levels, currency, tutorial

AnalyticEvent BaseAnalyticEventFactory::LevelStart(int level, int gold) { return MakeBaseEvent<ce::LevelStart>(level, gold); }
AnalyticEvent BaseAnalyticEventFactory::LevelWin(int level, int timeSpent, int /*winCount*/) {
  // The win count is dropped: level 5, 40 spent and count 3 gives an event with level 5 and
  // timeSpent 40. Both fields are ints, so swapping them would compile unnoticed.
  return MakeBaseEvent<ce::LevelWin>(level, timeSpent);
}
AnalyticEvent BaseAnalyticEventFactory::LevelLose(int level, int timeSpent, int /*loseCount*/) {
  return MakeBaseEvent<ce::LevelLose>(level, timeSpent);
}
AnalyticEvent BaseAnalyticEventFactory::FirstWin(int level, int timeSpent) {
  // Nothing here checks that this is the first win; the caller decides when to ask for this event.
  return MakeBaseEvent<ce::FirstWin>(level, timeSpent);
}
AnalyticEvent BaseAnalyticEventFactory::LevelSkipped(int level, int timeSpent) {
  return MakeBaseEvent<ce::LevelSkipped>(level, timeSpent);
}
AnalyticEvent BaseAnalyticEventFactory::EarnVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                                           const std::string& source) {
  // Name and source are both strings, so their order has to be kept by hand. The amount stays 64
  // bits wide all the way.
  return MakeBaseEvent<ce::EarnVirtualCurrency>(virtualCurrencyName, value, source);
}
AnalyticEvent BaseAnalyticEventFactory::SpendVirtualCurrency(const std::string& virtualCurrencyName,
                                                            std::int64_t value, const std::string& itemName) {
  return MakeBaseEvent<ce::SpendVirtualCurrency>(virtualCurrencyName, value, itemName);
}
AnalyticEvent BaseAnalyticEventFactory::TutorialCompletion(bool success, const std::string& tutorialId) {
  // A failed tutorial uses the same event, with success set to false.
  return MakeBaseEvent<ce::TutorialCompletion>(success, tutorialId);
}
AnalyticEvent BaseAnalyticEventFactory::BuildingUnlock(bool success) { return MakeBaseEvent<ce::BuildingUnlock>(success); }

}  // namespace halvane
