#include "halvane/scenes/loading/loading_screen_ads.h"

#include <utility>

#include "corbelin_services/ads/ad_signals.h"

namespace halvane {

LoadingScreenAds::LoadingScreenAds(std::shared_ptr<platform::SignalSink> signalBus,
                                   std::shared_ptr<corbelin::IAdServices> adServices,
                                   std::shared_ptr<corbelin::ThirdPartiesConfig> config)
    : adServices_(std::move(adServices)), config_(std::move(config)) {
  if (signalBus && signalBus->IsDeclared<corbelin::AppOpenFullScreenContentOpenedSignal>()) {
    opened_ = signalBus->Subscribe<corbelin::AppOpenFullScreenContentOpenedSignal>([this] {
      openedFirst_ = true;
      opened_.Unsubscribe();
    });
  }
}

corbelin::BannerLoadStrategy LoadingScreenAds::BannerLoadStrategy() const {
  return config_ ? config_->AdSettings().BannerLoadStrategy() : corbelin::BannerLoadStrategy::Instantiate;
}

float LoadingScreenAds::LoadingTimeToShowAOA() const {
  return config_ ? config_->AdSettings().AOAThreshHold() : corbelin::AdSettings().AOAThreshHold();
}

void LoadingScreenAds::ShowBannerAd(int width, int height) {
  if (!adServices_) return;
  const corbelin::BannerAdsPosition position =
      config_ ? config_->AdSettings().BannerPosition() : corbelin::AdSettings().BannerPosition();
  adServices_->ShowBannerAd(position, width, height);
}

}  // namespace halvane
