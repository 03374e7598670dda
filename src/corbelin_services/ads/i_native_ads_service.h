#pragma once
// Draws a native ad into a native-ad view. Nothing implements it yet: the
// view is a place kept for native ads.

namespace corbelin {

class NativeAdsView;

class INativeAdsService {
 public:
  virtual ~INativeAdsService() = default;
  virtual void DrawNativeAds(NativeAdsView& view) = 0;
};

}  // namespace corbelin
