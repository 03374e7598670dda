/*
 * Translates the game's positions in two ways: MREC positions one by one through a switch, banner
 * positions by casting their number. The cast holds only while both banner enumerations number
 * their members alike.
 */
#include "corbelin_services/ads/ad_position_extensions.h"

namespace corbelin {

using platform::sdk::AdPosition;

AdPosition AdViewPositionExtensions::ToAdMobAdPosition(AdViewPosition position) {
  switch (position) {
    case AdViewPosition::TopLeft: return AdPosition::TopLeft;
    case AdViewPosition::TopCenter: return AdPosition::Top;
    case AdViewPosition::TopRight: return AdPosition::TopRight;
    case AdViewPosition::CenterLeft:
    case AdViewPosition::Centered:
    case AdViewPosition::CenterRight: return AdPosition::Center;
    case AdViewPosition::BottomLeft: return AdPosition::BottomLeft;
    case AdViewPosition::BottomCenter: return AdPosition::Bottom;
    case AdViewPosition::BottomRight: return AdPosition::BottomRight;
  }
  return AdPosition::Center;
}

AdPosition BannerAdsPositionExtensions::ToAdMobAdPosition(BannerAdsPosition position) {
  const int value = static_cast<int>(position);
  // Checked before the cast, which would let any number through: 3 is cast as it is, while -1 and
  // 6 become Bottom.
  if (value < 0 || value > 5) return AdPosition::Bottom;
  // Top, Bottom, TopLeft, TopRight, BottomLeft and BottomRight share their numbers.
  return static_cast<AdPosition>(value);
}

}  // namespace corbelin
