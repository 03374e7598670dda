#pragma once
// The ad rules the ad policy and the preloader apply: enable flags per
// format, intervals (whole seconds), the interstitial start level, the active
// interstitial placements and the app-open timings. Every value starts at the
// default of its remote key; services read the current values each time and
// never cache them. Bound as one shared instance by AdServiceInstaller.

#include <string>
#include <vector>

namespace corbelin {

class AdServicesConfig {
 public:
  bool EnableBannerAd = true;
  bool EnableInterstitialAd = true;
  bool EnableMRECAd = true;
  bool EnableAOAAd = true;
  bool EnableRewardedAd = true;
  bool EnableRewardedInterstitialAd = true;
  bool EnableNativeAd = true;
  bool EnableCollapsibleBanner = false;
  // Seconds between two passes of the preloader.
  int IntervalLoadAds = 5;
  // Seconds away from the app before an app-open ad may show on return.
  int MinPauseSecondToShowAoaAd = 0;
  // App runs before the first-open app-open ad.
  int AOAStartSession = 2;
  int InterstitialAdInterval = 15;
  int InterstitialAdStartLevel = 1;
  // The remote text split at every ",", empty entries kept: the default ""
  // gives one empty entry (the default placement).
  std::vector<std::string> InterstitialAdActivePlacements{std::string()};
  int DelayFirstInterstitialAdInterval = 0;
  int DelayFirstInterNewSession = 0;
  bool ResetInterAdIntervalAfterRewardAd = true;
  int CollapsibleBannerADInterval = 0;
  bool EnableCollapsibleBannerFallback = false;
};

}  // namespace corbelin
