#pragma once
// Where a banner is anchored on the screen. Stored as its number.

#include <nlohmann/json_fwd.hpp>

namespace corbelin {

enum class BannerAdsPosition {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
};

// "Top", "BottomLeft", ...; "Unknown" for a value outside the list.
const char* BannerAdsPositionName(BannerAdsPosition value);

void to_json(nlohmann::json& json, BannerAdsPosition value);
// Any whole number that fits reads; a network maps the ones it does not know.
void from_json(const nlohmann::json& json, BannerAdsPosition& value);

}  // namespace corbelin
