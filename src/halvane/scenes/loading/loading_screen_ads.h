#pragma once
// What the loading screen asks of the ads: whether the first-open app-open
// ad has opened, when the first banner is wanted, how long to wait for an
// app-open ad, and the banner request itself. The template's ad wrapper
// answers these once it exists; LoadingScreenAds answers them from the ad
// services and the third-party configuration until then.

#include <memory>

#include "corbelin_services/ads/i_ad_services.h"
#include "corbelin_services/configs/ad_settings.h"
#include "corbelin_services/configs/third_parties_config.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace halvane {

class ILoadingScreenAds {
 public:
  virtual ~ILoadingScreenAds() = default;
  // True once the app-open ad of the first open has been shown.
  virtual bool IsOpenedAOAFirstOpen() const = 0;
  // When the loading screen requests the first banner.
  virtual corbelin::BannerLoadStrategy BannerLoadStrategy() const = 0;
  // Seconds the loading waits for an app-open ad that has not opened.
  virtual float LoadingTimeToShowAOA() const = 0;
  // Requests a banner of `width` x `height` at the configured position.
  virtual void ShowBannerAd(int width, int height) = 0;
};

// Over IAdServices and ThirdPartiesConfig's advertising settings; the first
// AppOpenFullScreenContentOpenedSignal marks the first-open ad as opened.
class LoadingScreenAds final : public ILoadingScreenAds {
 public:
  using Inject = platform::Inject<platform::SignalSink, corbelin::IAdServices, corbelin::ThirdPartiesConfig>;
  LoadingScreenAds(std::shared_ptr<platform::SignalSink> signalBus, std::shared_ptr<corbelin::IAdServices> adServices,
                   std::shared_ptr<corbelin::ThirdPartiesConfig> config);

  bool IsOpenedAOAFirstOpen() const override { return openedFirst_; }
  corbelin::BannerLoadStrategy BannerLoadStrategy() const override;
  float LoadingTimeToShowAOA() const override;
  void ShowBannerAd(int width, int height) override;

 private:
  std::shared_ptr<corbelin::IAdServices> adServices_;
  std::shared_ptr<corbelin::ThirdPartiesConfig> config_;
  platform::SignalSubscription opened_;
  bool openedFirst_ = false;
};

}  // namespace halvane
