#pragma once
// The view of the short notice shown just before an interstitial.

#include "corbelin/screenflow/mvp/base_view.h"

namespace halvane {

class BreakAdsPopupView : public platform::Cloneable<BreakAdsPopupView, corbelin::BaseView> {
 public:
  static constexpr const char* kAssetKey = "BreakAdsPopupView";
};

}  // namespace halvane
