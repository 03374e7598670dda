#pragma once
// The per-network records of the third-party configuration: ad-unit ids and
// switches of each mediation network. An id that is blank switches its
// format (or placement) off.
//
// A placement that is a key of one of the custom maps is a custom placement
// of that format with its own ad unit; the default placement uses the
// record's default id.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "corbelin/config/ad_types.h"
#include "corbelin/config/custom_types/serializable_dictionaries.h"
#include "platform/sdk/mobile_ads_types.h"

namespace corbelin {

class AdNetworkSettings {
 public:
  virtual ~AdNetworkSettings() = default;

  virtual const Dictionary_AdPlacement_AdId& CustomBannerAdIds() const = 0;
  virtual const Dictionary_AdPlacement_AdId& CustomInterstitialAdIds() const = 0;
  virtual const Dictionary_AdPlacement_AdId& CustomRewardedAdIds() const = 0;
  virtual void SetCustomBannerAdIds(Dictionary_AdPlacement_AdId ids) = 0;
  virtual void SetCustomInterstitialAdIds(Dictionary_AdPlacement_AdId ids) = 0;
  virtual void SetCustomRewardedAdIds(Dictionary_AdPlacement_AdId ids) = 0;
};

// The settings of the Amazon publisher-services add-on of the mediation
// network; nothing reads them yet.
// Stored fields: enableTesting, enableLogging, useGeoLocation, appId,
// amazonBannerAdId, amazonMRecAdId, amazonInterstitialAdId,
// amazonRewardedAdId.
class AmazonApplovinSetting {
 public:
  bool EnableTesting() const { return enableTesting_; }
  bool EnableLogging() const { return enableLogging_; }
  bool UseGeoLocation() const { return useGeoLocation_; }
  const std::string& AppId() const { return appId_; }
  const AdId& AmazonBannerAdId() const { return amazonBannerAdId_; }
  const AdId& AmazonMRecAdId() const { return amazonMRecAdId_; }
  const AdId& AmazonInterstitialAdId() const { return amazonInterstitialAdId_; }
  const AdId& AmazonRewardedAdId() const { return amazonRewardedAdId_; }
  void SetAmazonBannerAdId(AdId id) { amazonBannerAdId_ = std::move(id); }
  void SetAmazonMRecAdId(AdId id) { amazonMRecAdId_ = std::move(id); }
  void SetAmazonInterstitialAdId(AdId id) { amazonInterstitialAdId_ = std::move(id); }
  void SetAmazonRewardedAdId(AdId id) { amazonRewardedAdId_ = std::move(id); }

 private:
  friend void from_json(const nlohmann::json& json, AmazonApplovinSetting& value);

  bool enableTesting_ = true;
  bool enableLogging_ = true;
  bool useGeoLocation_ = true;
  std::string appId_;
  AdId amazonBannerAdId_;
  AdId amazonMRecAdId_;
  AdId amazonInterstitialAdId_;
  AdId amazonRewardedAdId_;
};

// Stored fields: mEnableAPS, amazonApplovinSetting, isAdaptiveBanner,
// mAgeRestrictMode, mCreatveiDebugger,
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
  void SetCustomBannerAdIds(Dictionary_AdPlacement_AdId ids) override { customBannerAdIds_ = std::move(ids); }
  void SetCustomInterstitialAdIds(Dictionary_AdPlacement_AdId ids) override {
    customInterstitialAdIds_ = std::move(ids);
  }
  void SetCustomRewardedAdIds(Dictionary_AdPlacement_AdId ids) override { customRewardedAdIds_ = std::move(ids); }

  bool EnableAPS() const { return enableAPS_; }
  const corbelin::AmazonApplovinSetting& AmazonApplovinSetting() const { return amazonApplovinSetting_; }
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

  // Kept in configuration like the ids; never logged.
  void SetSDKKey(std::string key) { sdkKey_ = std::move(key); }
  void SetDefaultBannerAdId(AdId id) { defaultBannerAdId_ = std::move(id); }
  void SetDefaultInterstitialAdId(AdId id) { defaultInterstitialAdId_ = std::move(id); }
  void SetDefaultRewardedAdId(AdId id) { defaultRewardedAdId_ = std::move(id); }
  void SetDefaultAOAAdId(AdId id) { aoaAdId_ = std::move(id); }
  void SetMRECAdIds(Dictionary_AdViewPosition_AdId ids) { mrecAdIds_ = std::move(ids); }
  void SetAgeRestrictMode(bool restricted) { ageRestrictMode_ = restricted; }

 private:
  friend void from_json(const nlohmann::json& json, AppLovinSettings& value);

  bool enableAPS_ = false;
  corbelin::AmazonApplovinSetting amazonApplovinSetting_;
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

// Stored fields: mAndroidAppId, mIOSAppId, mOptimizeInitialization,
// mOptimizeAdLoading, mDelayAppMeasurementInit,
// mUserTrackingUsageDescription, mEnableTestMode,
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
  void SetCustomBannerAdIds(Dictionary_AdPlacement_AdId ids) override { customBannerAdIds_ = std::move(ids); }
  void SetCustomInterstitialAdIds(Dictionary_AdPlacement_AdId ids) override {
    customInterstitialAdIds_ = std::move(ids);
  }
  void SetCustomRewardedAdIds(Dictionary_AdPlacement_AdId ids) override { customRewardedAdIds_ = std::move(ids); }
  void SetCustomRewardedInterstitialAdIds(Dictionary_AdPlacement_AdId ids) {
    customRewardedInterstitialAdIds_ = std::move(ids);
  }

  // Run after the settings were copied out to the SDK's settings asset.
  std::function<void()> OnDataChange;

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
  bool OptimizeInitialization() const { return optimizeInitialization_; }
  bool OptimizeAdLoading() const { return optimizeAdLoading_; }
  bool DelayAppMeasurementInit() const { return delayAppMeasurementInit_; }
  const std::string& UserTrackingUsageDescription() const { return userTrackingUsageDescription_; }

  void SetIsAdaptiveBannerEnabled(bool enabled) { isAdaptiveBannerEnabled_ = enabled; }
  void SetDefaultBannerAdId(AdId id) { defaultBannerAdId_ = std::move(id); }
  void SetCollapsibleBannerAdId(AdId id) { collapsibleBannerAdId_ = std::move(id); }
  void SetDefaultInterstitialAdId(AdId id) { defaultInterstitialAdId_ = std::move(id); }
  void SetDefaultRewardedAdId(AdId id) { defaultRewardedAdId_ = std::move(id); }
  void SetDefaultRewardedInterstitialAdId(AdId id) { defaultRewardedInterstitialAdId_ = std::move(id); }
  void SetAOAAdId(AdId id) { aoaAdId_ = std::move(id); }
  void SetNativeAdIds(std::vector<AdId> ids) { nativeAdIds_ = std::move(ids); }
  void SetMRECAdIds(Dictionary_AdViewPosition_AdId ids) { mrecAdIds_ = std::move(ids); }
  void SetEnableTestMode(bool enabled) { enableTestMode_ = enabled; }

  // Set-up tooling: copy the app ids, the three optimisation switches and
  // the tracking description from or to the SDK's settings asset. Saving
  // runs OnDataChange afterwards.
  void LoadAdmobSetting(const platform::sdk::MobileAdsSettingsAsset& asset);
  void SaveAdmobSetting(platform::sdk::MobileAdsSettingsAsset& asset) const;
  // Logs "Admob app id changed" on the log console.
  void AppIdChanged() const;

 private:
  friend void from_json(const nlohmann::json& json, AdMobSettings& value);

  std::string androidAppId_;
  std::string iosAppId_;
  bool optimizeInitialization_ = false;
  bool optimizeAdLoading_ = false;
  bool delayAppMeasurementInit_ = false;
  std::string userTrackingUsageDescription_;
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
  void SetCustomBannerAdIds(Dictionary_AdPlacement_AdId ids) override { customBannerAdIds_ = std::move(ids); }
  void SetCustomInterstitialAdIds(Dictionary_AdPlacement_AdId ids) override {
    customInterstitialAdIds_ = std::move(ids);
  }
  void SetCustomRewardedAdIds(Dictionary_AdPlacement_AdId ids) override { customRewardedAdIds_ = std::move(ids); }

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

// The banner kinds of that network.
enum class IronSourceBannerType {
  Banner = 0,
  LargeBanner = 1,
  RectangleBanner = 2,
  SmartBanner = 3,
};

void from_json(const nlohmann::json& json, AmazonApplovinSetting& value);
void from_json(const nlohmann::json& json, AppLovinSettings& value);
void from_json(const nlohmann::json& json, AdMobSettings& value);
void from_json(const nlohmann::json& json, IronSourceSettings& value);

}  // namespace corbelin
