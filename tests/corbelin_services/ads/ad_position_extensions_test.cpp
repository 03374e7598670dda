/*
 * Checks how the two position enums, for MREC and for banner ads, convert to the AdPosition of the
 * mobile ads SDK, including numbers outside their range.
 */
#include "corbelin_services/ads/ad_position_extensions.h"

#include <gtest/gtest.h>

namespace corbelin {
namespace {

using platform::sdk::AdPosition;

TEST(AdPositionExtensionsTest, MrecAnchorsMapToTheMobileAdsAnchors) {
  // Values 0 to 8 run row by row through a three-by-three grid. The whole middle row collapses to
  // Center, and so do the out-of-range 9 and -1.
  const std::pair<int, AdPosition> cases[] = {
      {0, AdPosition::TopLeft},    {1, AdPosition::Top},    {2, AdPosition::TopRight},
      {3, AdPosition::Center},     {4, AdPosition::Center}, {5, AdPosition::Center},
      {6, AdPosition::BottomLeft}, {7, AdPosition::Bottom}, {8, AdPosition::BottomRight},
      {9, AdPosition::Center},     {-1, AdPosition::Center},
  };
  for (const auto& [position, expected] : cases) {
    EXPECT_EQ(AdViewPositionExtensions::ToAdMobAdPosition(static_cast<AdViewPosition>(position)), expected)
        << position;
  }
}

TEST(AdPositionExtensionsTest, BannerAnchorsKeepTheirNumbersAndAnythingElseIsTheBottom) {
  for (int position = 0; position <= 5; ++position) {
    // Compares raw numbers, so renumbering either enum breaks this.
    EXPECT_EQ(static_cast<int>(BannerAdsPositionExtensions::ToAdMobAdPosition(static_cast<BannerAdsPosition>(position))),
              position);
  }
  EXPECT_EQ(BannerAdsPositionExtensions::ToAdMobAdPosition(static_cast<BannerAdsPosition>(6)), AdPosition::Bottom);
  EXPECT_EQ(BannerAdsPositionExtensions::ToAdMobAdPosition(static_cast<BannerAdsPosition>(-3)), AdPosition::Bottom);
}

}  // namespace
}  // namespace corbelin
