/*
 * Passes the loading screen's ad questions and its banner request straight on to the shared ad
 * wrapper and keeps no answers of its own, so a repeated question asks the wrapper again.
 */
#include "halvane/scenes/loading/loading_screen_ads.h"

#include "halvane/services/ads/halvane_ad_service_wrapper.h"

namespace halvane {

bool LoadingScreenAds::IsOpenedAOAFirstOpen() const { return adServiceWrapper_->IsOpenedAOAFirstOpen; }

corbelin::BannerLoadStrategy LoadingScreenAds::BannerLoadStrategy() const {
  return adServiceWrapper_->BannerLoadStrategy();
}

float LoadingScreenAds::LoadingTimeToShowAOA() const {
  return static_cast<float>(adServiceWrapper_->LoadingTimeToShowAOA());
}

void LoadingScreenAds::ShowBannerAd(int width, int height) { adServiceWrapper_->ShowBannerAd(width, height); }

}  // namespace halvane
