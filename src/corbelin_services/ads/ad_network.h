#pragma once
// The ad networks by number, with the subsets each format offers (they keep
// the numbers of AdNetwork), and the data-privacy consent states. Only the
// do-nothing ad service's consent members take or return them.

namespace corbelin {

enum class AdNetwork {
  None = 0,
  AppLovin = 1,
  AdMob = 2,
  IronSource = 3,
};

enum class BannerAdNetwork {
  None = 0,
  AppLovin = 1,
  AdMob = 2,
  IronSource = 3,
};

enum class InterstitialAdNetwork {
  None = 0,
  AppLovin = 1,
  AdMob = 2,
  IronSource = 3,
};

enum class RewardedAdNetwork {
  None = 0,
  AppLovin = 1,
  AdMob = 2,
  IronSource = 3,
};

enum class RewardedInterstitialAdNetwork {
  None = 0,
  AdMob = 2,
};

enum class ConsentStatus {
  Unknown = 0,
  Granted = 1,
  Revoked = 2,
};

// "AdMob", "AppLovin", ...; the number for a value outside the list.
const char* AdNetworkName(AdNetwork network);

}  // namespace corbelin
