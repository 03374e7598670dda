/*
 * Fills the per-network ad records from JSON and copies part of the AdMob record to and from the
 * SDK's settings asset. Each from_json first insists on a JSON object, then reads fields by their
 * stored names straight into the private members. Fields are written in place, so a read that
 * throws midway leaves the earlier ones changed; a caller that needs all or nothing should read
 * into a fresh record.
 */
#include <nlohmann/json.hpp>
#include "corbelin_services/configs/ad_network_settings.h"

#include "platform/core/log_console.h"
#include "platform/json/json_members.h"

namespace corbelin {

using platform::ReadIfPresent;

// An empty object leaves testing, logging and geolocation on, since those three members start as
// true.
void from_json(const nlohmann::json& json, AmazonApplovinSetting& value) {
  platform::RequireObject(json, "AmazonApplovinSetting");
  ReadIfPresent(json, "enableTesting", value.enableTesting_);
  ReadIfPresent(json, "enableLogging", value.enableLogging_);
  ReadIfPresent(json, "useGeoLocation", value.useGeoLocation_);
  ReadIfPresent(json, "appId", value.appId_);
  ReadIfPresent(json, "amazonBannerAdId", value.amazonBannerAdId_);
  ReadIfPresent(json, "amazonMRecAdId", value.amazonMRecAdId_);
  ReadIfPresent(json, "amazonInterstitialAdId", value.amazonInterstitialAdId_);
  ReadIfPresent(json, "amazonRewardedAdId", value.amazonRewardedAdId_);
}

void from_json(const nlohmann::json& json, AppLovinSettings& value) {
  platform::RequireObject(json, "AppLovinSettings");
  ReadIfPresent(json, "mEnableAPS", value.enableAPS_);
  // The nested object goes through the Amazon overload above, found by argument-dependent lookup,
  // so that overload has to stay in this namespace. It is read whatever mEnableAPS says.
  ReadIfPresent(json, "amazonApplovinSetting", value.amazonApplovinSetting_);
  ReadIfPresent(json, "isAdaptiveBanner", value.isAdaptiveBanner_);
  ReadIfPresent(json, "mAgeRestrictMode", value.ageRestrictMode_);
  // Keys are matched letter by letter. This spelling is the stored one, so changing it here alone
  // would leave creativeDebugger_ at false for data that sets it.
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
  ReadIfPresent(json, "mOptimizeInitialization", value.optimizeInitialization_);
  ReadIfPresent(json, "mOptimizeAdLoading", value.optimizeAdLoading_);
  ReadIfPresent(json, "mDelayAppMeasurementInit", value.delayAppMeasurementInit_);
  ReadIfPresent(json, "mUserTrackingUsageDescription", value.userTrackingUsageDescription_);
  ReadIfPresent(json, "mEnableTestMode", value.enableTestMode_);
  ReadIfPresent(json, "mDefaultBannerAdId", value.defaultBannerAdId_);
  ReadIfPresent(json, "mCollapsibleBannerAdId", value.collapsibleBannerAdId_);
  ReadIfPresent(json, "mDefaultInterstitialAdId", value.defaultInterstitialAdId_);
  ReadIfPresent(json, "mDefaultRewardedAdId", value.defaultRewardedAdId_);
  ReadIfPresent(json, "mDefaultRewardedInterstitialAdId", value.defaultRewardedInterstitialAdId_);
  // JSON keys are case-sensitive: this record stores mAoaAdId, the AppLovin one mAOAAdId.
  ReadIfPresent(json, "mAoaAdId", value.aoaAdId_);
  ReadIfPresent(json, "mNativeAdIds", value.nativeAdIds_);
  ReadIfPresent(json, "mMRECAdIds", value.mrecAdIds_);
  ReadIfPresent(json, "mCustomBannerAdIds", value.customBannerAdIds_);
  ReadIfPresent(json, "mCustomInterstitialAdIds", value.customInterstitialAdIds_);
  ReadIfPresent(json, "mCustomRewardedAdIds", value.customRewardedAdIds_);
  ReadIfPresent(json, "mCustomRewardedInterstitialAdIds", value.customRewardedInterstitialAdIds_);
  ReadIfPresent(json, "mIsAdaptiveBannerEnabled", value.isAdaptiveBannerEnabled_);
}

// Overwrites the six fields without a check, so an empty id in the asset replaces a filled one
// here. Ad-unit ids and test mode stay as they are, and OnDataChange does not run. Keep the list
// in step with SaveAdmobSetting, or a field is lost on the round trip.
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
  // An empty std::function throws std::bad_function_call when called, hence the test. The call
  // comes last so that the callback finds the asset fully updated.
  if (OnDataChange) OnDataChange();
}

void AdMobSettings::AppIdChanged() const { platform::LogConsole::Instance().Info("Admob app id changed"); }

void from_json(const nlohmann::json& json, IronSourceSettings& value) {
  platform::RequireObject(json, "IronSourceSettings");
  // Read into an AdId, not a string; AppId() later hands out its Android part.
  ReadIfPresent(json, "mAppId", value.appId_);
  ReadIfPresent(json, "isAdaptiveBanner", value.isAdaptiveBanner_);
  ReadIfPresent(json, "mCustomBannerAdIds", value.customBannerAdIds_);
  ReadIfPresent(json, "mCustomInterstitialAdIds", value.customInterstitialAdIds_);
  ReadIfPresent(json, "mCustomRewardedAdIds", value.customRewardedAdIds_);
}

}  // namespace corbelin
