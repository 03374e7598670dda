/*
 * Gives concrete factories a full set of overridable defaults, so a game replaces just the events
 * or names it wants to differ. The customization tables are held here and can be swapped at run
 * time, while the analytic services and the signal subscription are fixed at construction. Derived
 * classes reach the services through a protected accessor, and can change the paid-impression
 * event's name by overriding EvenName.
 */
#pragma once
// The template's default event factory: the common events
// (halvane::common_events), the template's user-property names and empty
// customization tables. It also tracks an "ad_impression" event (EvenName)
// for every paid ad impression (AdRevenueSignal), as long as it lives.
// Concrete factories derive from it and are listed in
// AnalyticEventFactoryFamily.

#include <memory>
#include <string>

#include "corbelin/utilities/container/type_family.h"
#include "corbelin_services/analytics/analytic_signals.h"
#include "corbelin_services/analytics/i_analytic_services.h"
#include "halvane/analytics/i_analytic_event_factory.h"
#include "platform/di/signal_bus.h"

namespace halvane {

// The constructor is protected, so an instance is created through a derived class.
class BaseAnalyticEventFactory : public IAnalyticEventFactory {
 public:
  using Interfaces = platform::Contracts<IAnalyticEventFactory>;
  static constexpr const char* kAdImpressionEventName = "ad_impression";

  ~BaseAnalyticEventFactory() override = default;
  // The subscribed handler holds this object's address, so the object must stay where it was
  // built. Deleting the copy operations also leaves the class without move operations.
  BaseAnalyticEventFactory(const BaseAnalyticEventFactory&) = delete;
  BaseAnalyticEventFactory& operator=(const BaseAnalyticEventFactory&) = delete;

  // [SECTION] Interstitial
  AnalyticEvent InterstitialEligible(const std::string& place) override;
  AnalyticEvent InterstitialShow(int level, const std::string& place) override;
  // The default event leaves out the level; an override that needs it still receives it.
  AnalyticEvent InterstitialShowCompleted(int level, const std::string& place) override;
  AnalyticEvent InterstitialShowFail(const std::string& place, const std::string& msg) override;
  AnalyticEvent InterstitialClick(const std::string& place) override;
  AnalyticEvent InterstitialDownloaded(const std::string& place) override;
  AnalyticEvent InterstitialDownloadFailed(const std::string& place) override;
  AnalyticEvent InterstitialCalled(const std::string& place) override;
  // The default is an unnamed event, so a factory that wants this moment tracked must override it.
  AnalyticEvent RewardedInterstitialAdDisplayed(int level, const std::string& place) override;

  // [SECTION] Rewarded
  AnalyticEvent RewardedVideoEligible(const std::string& place) override;
  AnalyticEvent RewardedVideoOffer(const std::string& place) override;
  AnalyticEvent RewardedVideoDownloaded(const std::string& place) override;
  AnalyticEvent RewardedVideoCalled(const std::string& place) override;
  AnalyticEvent RewardedVideoShow(int level, const std::string& place) override;
  // isRewarded tells a watched ad from a skipped one, and the default returns a different event
  // type for each.
  AnalyticEvent RewardedVideoShowCompleted(int level, const std::string& place, bool isRewarded) override;
  // This and RewardedVideoShowFail return unnamed events by default, so neither is tracked unless
  // overridden.
  AnalyticEvent RewardedVideoClick(const std::string& place) override;
  AnalyticEvent RewardedVideoShowFail(const std::string& place, const std::string& msg) override;

  // [SECTION] App-open
  AnalyticEvent AppOpenCalled() override;
  AnalyticEvent AppOpenEligible() override;
  AnalyticEvent AppOpenLoadFailed() override;
  AnalyticEvent AppOpenLoaded() override;
  AnalyticEvent AppOpenFullScreenContentClosed() override;
  AnalyticEvent AppOpenFullScreenContentFailed() override;
  AnalyticEvent AppOpenFullScreenContentOpened() override;
  AnalyticEvent AppOpenClicked() override;

  // [SECTION] Levels, currency, tutorial
  AnalyticEvent LevelStart(int level, int gold) override;
  // winCount here and loseCount below are offered to overrides; the default events do not carry
  // them.
  AnalyticEvent LevelWin(int level, int timeSpent, int winCount) override;
  AnalyticEvent LevelLose(int level, int timeSpent, int loseCount) override;
  AnalyticEvent FirstWin(int level, int timeSpent) override;
  AnalyticEvent LevelSkipped(int level, int timeSpent) override;
  AnalyticEvent EarnVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                    const std::string& source) override;
  AnalyticEvent SpendVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                     const std::string& itemName) override;
  AnalyticEvent TutorialCompletion(bool success, const std::string& tutorialId) override;
  AnalyticEvent BuildingUnlock(bool success) override;
  // Does nothing by default. A derived factory that has properties to refresh overrides it.
  void ForceUpdateAllProperties() override {}
  // The name of the paid-impression event.
  virtual std::string EvenName() const { return evenName_; }

  // [SECTION] User-property names
  std::string LevelMaxProperty() const override { return "level_max"; }
  // The returned names are shorter than some method names suggest: LastAdsPlacementProperty gives
  // "last_placement" and TotalVirtualCurrencySpentProperty gives "total_spent". Use the returned
  // string, not the method name, when looking for a property.
  std::string LastLevelProperty() const override { return "last_level"; }
  std::string LastAdsPlacementProperty() const override { return "last_placement"; }
  std::string TotalInterstitialAdsProperty() const override { return "total_interstitial_ads"; }
  std::string TotalRewardedAdsProperty() const override { return "total_rewarded_ads"; }
  std::string TotalVirtualCurrencySpentProperty() const override { return "total_spent"; }
  std::string TotalVirtualCurrencyEarnedProperty() const override { return "total_earned"; }
  std::string DaysPlayedProperty() const override { return "days_played"; }

  // [SECTION] Customization tables
  CustomizationConfig AppsFlyerAnalyticsEventCustomizationConfig() const override { return appsFlyerConfig_; }
  void SetAppsFlyerAnalyticsEventCustomizationConfig(CustomizationConfig config) override {
    // Stores what it is given, null included; the swap of null for an empty table happens in the
    // constructor alone. Code that fetched the earlier table keeps that one.
    appsFlyerConfig_ = std::move(config);
  }
  CustomizationConfig FireBaseAnalyticsEventCustomizationConfig() const override { return fireBaseConfig_; }
  void SetFireBaseAnalyticsEventCustomizationConfig(CustomizationConfig config) override {
    fireBaseConfig_ = std::move(config);
  }

 protected:
  // Subscribes the paid-impression tracking on `signalBus`. The tables
  // default to empty ones (nothing renamed, nothing dropped).
  BaseAnalyticEventFactory(std::shared_ptr<corbelin::IAnalyticServices> analyticServices,
                           std::shared_ptr<platform::SignalBus> signalBus, CustomizationConfig appsFlyerConfig = nullptr,
                           CustomizationConfig fireBaseConfig = nullptr);

  // Dereferences without a check, so a derived factory must have passed non-null services to the
  // constructor. The reference is good for as long as the factory lives.
  corbelin::IAnalyticServices& AnalyticServices() const { return *analyticServices_; }

 private:
  // Called through the subscription, not by derived classes, which influence it through EvenName.
  void OnAdsRevenue(const corbelin::AdRevenueSignal& signal);

  // Not null after construction, and from then on whatever the setter last stored. The same holds
  // for fireBaseConfig_.
  CustomizationConfig appsFlyerConfig_;
  CustomizationConfig fireBaseConfig_;
  // Private and never reassigned here, so a different name comes from overriding EvenName, not
  // from writing this field.
  std::string evenName_ = kAdImpressionEventName;
  std::shared_ptr<corbelin::IAnalyticServices> analyticServices_;
  // Declared last, so it is destroyed first, while the services and the name that the handler
  // reads still exist. Keep it below them when adding fields.
  platform::SignalSubscription adRevenue_;
};

// The concrete factories, listed explicitly (RegisterTemplateTypes).
using AnalyticEventFactoryFamily = corbelin::TypeFamily<BaseAnalyticEventFactory>;

}  // namespace halvane
