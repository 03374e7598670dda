/*
 * Gives each banner anchor a fixed display name and passes its JSON form to the platform's enum
 * helpers in both directions.
 */
#include <nlohmann/json.hpp>
#include "corbelin_services/ads/banner_ads_position.h"

#include "platform/json/json_enum.h"

namespace corbelin {

const char* BannerAdsPositionName(BannerAdsPosition value) {
  switch (value) {
    case BannerAdsPosition::Top: return "Top";
    case BannerAdsPosition::Bottom: return "Bottom";
    case BannerAdsPosition::TopLeft: return "TopLeft";
    case BannerAdsPosition::TopRight: return "TopRight";
    case BannerAdsPosition::BottomLeft: return "BottomLeft";
    case BannerAdsPosition::BottomRight: return "BottomRight";
  }
  // Reached only by a number cast or read into the enum without a matching case, such as 9.
  return "Unknown";
}

void to_json(nlohmann::json& json, BannerAdsPosition value) { json = platform::EnumToJson(value); }

void from_json(const nlohmann::json& json, BannerAdsPosition& value) {
  value = platform::EnumFromJson<BannerAdsPosition>(json);
}

}  // namespace corbelin
