#pragma once
// App-open ads and MREC views over the mobile-ads SDK. One app-open ad is
// kept loaded and counts as available for 4 hours after its load; a failed
// load is tried again after 8 seconds of game time, doubling up to 64, and
// one success brings the wait back to 8. MREC views are loaded by a pass
// every 5 seconds of game time, one per configured anchor; a loaded view
// stays (hidden until shown) for the rest of the run. Every SDK event
// becomes an ad signal with an empty placement; paid impressions are
// tracked as AdsRevenueEvent, without AdRevenueSignal.
//
// Start-up (Initialize) first checks the AdMob settings (VerifySetting);
// settings with duplicated ad units are logged as an error and leave the
// AdMob app-open and MREC ads off for the run, instead of stopping the
// game's start.

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "corbelin/config/ad_types.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin_services/ads/i_aoa_ad_service.h"
#include "corbelin_services/ads/i_mrec_ad_service.h"
#include "corbelin_services/analytics/i_analytic_services.h"
#include "corbelin_services/configs/third_parties_config.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/loop/clock.h"
#include "platform/reactive/subscription.h"
#include "platform/sdk/mobile_ads_sdk.h"

namespace corbelin {

class AdMobWrapper : public IAOAAdService, public IMRECAdService, public platform::IInitializable {
 public:
  using Inject = platform::Inject<ILogService, platform::SignalBus, IAnalyticServices, ThirdPartiesConfig,
                                  platform::sdk::MobileAdsSdk>;
  using Interfaces = platform::Contracts<IAOAAdService, IMRECAdService, platform::IInitializable>;

  // The cached app-open ad.
  class LoadedAppOpenAd {
   public:
    static constexpr std::chrono::hours kValidFor{4};

    // Holds `ad`, loaded now (UTC), and the handlers attached to it.
    void Init(std::shared_ptr<platform::sdk::AppOpenAd> ad, std::vector<platform::Subscription> handlers);
    // An ad is held and was loaded less than 4 hours ago.
    bool IsAoaAdAvailable() const;
    // Shows the held ad and forgets it; its handlers stay until the next show.
    void Show();

    std::shared_ptr<platform::sdk::AppOpenAd> appOpenAd;
    platform::SystemTime loadedTime{};

   private:
    std::vector<platform::Subscription> handlers_;
    std::shared_ptr<platform::sdk::AppOpenAd> shown_;
    std::vector<platform::Subscription> shownHandlers_;
  };

  AdMobWrapper(std::shared_ptr<ILogService> logService, std::shared_ptr<platform::SignalBus> signalBus,
               std::shared_ptr<IAnalyticServices> analyticServices, std::shared_ptr<ThirdPartiesConfig> config,
               std::shared_ptr<platform::sdk::MobileAdsSdk> sdk);
  ~AdMobWrapper() override;

  void Initialize() override;
  // Throws std::invalid_argument naming the first duplicated ad unit:
  // "The default interstitial id is duplicated with custom interstitial Id",
  // "There is duplicated interstitial admob ads service", "The default
  // rewarded id is duplicated with custom rewarded Id", "There is duplicated
  // Rewarded video admob ads service". Blank ids are no ad unit and never
  // count as duplicates.
  void VerifySetting() const;

  // [SECTION] IAOAAdService
  bool IsAOAReady() override;
  // Shows the cached ad (callers ask IsAOAReady first) and loads the next.
  void ShowAOAAds() override;

  // [SECTION] IMRECAdService (for positions with a loaded view)
  void ShowMREC(AdViewPosition position) override;
  void HideMREC(AdViewPosition position) override;
  void StopMRECAutoRefresh(AdViewPosition) override {}
  void StartMRECAutoRefresh(AdViewPosition) override {}
  void LoadMREC(AdViewPosition position) override;
  bool IsMRECReady(AdViewPosition position) override;
  void HideAllMREC() override;

  void LoadAppOpenAd();
  // Starts the MREC load pass: LoadAllMRec now and every `intervalSecond`
  // seconds of game time after, for the service's life.
  void IntervalCall(int intervalSecond);
  void LoadAllMRec();
  // Tracks one paid app-open or MREC impression.
  void AdMobHandlePaidEvent(const platform::sdk::AdValue& adValue, const std::string& adFormat);

  // The first-open app-open waiting threshold, offered to readers.
  float LoadingTimeToShowAOA() const { return loadingTimeToShowAOA_; }
  const AdMobSettings& ADMobSettings() const { return settings_; }

  bool IsShowingAOAAd = false;
  LoadedAppOpenAd aoaAdLoadedInstance;
  static constexpr int minAOASleepLoadingTime = 8;
  static constexpr int maxAOASleepLoadingTime = 64;
  int currentAOASleepLoadingTime = minAOASleepLoadingTime;
  std::map<AdViewPosition, std::shared_ptr<platform::sdk::BannerView>> positionToMRECBannerView;
  std::map<AdViewPosition, bool> positionToMRECToIsLoading;

 private:
  void Init();
  void OnAppOpenLoaded(std::shared_ptr<platform::sdk::AppOpenAd> ad);
  template <class Signal>
  void Fire();
  template <class F>
  auto WhileAlive(F f) const;

  std::shared_ptr<ILogService> logService_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<IAnalyticServices> analyticServices_;
  std::shared_ptr<platform::sdk::MobileAdsSdk> sdk_;
  AdMobSettings settings_;
  float loadingTimeToShowAOA_;
  // The latest view made for each anchor, with its handlers.
  struct MrecSlot {
    std::shared_ptr<platform::sdk::BannerView> view;
    std::vector<platform::Subscription> handlers;
  };
  std::map<AdViewPosition, MrecSlot> mrecSlots_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace corbelin
