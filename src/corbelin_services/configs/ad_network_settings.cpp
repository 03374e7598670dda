#include "corbelin_services/configs/ad_network_settings.h"

#include "corbelin_services/configs/config_json.h"

namespace corbelin {

using config_json::ReadOptional;

void from_json(const nlohmann::json& json, AppLovinSettings& value) {
  config_json::RequireObject(json, "AppLovinSettings");
  ReadOptional(json, "isAdaptiveBanner", value.isAdaptiveBanner_);
  ReadOptional(json, "mAgeRestrictMode", value.ageRestrictMode_);
  ReadOptional(json, "mCreatveiDebugger", value.creativeDebugger_);
  ReadOptional(json, "mMediationDebugger", value.mediationDebugger_);
  ReadOptional(json, "mSDKKey", value.sdkKey_);
  ReadOptional(json, "mDefaultBannerAdId", value.defaultBannerAdId_);
  ReadOptional(json, "mDefaultInterstitialAdId", value.defaultInterstitialAdId_);
  ReadOptional(json, "mDefaultRewardedAdId", value.defaultRewardedAdId_);
  ReadOptional(json, "mAOAAdId", value.aoaAdId_);
  ReadOptional(json, "mMRECAdIds", value.mrecAdIds_);
  ReadOptional(json, "mCustomBannerAdIds", value.customBannerAdIds_);
  ReadOptional(json, "mCustomInterstitialAdIds", value.customInterstitialAdIds_);
  ReadOptional(json, "mCustomRewardedAdIds", value.customRewardedAdIds_);
}

void from_json(const nlohmann::json& json, AdMobSettings& value) {
  config_json::RequireObject(json, "AdMobSettings");
  ReadOptional(json, "mAndroidAppId", value.androidAppId_);
  ReadOptional(json, "mIOSAppId", value.iosAppId_);
  ReadOptional(json, "mEnableTestMode", value.enableTestMode_);
  ReadOptional(json, "mDefaultBannerAdId", value.defaultBannerAdId_);
  ReadOptional(json, "mCollapsibleBannerAdId", value.collapsibleBannerAdId_);
  ReadOptional(json, "mDefaultInterstitialAdId", value.defaultInterstitialAdId_);
  ReadOptional(json, "mDefaultRewardedAdId", value.defaultRewardedAdId_);
  ReadOptional(json, "mDefaultRewardedInterstitialAdId", value.defaultRewardedInterstitialAdId_);
  ReadOptional(json, "mAoaAdId", value.aoaAdId_);
  ReadOptional(json, "mNativeAdIds", value.nativeAdIds_);
  ReadOptional(json, "mMRECAdIds", value.mrecAdIds_);
  ReadOptional(json, "mCustomBannerAdIds", value.customBannerAdIds_);
  ReadOptional(json, "mCustomInterstitialAdIds", value.customInterstitialAdIds_);
  ReadOptional(json, "mCustomRewardedAdIds", value.customRewardedAdIds_);
  ReadOptional(json, "mCustomRewardedInterstitialAdIds", value.customRewardedInterstitialAdIds_);
  ReadOptional(json, "mIsAdaptiveBannerEnabled", value.isAdaptiveBannerEnabled_);
}

void from_json(const nlohmann::json& json, IronSourceSettings& value) {
  config_json::RequireObject(json, "IronSourceSettings");
  ReadOptional(json, "mAppId", value.appId_);
  ReadOptional(json, "isAdaptiveBanner", value.isAdaptiveBanner_);
  ReadOptional(json, "mCustomBannerAdIds", value.customBannerAdIds_);
  ReadOptional(json, "mCustomInterstitialAdIds", value.customInterstitialAdIds_);
  ReadOptional(json, "mCustomRewardedAdIds", value.customRewardedAdIds_);
}

}  // namespace corbelin
