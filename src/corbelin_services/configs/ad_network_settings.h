#pragma once
// The per-network records of the third-party configuration: ad-unit ids and
// switches of each mediation network. An id that is blank switches its
// format (or placement) off.
//
// A placement that is a key of one of the custom maps is a custom placement
// of that format with its own ad unit; the default placement uses the
// record's default id.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corbelin/config/ad_types.h"
#include "corbelin/config/custom_types/serializable_dictionaries.h"

namespace corbelin {

class AdNetworkSettings {
 public:
  virtual ~AdNetworkSettings() = default;

  virtual const Dictionary_AdPlacement_AdId& CustomBannerAdIds() const = 0;
  virtual const Dictionary_AdPlacement_AdId& CustomInterstitialAdIds() const = 0;
  virtual const Dictionary_AdPlacement_AdId& CustomRewardedAdIds() const = 0;
};

// Stored fields: isAdaptiveBanner, mAgeRestrictMode, mCreatveiDebugger,
// mMediationDebugger, mSDKKey, mDefaultBannerAdId, mDefaultInterstitialAdId,
// mDefaultRewardedAdId, mAOAAdId, mMRECAdIds, mCustomBannerAdIds,
// mCustomInterstitialAdIds, mCustomRewardedAdIds.
class AppLovinSettings final : public AdNetworkSettings {
 public:
  const Dictionary_AdPlacement_AdId& CustomBannerAdIds() const override { return customBannerAdIds_; }
  const Dictionary_AdPlacement_AdId& CustomInterstitialAdIds() const override {
    return customInterstitialAdIds_;
  }
  const Dictionary_AdPlacement_AdId& CustomRewardedAdIds() const override { return customRewardedAdIds_; }

  // False: the banner is made non-adaptive at the requested width.
  bool IsAdaptiveBanner() const { return isAdaptiveBanner_; }
  // Passed to the network as the age-restricted-user flag at start-up.
  bool AgeRestrictMode() const { return ageRestrictMode_; }
  bool CreativeDebugger() const { return creativeDebugger_; }
  // True: the network's mediation debugger opens once start-up is done.
  bool MediationDebugger() const { return mediationDebugger_; }
  const std::string& SDKKey() const { return sdkKey_; }
  const AdId& DefaultBannerAdId() const { return defaultBannerAdId_; }
  const AdId& DefaultInterstitialAdId() const { return defaultInterstitialAdId_; }
  const AdId& DefaultRewardedAdId() const { return defaultRewardedAdId_; }
  // Blank: no app-open ads from this network.
  const AdId& DefaultAOAAdId() const { return aoaAdId_; }
  const Dictionary_AdViewPosition_AdId& MRECAdIds() const { return mrecAdIds_; }

 private:
  friend void from_json(const nlohmann::json& json, AppLovinSettings& value);

  bool isAdaptiveBanner_ = true;
  bool ageRestrictMode_ = false;
  bool creativeDebugger_ = false;
  bool mediationDebugger_ = false;
  std::string sdkKey_;
  AdId defaultBannerAdId_;
  AdId defaultInterstitialAdId_;
  AdId defaultRewardedAdId_;
  AdId aoaAdId_;
  Dictionary_AdViewPosition_AdId mrecAdIds_;
  Dictionary_AdPlacement_AdId customBannerAdIds_;
  Dictionary_AdPlacement_AdId customInterstitialAdIds_;
  Dictionary_AdPlacement_AdId customRewardedAdIds_;
};

// Stored fields: mAndroidAppId, mIOSAppId, mEnableTestMode,
// mDefaultBannerAdId, mCollapsibleBannerAdId, mDefaultInterstitialAdId,
// mDefaultRewardedAdId, mDefaultRewardedInterstitialAdId, mAoaAdId,
// mNativeAdIds, mMRECAdIds, mCustomBannerAdIds, mCustomInterstitialAdIds,
// mCustomRewardedAdIds, mCustomRewardedInterstitialAdIds,
// mIsAdaptiveBannerEnabled.
class AdMobSettings final : public AdNetworkSettings {
 public:
  const Dictionary_AdPlacement_AdId& CustomBannerAdIds() const override { return customBannerAdIds_; }
  const Dictionary_AdPlacement_AdId& CustomInterstitialAdIds() const override {
    return customInterstitialAdIds_;
  }
  const Dictionary_AdPlacement_AdId& CustomRewardedAdIds() const override { return customRewardedAdIds_; }
  const Dictionary_AdPlacement_AdId& CustomRewardedInterstitialAdIds() const {
    return customRewardedInterstitialAdIds_;
  }

  const std::string& AndroidAppId() const { return androidAppId_; }
  const std::string& IOSAppId() const { return iosAppId_; }
  bool EnableTestMode() const { return enableTestMode_; }
  bool IsAdaptiveBannerEnabled() const { return isAdaptiveBannerEnabled_; }
  const AdId& DefaultBannerAdId() const { return defaultBannerAdId_; }
  const AdId& CollapsibleBannerAdId() const { return collapsibleBannerAdId_; }
  const AdId& DefaultInterstitialAdId() const { return defaultInterstitialAdId_; }
  const AdId& DefaultRewardedAdId() const { return defaultRewardedAdId_; }
  const AdId& DefaultRewardedInterstitialAdId() const { return defaultRewardedInterstitialAdId_; }
  const AdId& AOAAdId() const { return aoaAdId_; }
  const std::vector<AdId>& NativeAdIds() const { return nativeAdIds_; }
  const Dictionary_AdViewPosition_AdId& MRECAdIds() const { return mrecAdIds_; }

 private:
  friend void from_json(const nlohmann::json& json, AdMobSettings& value);

  std::string androidAppId_;
  std::string iosAppId_;
  bool enableTestMode_ = false;
  AdId defaultBannerAdId_;
  AdId collapsibleBannerAdId_;
  AdId defaultInterstitialAdId_;
  AdId defaultRewardedAdId_;
  AdId defaultRewardedInterstitialAdId_;
  AdId aoaAdId_;
  std::vector<AdId> nativeAdIds_;
  Dictionary_AdViewPosition_AdId mrecAdIds_;
  Dictionary_AdPlacement_AdId customBannerAdIds_;
  Dictionary_AdPlacement_AdId customInterstitialAdIds_;
  Dictionary_AdPlacement_AdId customRewardedAdIds_;
  Dictionary_AdPlacement_AdId customRewardedInterstitialAdIds_;
  bool isAdaptiveBannerEnabled_ = true;
};

// Stored fields: mAppId, isAdaptiveBanner, mCustomBannerAdIds,
// mCustomInterstitialAdIds, mCustomRewardedAdIds.
class IronSourceSettings final : public AdNetworkSettings {
 public:
  const Dictionary_AdPlacement_AdId& CustomBannerAdIds() const override { return customBannerAdIds_; }
  const Dictionary_AdPlacement_AdId& CustomInterstitialAdIds() const override {
    return customInterstitialAdIds_;
  }
  const Dictionary_AdPlacement_AdId& CustomRewardedAdIds() const override { return customRewardedAdIds_; }

  // The Android id, trimmed.
  std::string AppId() const { return appId_.AndroidId(); }
  bool IsAdaptiveBanner() const { return isAdaptiveBanner_; }

 private:
  friend void from_json(const nlohmann::json& json, IronSourceSettings& value);

  AdId appId_;
  bool isAdaptiveBanner_ = true;
  Dictionary_AdPlacement_AdId customBannerAdIds_;
  Dictionary_AdPlacement_AdId customInterstitialAdIds_;
  Dictionary_AdPlacement_AdId customRewardedAdIds_;
};

void from_json(const nlohmann::json& json, AppLovinSettings& value);
void from_json(const nlohmann::json& json, AdMobSettings& value);
void from_json(const nlohmann::json& json, IronSourceSettings& value);

}  // namespace corbelin
