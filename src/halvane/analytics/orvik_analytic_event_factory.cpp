/*
 * Maps the template's moments to Orvik's event classes and sets up what each back end does with
 * them. The two tables are built while the constructor prepares the base class's arguments; after
 * that, each operation simply builds one event. Arguments that the Orvik class has no field for
 * are dropped, shown by their commented-out names. The tables find events by class name, so the
 * classes returned below and the table entries have to be changed together.
 */
#include "halvane/analytics/orvik_analytic_event_factory.h"

#include <utility>

#include "corbelin_services/analytics/ads_revenue_event.h"
#include "corbelin_services/analytics/common_events.h"
#include "halvane/analytics/events/orvik_events.h"

namespace halvane {
namespace {

namespace oe = orvik_events;

// make_shared calls the constructor with parentheses, so arguments must follow the order of the
// event's fields, and no arguments select the default constructor. The result converts to the
// shared IEvent pointer.
template <class E, class... Args>
AnalyticEvent MakeOrvikEvent(Args&&... args) {
  return std::make_shared<E>(std::forward<Args>(args)...);
}

// Taking the key from the class means a renamed event updates its table entry too, and a misspelt
// one fails to compile, which a string literal would not.
template <class E>
std::string NameOf() {
  return std::string(E::kTypeName);
}

}  // namespace

// Both Make functions run before the base class is constructed, so they must not rely on any state
// of this object.
OrvikAnalyticEventFactory::OrvikAnalyticEventFactory(std::shared_ptr<corbelin::IAnalyticServices> analyticServices,
                                                     std::shared_ptr<platform::SignalBus> signalBus)
    : BaseAnalyticEventFactory(std::move(analyticServices), std::move(signalBus), MakeAppsFlyerConfig(),
                               MakeFireBaseConfig()) {}

CustomizationConfig OrvikAnalyticEventFactory::MakeAppsFlyerConfig() {
  auto config = std::make_shared<corbelin::AnalyticsEventCustomizationConfig>();
  // These reach the events back end only.
  config->Ignore<corbelin::GameStarted>();
  config->Ignore<oe::AdInterClick>();
  config->Ignore<oe::AdInterFail>();
  config->Ignore<oe::AdsRewardFail>();
  config->Ignore<oe::AdsRewardOffer>();
  config->Ignore<oe::AdsRewardClick>();
  // Wins still reach AppsFlyer through LevelAchieved, which is tracked for a first win only.
  // Winning level 7 twice makes two LevelComplete events, both ignored here, and one
  // "af_level_achieved".
  config->Ignore<oe::LevelComplete>();
  // The assignment replaces the whole map, so an entry inserted above it would be lost; add new
  // ones to the list.
  config->CustomEventKeys = {
      {NameOf<corbelin::BannerShown>(), "af_banner_shown"},
      {NameOf<oe::GameTutorialCompletion>(), "af_tutorial_completion"},
      {NameOf<oe::LevelAchieved>(), "af_level_achieved"},
      {NameOf<oe::AdsIntersEligible>(), "af_inters_logicgame"},
      {NameOf<oe::AdInterDownloaded>(), "af_inters_successfullyloaded"},
      {NameOf<oe::AdInterCalled>(), "af_inters_api_called"},
      {NameOf<oe::AdInterShow>(), "af_inters_displayed"},
      {NameOf<oe::AdsRewardEligible>(), "af_rewarded_logicgame"},
      {NameOf<oe::AdsRewardedDownloaded>(), "af_rewarded_successfullyloaded"},
      {NameOf<oe::AdsRewardedCalled>(), "af_rewarded_api_called"},
      {NameOf<oe::AdsRewardShow>(), "af_rewarded_displayed"},
      {NameOf<oe::AdsRewardComplete>(), "af_rewarded_ad_completed"},
  };
  return config;
}

CustomizationConfig OrvikAnalyticEventFactory::MakeFireBaseConfig() {
  auto config = std::make_shared<corbelin::AnalyticsEventCustomizationConfig>();
  // Mixes event names with parameter names. The keys written as literals are not checked by the
  // compiler and must match the sent names exactly. Values such as "ad_platform", "ad_source" and
  // "value" are the parameter names Firebase uses for ad impressions.
  config->CustomEventKeys = {
      {NameOf<corbelin::AdsRevenueEvent>(), "ad_impression_orvik"},
      {"AdsRevenueSourceId", "ad_platform"},
      {"AdNetwork", "ad_source"},
      {"AdUnit", "ad_unit_name"},
      {"AdFormat", "ad_format"},
      {"Placement", "placement"},
      {"Currency", "currency"},
      {"Revenue", "value"},
      {NameOf<oe::LevelAchieved>(), "checkpoint"},
  };
  return config;
}

AnalyticEvent OrvikAnalyticEventFactory::InterstitialEligible(const std::string& place) {
  return MakeOrvikEvent<oe::AdsIntersEligible>(place);
}
// The event holds a placement only, so the level is dropped.
AnalyticEvent OrvikAnalyticEventFactory::InterstitialShow(int /*level*/, const std::string& place) {
  return MakeOrvikEvent<oe::AdInterShow>(place);
}
// The reverse of the show event: the message is kept and the placement dropped.
AnalyticEvent OrvikAnalyticEventFactory::InterstitialShowFail(const std::string& /*place*/, const std::string& msg) {
  return MakeOrvikEvent<oe::AdInterFail>(msg);
}
AnalyticEvent OrvikAnalyticEventFactory::InterstitialClick(const std::string& place) {
  return MakeOrvikEvent<oe::AdInterClick>(place);
}
// The class has no fields, so downloads at different placements give identical events.
AnalyticEvent OrvikAnalyticEventFactory::InterstitialDownloaded(const std::string& /*place*/) {
  return MakeOrvikEvent<oe::AdInterDownloaded>();
}
AnalyticEvent OrvikAnalyticEventFactory::InterstitialCalled(const std::string& /*place*/) {
  return MakeOrvikEvent<oe::AdInterCalled>();
}
AnalyticEvent OrvikAnalyticEventFactory::RewardedVideoEligible(const std::string& place) {
  return MakeOrvikEvent<oe::AdsRewardEligible>(place);
}
AnalyticEvent OrvikAnalyticEventFactory::RewardedVideoOffer(const std::string& place) {
  return MakeOrvikEvent<oe::AdsRewardOffer>(place);
}
AnalyticEvent OrvikAnalyticEventFactory::RewardedVideoDownloaded(const std::string& /*place*/) {
  return MakeOrvikEvent<oe::AdsRewardedDownloaded>();
}
AnalyticEvent OrvikAnalyticEventFactory::RewardedVideoCalled(const std::string& /*place*/) {
  return MakeOrvikEvent<oe::AdsRewardedCalled>();
}
AnalyticEvent OrvikAnalyticEventFactory::RewardedVideoShow(int /*level*/, const std::string& place) {
  return MakeOrvikEvent<oe::AdsRewardShow>(place);
}
AnalyticEvent OrvikAnalyticEventFactory::RewardedVideoClick(const std::string& place) {
  return MakeOrvikEvent<oe::AdsRewardClick>(place);
}
// Unlike the interstitial failure, this one keeps both placement and message; both are strings, so
// their order matters.
AnalyticEvent OrvikAnalyticEventFactory::RewardedVideoShowFail(const std::string& place, const std::string& msg) {
  return MakeOrvikEvent<oe::AdsRewardFail>(place, msg);
}
AnalyticEvent OrvikAnalyticEventFactory::LevelStart(int level, int gold) { return MakeOrvikEvent<oe::LevelStart>(level, gold); }
// Sent for every win, including the first, which also gets the LevelAchieved event from FirstWin.
AnalyticEvent OrvikAnalyticEventFactory::LevelWin(int level, int timeSpent, int /*winCount*/) {
  return MakeOrvikEvent<oe::LevelComplete>(level, timeSpent);
}
// The second field is the loss count, not a duration: a third loss of level 12 after 80 gives
// Level 12 and TimeCount 3.
AnalyticEvent OrvikAnalyticEventFactory::LevelLose(int level, int /*timeSpent*/, int loseCount) {
  return MakeOrvikEvent<oe::LevelFail>(level, loseCount);
}
// Has the same two fields as LevelComplete, but a class of its own lets the tables rename it, to
// "af_level_achieved" and "checkpoint", without touching ordinary wins.
AnalyticEvent OrvikAnalyticEventFactory::FirstWin(int level, int timeSpent) {
  return MakeOrvikEvent<oe::LevelAchieved>(level, timeSpent);
}
AnalyticEvent OrvikAnalyticEventFactory::LevelSkipped(int level, int timeSpent) {
  return MakeOrvikEvent<oe::LevelSkipped>(level, timeSpent);
}
// Name and source are both strings, so swapping them would compile and send wrong data.
AnalyticEvent OrvikAnalyticEventFactory::EarnVirtualCurrency(const std::string& virtualCurrencyName,
                                                            std::int64_t value, const std::string& source) {
  return MakeOrvikEvent<oe::EarnVirtualCurrency>(virtualCurrencyName, value, source);
}
// Same layout as the earning event, except that the last field is sent as ItemName instead of
// Source.
AnalyticEvent OrvikAnalyticEventFactory::SpendVirtualCurrency(const std::string& virtualCurrencyName,
                                                             std::int64_t value, const std::string& itemName) {
  return MakeOrvikEvent<oe::SpendVirtualCurrency>(virtualCurrencyName, value, itemName);
}
AnalyticEvent OrvikAnalyticEventFactory::TutorialCompletion(bool success, const std::string& tutorialId) {
  return MakeOrvikEvent<oe::GameTutorialCompletion>(success, tutorialId);
}
// The flag is sent under the key IsSuccess, while the tutorial event above uses Success.
AnalyticEvent OrvikAnalyticEventFactory::BuildingUnlock(bool success) { return MakeOrvikEvent<oe::BuildingUnlock>(success); }

}  // namespace halvane
