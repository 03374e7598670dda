#pragma once
// The second interstitial source, used when the main network has none ready.

#include <string>

namespace corbelin {

class IBackFillAdsService {
 public:
  virtual ~IBackFillAdsService() = default;

  virtual bool IsInterstitialAdReady(const std::string& place) = 0;
  // Its end is reported by the interstitial signals.
  virtual void ShowInterstitialAd(const std::string& place) = 0;
  virtual void LoadInterstitialAd(const std::string& place) = 0;
};

}  // namespace corbelin
