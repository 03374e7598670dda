#pragma once
// What the preloader drives: per-placement readiness and loads of rewarded
// and interstitial ads, and the network's settings, whose custom placement
// maps tell which placements exist.

#include <string>

namespace corbelin {

class AdNetworkSettings;

class IAdLoadService {
 public:
  virtual ~IAdLoadService() = default;

  // Lives as long as the service.
  virtual const corbelin::AdNetworkSettings& AdNetworkSettings() const = 0;
  virtual bool IsRewardedAdReady(const std::string& place) = 0;
  virtual bool IsInterstitialAdReady(const std::string& place) = 0;
  virtual void LoadRewardAds(const std::string& place) = 0;
  virtual void LoadInterstitialAd(const std::string& place) = 0;
};

}  // namespace corbelin
