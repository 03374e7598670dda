#pragma once
// The collapsible banner.

#include "corbelin_services/ads/banner_ads_position.h"

namespace corbelin {

class ICollapsibleBannerAd {
 public:
  virtual ~ICollapsibleBannerAd() = default;

  // useNewGuid: true starts a new collapsible request (a new request id),
  // false repeats the request under the current id.
  virtual void ShowCollapsibleBannerAd(bool useNewGuid, BannerAdsPosition bannerAdsPosition) = 0;
  virtual void HideCollapsibleBannerAd() = 0;
  virtual void DestroyCollapsibleBannerAd() = 0;
};

}  // namespace corbelin
