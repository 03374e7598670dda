#pragma once
// The player's stackable items (foods) and their amounts, stored under
// "LD-StackableItemLocalData". Owned by StackableItemDataController.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "corbelin/utilities/user_data/i_local_data.h"
#include "halvane/models/elements/halvane_item_data.h"
#include "pellucor/blueprints/stackable_ishop_item_data_blueprint.h"
#include "pellucor/blueprints/stackable_item_data_blueprint.h"

namespace pellucor {

// One stackable item. Only Id and Amount are stored; the links are set
// again at every start and stay null while the item's rows are missing.
struct StackableItemData {
  std::string Id;  // the template item id and the key of both stackable tables
  std::int32_t Amount = 0;
  std::shared_ptr<halvane::HalvaneItemData> ItemData;                         // not stored
  const pellucor::StackableItemDataRecord* StackableItemDataRecord = nullptr;        // not stored
  const StackableIShopItemDataRecord* StackableShopItemDataRecord = nullptr;  // not stored

  // All three links are set.
  bool IsLinked() const {
    return ItemData != nullptr && StackableItemDataRecord != nullptr && StackableShopItemDataRecord != nullptr;
  }
};

// "Map order" is key order, the same before and after a restart.
class StackableItemLocalData : public corbelin::LocalData<StackableItemLocalData> {
 public:
  static constexpr std::string_view kTypeName = "StackableItemLocalData";
  std::map<std::string, std::shared_ptr<StackableItemData>> IdToStackableItem;

  // Copies the items themselves, so the two records never share one.
  void CopyValuesFrom(const StackableItemLocalData& other);
};

void to_json(nlohmann::json& json, const StackableItemData& value);
void from_json(const nlohmann::json& json, StackableItemData& value);
void to_json(nlohmann::json& json, const StackableItemLocalData& value);
void from_json(const nlohmann::json& json, StackableItemLocalData& value);

}  // namespace pellucor
