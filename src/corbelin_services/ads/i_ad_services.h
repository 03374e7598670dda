#pragma once
// The main ad network: one banner, interstitials and rewarded ads by
// placement name ("" is the default placement). Failures of the network come
// back as ad signals, never as exceptions.

#include <functional>
#include <string>

#include "corbelin_services/ads/banner_ads_position.h"

namespace corbelin {

class IAdServices {
 public:
  virtual ~IAdServices() = default;

  // Shows the one banner at this anchor and size, replacing an earlier one.
  virtual void ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) = 0;
  // Hides the banner; it can be shown again.
  virtual void HideBannedAd() = 0;
  // Removes the banner.
  virtual void DestroyBannerAd() = 0;
  virtual bool IsInterstitialAdReady(const std::string& place) = 0;
  // Shows an interstitial; its end is reported by the interstitial signals.
  virtual void ShowInterstitialAd(const std::string& place) = 0;
  virtual bool IsRewardedAdReady(const std::string& place) = 0;
  // Shows a rewarded ad. Exactly one of the callbacks runs (either may be
  // empty): onCompleted when the player earned the reward, onFailed when the
  // ad ended without one or could not be shown.
  virtual void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                              std::function<void()> onFailed) = 0;
  // True once the network has finished starting.
  virtual bool IsAdsInitialized() = 0;
};

}  // namespace corbelin
