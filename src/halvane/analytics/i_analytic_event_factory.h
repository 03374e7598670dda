/*
 * Separates the moments worth reporting from the event classes a partner wants. The handler passes
 * plain values to an operation, gets back a shared event and sends it through its Track, which
 * calls ForceUpdateAllProperties first. For user properties the factory gives only the name; the
 * handler supplies the value and writes it. The customization tables are handed over as shared
 * pointers, one for each back end.
 */
#pragma once
// The template's analytics event factory: one event per ad, level, currency
// and tutorial moment, the names of the template's user properties, and the
// per-back-end customization tables (renames and drops). The analytics
// handler asks it for events; a build binds exactly one.

#include <cstdint>
#include <memory>
#include <string>

#include "corbelin_services/analytics/i_event.h"
#include "corbelin_services/analytics/trackers/analytics_event_customization_config.h"

namespace halvane {

using AnalyticEvent = std::shared_ptr<corbelin::IEvent>;
using CustomizationConfig = std::shared_ptr<corbelin::AnalyticsEventCustomizationConfig>;

// Everything but the destructor is pure virtual, so an operation added here must be implemented in
// a base class or in each factory, or that factory cannot be created. Returning null is allowed
// for a moment that should send nothing: Track drops it after the refresh.
class IAnalyticEventFactory {
 public:
  virtual ~IAnalyticEventFactory() = default;

  // [SECTION] Interstitial
  virtual AnalyticEvent InterstitialEligible(const std::string& place) = 0;
  virtual AnalyticEvent InterstitialShow(int level, const std::string& place) = 0;
  // The handler passes 0 as `level`, so an implementation cannot report a real level from it.
  virtual AnalyticEvent InterstitialShowCompleted(int level, const std::string& place) = 0;
  virtual AnalyticEvent InterstitialShowFail(const std::string& place, const std::string& msg) = 0;
  virtual AnalyticEvent InterstitialClick(const std::string& place) = 0;
  virtual AnalyticEvent InterstitialDownloaded(const std::string& place) = 0;
  virtual AnalyticEvent InterstitialDownloadFailed(const std::string& place) = 0;
  virtual AnalyticEvent InterstitialCalled(const std::string& place) = 0;
  // Requested when a rewarded interstitial completes, with the player's current level.
  virtual AnalyticEvent RewardedInterstitialAdDisplayed(int level, const std::string& place) = 0;

  // [SECTION] Rewarded
  virtual AnalyticEvent RewardedVideoEligible(const std::string& place) = 0;
  virtual AnalyticEvent RewardedVideoOffer(const std::string& place) = 0;
  virtual AnalyticEvent RewardedVideoDownloaded(const std::string& place) = 0;
  virtual AnalyticEvent RewardedVideoCalled(const std::string& place) = 0;
  virtual AnalyticEvent RewardedVideoShow(int level, const std::string& place) = 0;
  // `isRewarded` is true after a completed ad and false after a skipped one; `level` is 0 in both
  // cases.
  virtual AnalyticEvent RewardedVideoShowCompleted(int level, const std::string& place, bool isRewarded) = 0;
  virtual AnalyticEvent RewardedVideoClick(const std::string& place) = 0;
  virtual AnalyticEvent RewardedVideoShowFail(const std::string& place, const std::string& msg) = 0;

  // [SECTION] App-open
  virtual AnalyticEvent AppOpenCalled() = 0;
  virtual AnalyticEvent AppOpenEligible() = 0;
  virtual AnalyticEvent AppOpenLoadFailed() = 0;
  virtual AnalyticEvent AppOpenLoaded() = 0;
  virtual AnalyticEvent AppOpenFullScreenContentClosed() = 0;
  virtual AnalyticEvent AppOpenFullScreenContentFailed() = 0;
  virtual AnalyticEvent AppOpenFullScreenContentOpened() = 0;
  virtual AnalyticEvent AppOpenClicked() = 0;

  // [SECTION] Levels, currency, tutorial
  virtual AnalyticEvent LevelLose(int level, int timeSpent, int loseCount) = 0;
  // `gold` is the player's "Coin" balance when the level starts.
  virtual AnalyticEvent LevelStart(int level, int gold) = 0;
  // `winCount` includes the win being reported, so it is 1 for a first win; LevelLose treats
  // `loseCount` the same way.
  virtual AnalyticEvent LevelWin(int level, int timeSpent, int winCount) = 0;
  // Requested in addition to LevelWin and right after it, so a factory that returns both sends two
  // events for a first win.
  virtual AnalyticEvent FirstWin(int level, int timeSpent) = 0;
  virtual AnalyticEvent LevelSkipped(int level, int timeSpent) = 0;
  virtual AnalyticEvent EarnVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                            const std::string& source) = 0;
  virtual AnalyticEvent SpendVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                             const std::string& itemName) = 0;
  virtual AnalyticEvent TutorialCompletion(bool success, const std::string& tutorialId) = 0;
  virtual AnalyticEvent BuildingUnlock(bool success) = 0;
  // Refreshes every user property the factory keeps; before every event.
  virtual void ForceUpdateAllProperties() = 0;

  // [SECTION] User-property names
  virtual std::string LevelMaxProperty() const = 0;
  // Written when a level starts, whereas the LevelMaxProperty value is written when one ends.
  virtual std::string LastLevelProperty() const = 0;
  virtual std::string LastAdsPlacementProperty() const = 0;
  virtual std::string TotalInterstitialAdsProperty() const = 0;
  virtual std::string TotalRewardedAdsProperty() const = 0;
  // Written on a currency change of zero or less; a positive change writes the earned total
  // instead.
  virtual std::string TotalVirtualCurrencySpentProperty() const = 0;
  virtual std::string TotalVirtualCurrencyEarnedProperty() const = 0;
  // Written once, while the handler initializes.
  virtual std::string DaysPlayedProperty() const = 0;

  // [SECTION] Customization tables of the two back ends
  virtual CustomizationConfig AppsFlyerAnalyticsEventCustomizationConfig() const = 0;
  virtual void SetAppsFlyerAnalyticsEventCustomizationConfig(CustomizationConfig config) = 0;
  virtual CustomizationConfig FireBaseAnalyticsEventCustomizationConfig() const = 0;
  virtual void SetFireBaseAnalyticsEventCustomizationConfig(CustomizationConfig config) = 0;
};

}  // namespace halvane
