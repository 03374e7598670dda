#pragma once
// The player's state of one item (an element of HalvaneInventoryData).

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "halvane/models/elements/unlock_type.h"

namespace halvane {

struct HalvaneItemRecord;
struct HalvaneShopRecord;

// The player's status of an item, in the default order of items.
enum class Status : int { Owned = 0, Unlocked = 1, InProgress = 2, Locked = 3 };

class HalvaneItemData {
 public:
  // The default order of items: the same object equals itself; a missing item
  // sorts before a present one; then CurrentStatus ascending, then
  // RemainingAdsProgress ascending, then Id by code units.
  class DefaultComparer {
   public:
    // Negative, zero or positive, as a sorts before, with or after b.
    int Compare(const HalvaneItemData* a, const HalvaneItemData* b) const;
    // Strict order for sorting.
    bool operator()(const std::shared_ptr<HalvaneItemData>& a, const std::shared_ptr<HalvaneItemData>& b) const {
      return Compare(a.get(), b.get()) < 0;
    }
  };
  static const DefaultComparer DefaultComparerInstance;

  HalvaneItemData() = default;
  // With a shop row whose UnlockType has the Ads flag, RemainingAdsProgress
  // starts at that row's Price, otherwise at 0.
  HalvaneItemData(std::string id, const HalvaneShopRecord* shopRecord, const HalvaneItemRecord* itemRecord,
                  Status status);

  std::string Id;  // the item table's key; fixed at creation
  Status CurrentStatus = Status::Locked;
  int RemainingAdsProgress = 0;  // rewarded ads still to watch
  // Links to the item's rows, set after every blueprint load; not stored.
  // Null while unlinked (before the first load, or when the row is gone).
  const HalvaneShopRecord* ShopBlueprintRecord = nullptr;
  const HalvaneItemRecord* ItemBlueprintRecord = nullptr;
};

// Stored: Id, CurrentStatus, RemainingAdsProgress (the links are not).
void to_json(nlohmann::json& json, const HalvaneItemData& value);
void from_json(const nlohmann::json& json, HalvaneItemData& value);

}  // namespace halvane
