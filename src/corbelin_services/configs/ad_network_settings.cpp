#include "corbelin_services/configs/ad_network_settings.h"

#include "corbelin_services/configs/config_json.h"
#include "platform/core/log_console.h"

namespace corbelin {

using config_json::ReadOptional;

void from_json(const nlohmann::json& json, AmazonApplovinSetting& value) {
  config_json::RequireObject(json, "AmazonApplovinSetting");
  ReadOptional(json, "enableTesting", value.enableTesting_);
  ReadOptional(json, "enableLogging", value.enableLogging_);
  ReadOptional(json, "useGeoLocation", value.useGeoLocation_);
  ReadOptional(json, "appId", value.appId_);
  ReadOptional(json, "amazonBannerAdId", value.amazonBannerAdId_);
  ReadOptional(json, "amazonMRecAdId", value.amazonMRecAdId_);
  ReadOptional(json, "amazonInterstitialAdId", value.amazonInterstitialAdId_);
  ReadOptional(json, "amazonRewardedAdId", value.amazonRewardedAdId_);
}

void from_json(const nlohmann::json& json, AppLovinSettings& value) {
  config_json::RequireObject(json, "AppLovinSettings");
  ReadOptional(json, "mEnableAPS", value.enableAPS_);
  ReadOptional(json, "amazonApplovinSetting", value.amazonApplovinSetting_);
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
  ReadOptional(json, "mOptimizeInitialization", value.optimizeInitialization_);
  ReadOptional(json, "mOptimizeAdLoading", value.optimizeAdLoading_);
  ReadOptional(json, "mDelayAppMeasurementInit", value.delayAppMeasurementInit_);
  ReadOptional(json, "mUserTrackingUsageDescription", value.userTrackingUsageDescription_);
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

void AdMobSettings::LoadAdmobSetting(const platform::sdk::MobileAdsSettingsAsset& asset) {
  androidAppId_ = asset.androidAppId;
  iosAppId_ = asset.iosAppId;
  optimizeInitialization_ = asset.optimizeInitialization;
  optimizeAdLoading_ = asset.optimizeAdLoading;
  delayAppMeasurementInit_ = asset.delayAppMeasurementInit;
  userTrackingUsageDescription_ = asset.userTrackingUsageDescription;
}

void AdMobSettings::SaveAdmobSetting(platform::sdk::MobileAdsSettingsAsset& asset) const {
  asset.androidAppId = androidAppId_;
  asset.iosAppId = iosAppId_;
  asset.optimizeInitialization = optimizeInitialization_;
  asset.optimizeAdLoading = optimizeAdLoading_;
  asset.delayAppMeasurementInit = delayAppMeasurementInit_;
  asset.userTrackingUsageDescription = userTrackingUsageDescription_;
  if (OnDataChange) OnDataChange();
}

void AdMobSettings::AppIdChanged() const { platform::LogConsole::Instance().Info("Admob app id changed"); }

void from_json(const nlohmann::json& json, IronSourceSettings& value) {
  config_json::RequireObject(json, "IronSourceSettings");
  ReadOptional(json, "mAppId", value.appId_);
  ReadOptional(json, "isAdaptiveBanner", value.isAdaptiveBanner_);
  ReadOptional(json, "mCustomBannerAdIds", value.customBannerAdIds_);
  ReadOptional(json, "mCustomInterstitialAdIds", value.customInterstitialAdIds_);
  ReadOptional(json, "mCustomRewardedAdIds", value.customRewardedAdIds_);
}

}  // namespace corbelin
