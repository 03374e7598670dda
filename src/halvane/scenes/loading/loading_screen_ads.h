#pragma once
// What the loading screen asks of the ads: whether the first-open app-open
// ad has opened, when the first banner is wanted, how long to wait for an
// app-open ad, and the banner request itself. LoadingScreenAds answers them
// from the template's ad wrapper.

#include <memory>
#include <utility>

#include "corbelin_services/configs/ad_settings.h"
#include "platform/di/inject.h"

namespace halvane {

class HalvaneAdServiceWrapper;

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

// The ad wrapper's answers.
class LoadingScreenAds final : public ILoadingScreenAds {
 public:
  using Inject = platform::Inject<HalvaneAdServiceWrapper>;
  explicit LoadingScreenAds(std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper)
      : adServiceWrapper_(std::move(adServiceWrapper)) {}

  bool IsOpenedAOAFirstOpen() const override;
  corbelin::BannerLoadStrategy BannerLoadStrategy() const override;
  float LoadingTimeToShowAOA() const override;
  void ShowBannerAd(int width, int height) override;

 private:
  std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper_;
};

}  // namespace halvane
