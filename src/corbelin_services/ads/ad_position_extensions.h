#pragma once
// The anchors of the game's banner and MREC positions in the mobile-ads
// SDK's anchor codes. A value outside its enumeration maps to the centre
// (MREC) or to the bottom (banner).

#include "corbelin/config/ad_types.h"
#include "corbelin_services/ads/banner_ads_position.h"
#include "platform/sdk/mobile_ads_types.h"

namespace corbelin {

struct AdViewPositionExtensions {
  // The three centre-row positions all take the one centre anchor.
  static platform::sdk::AdPosition ToAdMobAdPosition(AdViewPosition position);
};

struct BannerAdsPositionExtensions {
  static platform::sdk::AdPosition ToAdMobAdPosition(BannerAdsPosition position);
};

}  // namespace corbelin
