#include "corbelin_services/configs/ad_network_settings.h"

#include "platform/json/json_members.h"

namespace corbelin {

using platform::ReadIfPresent;

void from_json(const nlohmann::json& json, AppLovinSettings& value) {
  platform::RequireObject(json, "AppLovinSettings");
  ReadIfPresent(json, "isAdaptiveBanner", value.isAdaptiveBanner_);
  ReadIfPresent(json, "mAgeRestrictMode", value.ageRestrictMode_);
  ReadIfPresent(json, "mCreatveiDebugger", value.creativeDebugger_);
  ReadIfPresent(json, "mMediationDebugger", value.mediationDebugger_);
  ReadIfPresent(json, "mSDKKey", value.sdkKey_);
  ReadIfPresent(json, "mDefaultBannerAdId", value.defaultBannerAdId_);
  ReadIfPresent(json, "mDefaultInterstitialAdId", value.defaultInterstitialAdId_);
  ReadIfPresent(json, "mDefaultRewardedAdId", value.defaultRewardedAdId_);
  ReadIfPresent(json, "mAOAAdId", value.aoaAdId_);
  ReadIfPresent(json, "mMRECAdIds", value.mrecAdIds_);
  ReadIfPresent(json, "mCustomBannerAdIds", value.customBannerAdIds_);
  ReadIfPresent(json, "mCustomInterstitialAdIds", value.customInterstitialAdIds_);
  ReadIfPresent(json, "mCustomRewardedAdIds", value.customRewardedAdIds_);
}

void from_json(const nlohmann::json& json, AdMobSettings& value) {
  platform::RequireObject(json, "AdMobSettings");
  ReadIfPresent(json, "mAndroidAppId", value.androidAppId_);
  ReadIfPresent(json, "mIOSAppId", value.iosAppId_);
  ReadIfPresent(json, "mEnableTestMode", value.enableTestMode_);
  ReadIfPresent(json, "mDefaultBannerAdId", value.defaultBannerAdId_);
  ReadIfPresent(json, "mCollapsibleBannerAdId", value.collapsibleBannerAdId_);
  ReadIfPresent(json, "mDefaultInterstitialAdId", value.defaultInterstitialAdId_);
  ReadIfPresent(json, "mDefaultRewardedAdId", value.defaultRewardedAdId_);
  ReadIfPresent(json, "mDefaultRewardedInterstitialAdId", value.defaultRewardedInterstitialAdId_);
  ReadIfPresent(json, "mAoaAdId", value.aoaAdId_);
  ReadIfPresent(json, "mNativeAdIds", value.nativeAdIds_);
  ReadIfPresent(json, "mMRECAdIds", value.mrecAdIds_);
  ReadIfPresent(json, "mCustomBannerAdIds", value.customBannerAdIds_);
  ReadIfPresent(json, "mCustomInterstitialAdIds", value.customInterstitialAdIds_);
  ReadIfPresent(json, "mCustomRewardedAdIds", value.customRewardedAdIds_);
  ReadIfPresent(json, "mCustomRewardedInterstitialAdIds", value.customRewardedInterstitialAdIds_);
  ReadIfPresent(json, "mIsAdaptiveBannerEnabled", value.isAdaptiveBannerEnabled_);
}

void from_json(const nlohmann::json& json, IronSourceSettings& value) {
  platform::RequireObject(json, "IronSourceSettings");
  ReadIfPresent(json, "mAppId", value.appId_);
  ReadIfPresent(json, "isAdaptiveBanner", value.isAdaptiveBanner_);
  ReadIfPresent(json, "mCustomBannerAdIds", value.customBannerAdIds_);
  ReadIfPresent(json, "mCustomInterstitialAdIds", value.customInterstitialAdIds_);
  ReadIfPresent(json, "mCustomRewardedAdIds", value.customRewardedAdIds_);
}

}  // namespace corbelin
