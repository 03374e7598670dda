#include "corbelin_services/ads/banner_ads_position.h"

#include "platform/json/json_enum.h"

namespace corbelin {

void to_json(nlohmann::json& json, BannerAdsPosition value) { json = platform::EnumToJson(value); }

void from_json(const nlohmann::json& json, BannerAdsPosition& value) {
  value = platform::EnumFromJson<BannerAdsPosition>(json);
}

}  // namespace corbelin
