/*
 * Joins the stored amounts to their blueprint rows and template items, and is the place where
 * amounts and unlocks change. The constructor runs InitData, which links stored items and adds
 * absent ones; queries then skip what could not be linked. Changes go through
 * GetOrAddItemDataById, alter the shared item in place and end in SaveChange, with a signal fired
 * for amounts only.
 */
#include "pellucor/models/user_data/stackable_item_data_controller.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "corbelin/blueprint/blueprint_errors.h"
#include "corbelin/utilities/user_data/save_change.h"
#include "pellucor/signals/update_stackable_item_signal.h"

namespace pellucor {

StackableItemDataController::StackableItemDataController(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<StackableItemDataBlueprint> stackableItemDataBlueprint,
    std::shared_ptr<StackableItemLocalData> stackableItemLocalData,
    std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<StackableIShopItemDataBlueprint> stackableShopItemDataBlueprint,
    std::shared_ptr<corbelin::ILogService> logService,
    std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices)
    : signalBus_(std::move(signalBus)),
      stackableItemDataBlueprint_(std::move(stackableItemDataBlueprint)),
      stackableItemLocalData_(std::move(stackableItemLocalData)),
      inventoryDataController_(std::move(inventoryDataController)),
      stackableShopItemDataBlueprint_(std::move(stackableShopItemDataBlueprint)),
      logService_(std::move(logService)),
      userDataServices_(std::move(userDataServices)) {
  // userDataServices_ is left out of this check because it is optional and defaults to null.
  if (!signalBus_ || !stackableItemDataBlueprint_ || !stackableItemLocalData_ || !inventoryDataController_ ||
      !stackableShopItemDataBlueprint_ || !logService_) {
    throw std::invalid_argument("StackableItemDataController needs all of its collaborators");
  }
  InitData();
}

// The row links are raw pointers into the blueprint tables, so those rows must stay in place for
// as long as an item points at them.
bool StackableItemDataController::Link(StackableItemData& item) {
  item.StackableItemDataRecord = stackableItemDataBlueprint_->TryGetValue(item.Id);
  item.StackableShopItemDataRecord = stackableShopItemDataBlueprint_->TryGetValue(item.Id);
  item.ItemData = nullptr;
  std::string missing;
  if (item.StackableItemDataRecord == nullptr) missing = "StackableItemData";
  // With both rows absent the text becomes "StackableItemData, StackableIShopItemData", so one
  // warning names both tables.
  if (item.StackableShopItemDataRecord == nullptr) missing += missing.empty() ? "StackableIShopItemData" : ", StackableIShopItemData";
  // The template item is looked up only when both rows exist. A BlueprintError from that lookup
  // counts as one more missing row; other exceptions pass through to the caller.
  if (missing.empty()) {
    try {
      item.ItemData = inventoryDataController_->GetItemData(item.Id, halvane::Status::Locked);
    } catch (const corbelin::blueprint::BlueprintError& error) {
      missing = error.what();
    }
  }
  if (!missing.empty()) {
    // Links are set all together or not at all, so code that finds one of them null can treat the
    // item as unlinked.
    item.StackableItemDataRecord = nullptr;
    item.StackableShopItemDataRecord = nullptr;
    item.ItemData = nullptr;
    logService_->Warning(fmt::format(
        "Stackable item {} has no row in {}; it is kept with its amount {} but left out until its rows return",
        item.Id, missing, item.Amount));
    return false;
  }
  return true;
}

void StackableItemDataController::InitData() {
  for (auto& [id, item] : stackableItemLocalData_->IdToStackableItem) {
    // A null entry becomes an item with amount 0. It and the id have to be filled in before Link,
    // which dereferences the item and searches by its Id.
    if (!item) item = std::make_shared<StackableItemData>(StackableItemData{id});
    if (item->Id.empty()) item->Id = id;
    Link(*item);
  }
  for (const auto& [id, row] : *stackableItemDataBlueprint_) {
    // Unlinked items count as present too, so their stored amount is not replaced by the default.
    // AddNew inserts into the record, not into the table being walked, so the loop stays valid.
    if (stackableItemLocalData_->IdToStackableItem.contains(id)) continue;
    std::shared_ptr<StackableItemData> item;
    try {
      item = AddNew(id);
    } catch (const corbelin::blueprint::BlueprintError& error) {
      logService_->Warning(fmt::format("Stackable item {} is not added: {}", id, error.what()));
      continue;
    }
    // Reached only for items just added: a DefaultInitAmount of 5 gives Unlocked, 0 gives Locked.
    // Stored items do not have their status set here.
    item->ItemData->CurrentStatus = row.DefaultInitAmount != 0 ? halvane::Status::Unlocked : halvane::Status::Locked;
  }
}

std::shared_ptr<StackableItemData> StackableItemDataController::AddNew(const std::string& id) {
  // Every lookup first, so a missing row adds nothing.
  std::shared_ptr<halvane::HalvaneItemData> itemData = inventoryDataController_->GetItemData(id, halvane::Status::Locked);
  const StackableItemDataRecord& row = stackableItemDataBlueprint_->GetDataById(id);
  const StackableIShopItemDataRecord& shopRow = stackableShopItemDataBlueprint_->GetDataById(id);
  auto item = std::make_shared<StackableItemData>();
  item->Id = id;
  item->Amount = row.DefaultInitAmount;
  item->ItemData = std::move(itemData);
  item->StackableItemDataRecord = &row;
  item->StackableShopItemDataRecord = &shopRow;
  // Assignment by key also replaces a null entry, which GetOrAddItemDataById passes on to here;
  // emplace would leave the null in place.
  stackableItemLocalData_->IdToStackableItem[id] = item;
  return item;
}

std::shared_ptr<StackableItemData> StackableItemDataController::GetOrAddItemDataById(const std::string& id) {
  auto it = stackableItemLocalData_->IdToStackableItem.find(id);
  if (it != stackableItemLocalData_->IdToStackableItem.end() && it->second) return it->second;
  return AddNew(id);
}

std::vector<std::shared_ptr<StackableItemData>> StackableItemDataController::FindAllStackableItemDataBy(
    const std::optional<std::string>& category, halvane::UnlockType unlockType, halvane::UnlockType buyType,
    std::int32_t minStackableAmount, const std::vector<halvane::Status>& status) {
  std::vector<std::shared_ptr<StackableItemData>> result;
  for (const auto& [id, item] : stackableItemLocalData_->IdToStackableItem) {
    // Must come first, as the filters below dereference the links without checking them again.
    if (!item || !item->IsLinked()) continue;
    if (category) {
      const halvane::HalvaneItemRecord* itemRow = item->ItemData->ItemBlueprintRecord;
      if (itemRow == nullptr || itemRow->Category != *category) continue;
    }
    // One common flag is enough: a row with two flags passes when either of them is asked for.
    if (unlockType != halvane::UnlockType::All &&
        !halvane::HasAnyFlag(item->StackableShopItemDataRecord->UnlockType, unlockType)) {
      continue;
    }
    if (buyType != halvane::UnlockType::All) {
      const halvane::HalvaneShopRecord* shopRow = item->ItemData->ShopBlueprintRecord;
      if (shopRow == nullptr || !halvane::HasAnyFlag(shopRow->UnlockType, buyType)) continue;
    }
    // At 0 even an item with a negative amount passes; a minimum of 1 keeps only those in stock.
    if (minStackableAmount != 0 && item->Amount < minStackableAmount) continue;
    if (!status.empty() && std::find(status.begin(), status.end(), item->ItemData->CurrentStatus) == status.end()) {
      continue;
    }
    result.push_back(item);
  }
  return result;
}

std::shared_ptr<StackableItemData> StackableItemDataController::UnlockStackableItem(const std::string& id) {
  std::shared_ptr<StackableItemData> item = GetOrAddItemDataById(id);
  // An unlinked item has no template item to unlock, yet the save below still runs and the item is
  // returned.
  if (item->ItemData) item->ItemData->CurrentStatus = halvane::Status::Unlocked;
  SaveChange(id);
  return item;
}

void StackableItemDataController::ChangeStackableItem(const std::string& id, std::int32_t amount) {
  std::shared_ptr<StackableItemData> item = GetOrAddItemDataById(id);
  if (item->StackableItemDataRecord == nullptr) {
    logService_->Warning(fmt::format("Stackable item {} has no row in StackableItemData; its amount stays {}", id,
                                     item->Amount));
    return;
  }
  // Added in 64 bits because the sum can leave the 32-bit range: 2147483000 + 1000 would overflow.
  const std::int64_t wanted = static_cast<std::int64_t>(item->Amount) + amount;
  // With MaxAmount 10, 8 + 5 gives 13 and is cut to 10. A stored 12 also drops to 10 on a change
  // of +1, while 8 - 10 stays at -2.
  const std::int64_t capped = std::min<std::int64_t>(wanted, item->StackableItemDataRecord->MaxAmount);
  item->Amount = static_cast<std::int32_t>(
      std::max<std::int64_t>(capped, std::numeric_limits<std::int32_t>::min()));
  // Saved before the signal, so handlers run after the save call and see the new amount in the
  // item they receive.
  SaveChange(id);
  signalBus_->Fire(UpdateStackableItemSignal{item});
}

void StackableItemDataController::SaveChange(const std::string& id) const {
  // The services pointer may be null here, since the constructor accepts that; it is passed on as
  // it is.
  corbelin::SaveChangeNow(userDataServices_, logService_, "a change of food " + id);
}

}  // namespace pellucor
