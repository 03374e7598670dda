/*
 * Creates, orders and stores the player's state of an item. A new item takes its starting ad count
 * from the shop row; afterwards the count is stored with the item, while the row pointers stay out
 * of the JSON.
 */
#include "halvane/models/elements/halvane_item_data.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "halvane/blueprints/halvane_item_blueprint.h"
#include "halvane/blueprints/halvane_shop_blueprint.h"
#include "platform/json/json_members.h"

namespace halvane {

const HalvaneItemData::DefaultComparer HalvaneItemData::DefaultComparerInstance{};

int HalvaneItemData::DefaultComparer::Compare(const HalvaneItemData* a, const HalvaneItemData* b) const {
  // Has to come before the null tests: two null pointers are equal, and a sort needs that to give
  // 0.
  if (a == b) return 0;
  if (a == nullptr) return -1;
  if (b == nullptr) return 1;
  if (a->CurrentStatus != b->CurrentStatus) {
    // Relies on the numeric values of Status: Owned (0) sorts before Locked (3), whatever their ad
    // counts.
    return static_cast<int>(a->CurrentStatus) < static_cast<int>(b->CurrentStatus) ? -1 : 1;
  }
  if (a->RemainingAdsProgress != b->RemainingAdsProgress) {
    return a->RemainingAdsProgress < b->RemainingAdsProgress ? -1 : 1;
  }
  const int byId = a->Id.compare(b->Id);
  return byId < 0 ? -1 : (byId > 0 ? 1 : 0);
}

HalvaneItemData::HalvaneItemData(std::string id, const HalvaneShopRecord* shopRecord,
                                 const HalvaneItemRecord* itemRecord, Status status)
    : Id(std::move(id)), CurrentStatus(status), ShopBlueprintRecord(shopRecord), ItemBlueprintRecord(itemRecord) {
  // Ads may be one of several flags: a row with SoftCurrency | Ads and Price 3 starts at 3 ads.
  if (shopRecord != nullptr && HasAnyFlag(shopRecord->UnlockType, UnlockType::Ads)) {
    RemainingAdsProgress = shopRecord->Price;
  }
}

void to_json(nlohmann::json& json, const HalvaneItemData& value) {
  json = nlohmann::json{{"Id", value.Id},
                        {"CurrentStatus", static_cast<int>(value.CurrentStatus)},
                        {"RemainingAdsProgress", value.RemainingAdsProgress}};
}

void from_json(const nlohmann::json& json, HalvaneItemData& value) {
  platform::RequireObject(json, "an item");
  platform::ReadIfPresent(json, "Id", value.Id);
  platform::ReadIfPresent(json, "CurrentStatus", value.CurrentStatus);
  platform::ReadIfPresent(json, "RemainingAdsProgress", value.RemainingAdsProgress);
}

}  // namespace halvane
