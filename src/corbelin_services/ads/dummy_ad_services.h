#pragma once
// Do-nothing stand-ins for one network each, that answer "ready" and log
// what they are asked (at level LOG). None is bound in this build: the
// no-ads choice is NoAdServices, which answers "not ready".

#include <functional>
#include <memory>
#include <string>

#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin_services/ads/ad_network.h"
#include "corbelin_services/ads/i_ad_services.h"
#include "corbelin_services/ads/i_aoa_ad_service.h"
#include "corbelin_services/ads/i_back_fill_ads_service.h"
#include "corbelin_services/ads/i_collapsible_banner_ad.h"
#include "platform/di/inject.h"

namespace corbelin {

// Everything is ready; a rewarded show earns the reward at once.
class DummyAdServiceIml final : public IAdServices {
 public:
  using Inject = platform::Inject<ILogService>;
  explicit DummyAdServiceIml(std::shared_ptr<ILogService> logService) : logService_(std::move(logService)) {}

  void ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) override;
  void HideBannedAd() override;
  void DestroyBannerAd() override;
  bool IsInterstitialAdReady(const std::string&) override { return true; }
  void ShowInterstitialAd(const std::string& place) override;
  bool IsRewardedAdReady(const std::string&) override { return true; }
  // Runs onCompleted (when set), then logs.
  void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                      std::function<void()> onFailed) override;
  bool IsAdsInitialized() override { return true; }

  void ShowRewardedAd(const std::string& place);
  bool IsRewardedInterstitialAdReady() { return true; }
  void ShowRewardedInterstitialAd(const std::string& place);
  // Logs; the callback is not run.
  void ShowRewardedInterstitialAd(const std::string& place, const std::function<void()>& onCompleted);
  void GrantDataPrivacyConsent();
  void RevokeDataPrivacyConsent();
  void GrantDataPrivacyConsent(AdNetwork adNetwork);
  void RevokeDataPrivacyConsent(AdNetwork adNetwork);
  ConsentStatus GetDataPrivacyConsent(AdNetwork) { return ConsentStatus::Granted; }

 private:
  void Log(const std::string& text);

  std::shared_ptr<ILogService> logService_;
};

class DummyAOAAdServiceIml final : public IAOAAdService {
 public:
  using Inject = platform::Inject<ILogService>;
  explicit DummyAOAAdServiceIml(std::shared_ptr<ILogService> logService) : logService_(std::move(logService)) {}

  bool IsAOAReady() override { return true; }
  void ShowAOAAds() override;

 private:
  std::shared_ptr<ILogService> logService_;
};

// Never ready; showing and loading do nothing.
class DummyIBackFillService final : public IBackFillAdsService {
 public:
  bool IsInterstitialAdReady(const std::string&) override { return false; }
  void ShowInterstitialAd(const std::string&) override {}
  void LoadInterstitialAd(const std::string&) override {}
};

class DummyCollapsibleBannerAdAdService final : public ICollapsibleBannerAd {
 public:
  using Inject = platform::Inject<ILogService>;
  explicit DummyCollapsibleBannerAdAdService(std::shared_ptr<ILogService> logService)
      : logService_(std::move(logService)) {}

  void ShowCollapsibleBannerAd(bool useNewGuid, BannerAdsPosition bannerAdsPosition) override;
  void HideCollapsibleBannerAd() override;
  void DestroyCollapsibleBannerAd() override;

 private:
  std::shared_ptr<ILogService> logService_;
};

}  // namespace corbelin
