#pragma once
// The Orvik partner's event factory, the one this game carries: most events
// are the partner's own classes (halvane::orvik_events), and its two
// customization tables rename events for the attribution back end
// (AppsFlyer: "af_..." names; a few events reach the events back end only)
// and send the paid-impression fields and LevelAchieved ("checkpoint")
// under the partner's names to the events back end (Firebase).

#include <memory>

#include "halvane/analytics/base_analytic_event_factory.h"
#include "platform/di/inject.h"

namespace halvane {

class OrvikAnalyticEventFactory : public BaseAnalyticEventFactory {
 public:
  using Inject = platform::Inject<corbelin::IAnalyticServices, platform::SignalBus>;

  OrvikAnalyticEventFactory(std::shared_ptr<corbelin::IAnalyticServices> analyticServices,
                            std::shared_ptr<platform::SignalBus> signalBus);

  // The partner's two tables, as this factory builds them.
  static CustomizationConfig MakeAppsFlyerConfig();
  static CustomizationConfig MakeFireBaseConfig();

  AnalyticEvent InterstitialEligible(const std::string& place) override;
  AnalyticEvent InterstitialShow(int level, const std::string& place) override;
  AnalyticEvent InterstitialShowFail(const std::string& place, const std::string& msg) override;
  AnalyticEvent InterstitialClick(const std::string& place) override;
  AnalyticEvent InterstitialDownloaded(const std::string& place) override;
  AnalyticEvent InterstitialCalled(const std::string& place) override;
  AnalyticEvent RewardedVideoEligible(const std::string& place) override;
  AnalyticEvent RewardedVideoOffer(const std::string& place) override;
  AnalyticEvent RewardedVideoDownloaded(const std::string& place) override;
  AnalyticEvent RewardedVideoCalled(const std::string& place) override;
  AnalyticEvent RewardedVideoShow(int level, const std::string& place) override;
  AnalyticEvent RewardedVideoClick(const std::string& place) override;
  AnalyticEvent RewardedVideoShowFail(const std::string& place, const std::string& msg) override;
  AnalyticEvent LevelStart(int level, int gold) override;
  AnalyticEvent LevelWin(int level, int timeSpent, int winCount) override;
  // LevelFail carries the number of losses in TimeCount, as the partner
  // counts them.
  AnalyticEvent LevelLose(int level, int timeSpent, int loseCount) override;
  AnalyticEvent FirstWin(int level, int timeSpent) override;
  AnalyticEvent LevelSkipped(int level, int timeSpent) override;
  AnalyticEvent EarnVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                    const std::string& source) override;
  AnalyticEvent SpendVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                     const std::string& itemName) override;
  AnalyticEvent TutorialCompletion(bool success, const std::string& tutorialId) override;
  AnalyticEvent BuildingUnlock(bool success) override;
};

}  // namespace halvane
