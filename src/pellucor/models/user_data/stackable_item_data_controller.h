#pragma once
// The player's stackable items (foods): builds them once, answers the
// filtered queries of the feed-the-cat screens and changes amounts for the
// food shop, each amount capped at its item's MaxAmount. Each change of an
// amount or an unlock is written to the device at once through the
// player-data store (when one is given), so that a food the player has
// bought or won survives a kill; the store also writes the record with all
// player data.
//
// Every stackable item is also a template item, which gives it its
// category, its shop row and its status. A stored item whose rows were
// removed by a content update is kept (amount and all) but unlinked, with a
// warning; it is left out of every listing and comes back linked at the
// next start if its rows return.
//
// Container: bound to itself, cached, on demand, in the project container;
// first resolved by the main scene's installer (which builds the items) and
// kept for the whole app. UpdateStackableItemSignal must be declared.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "pellucor/blueprints/stackable_ishop_item_data_blueprint.h"
#include "pellucor/blueprints/stackable_item_data_blueprint.h"
#include "pellucor/models/user_data/stackable_item_local_data.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace pellucor {

class StackableItemDataController {
 public:
  using Inject = platform::Inject<platform::SignalBus, StackableItemDataBlueprint, StackableItemLocalData,
                                  halvane::HalvaneInventoryDataController, StackableIShopItemDataBlueprint,
                                  corbelin::ILogService, corbelin::IHandleUserDataServices>;
  // Runs InitData.
  StackableItemDataController(std::shared_ptr<platform::SignalBus> signalBus,
                              std::shared_ptr<StackableItemDataBlueprint> stackableItemDataBlueprint,
                              std::shared_ptr<StackableItemLocalData> stackableItemLocalData,
                              std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                              std::shared_ptr<StackableIShopItemDataBlueprint> stackableShopItemDataBlueprint,
                              std::shared_ptr<corbelin::ILogService> logService,
                              std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices = nullptr);

  // Links every stored item to its rows, then adds the items of the rows the
  // player has no item for yet with their DefaultInitAmount (template item
  // Unlocked when that is not 0, else Locked). Stored amounts are kept.
  void InitData();

  // The stored item of `id`, or a new one with the row's DefaultInitAmount.
  // A stored item is returned as it is, linked or not; for a new id a
  // missing row throws the table's missing-id error and adds nothing.
  std::shared_ptr<StackableItemData> GetOrAddItemDataById(const std::string& id);

  // The linked stored items in map order, filtered in this order by each
  // argument that is set: the item row's Category equals `category`; the
  // stackable shop row's UnlockType shares a flag with `unlockType` (All:
  // no filter); the template shop row's UnlockType shares a flag with
  // `buyType` (All: no filter); Amount >= `minStackableAmount` (0: no
  // filter); the template status is one of `status` (empty: no filter).
  // The items are the stored objects.
  std::vector<std::shared_ptr<StackableItemData>> FindAllStackableItemDataBy(
      const std::optional<std::string>& category = std::nullopt,
      halvane::UnlockType unlockType = halvane::UnlockType::All,
      halvane::UnlockType buyType = halvane::UnlockType::All, std::int32_t minStackableAmount = 0,
      const std::vector<halvane::Status>& status = {});

  // Gets or adds the item and makes its template item Unlocked.
  std::shared_ptr<StackableItemData> UnlockStackableItem(const std::string& id);

  // Gets or adds the item, sets Amount to min(Amount + amount, MaxAmount)
  // (no lower bound; kept within the 32-bit range) and fires
  // UpdateStackableItemSignal. A stored item without its rows has no cap to
  // apply: it keeps its amount, a warning is logged and nothing is fired.
  void ChangeStackableItem(const std::string& id, std::int32_t amount);

  std::shared_ptr<StackableItemLocalData> Record() const { return stackableItemLocalData_; }

 private:
  // Sets the three links of `item`; false (links left null) when a row is missing.
  bool Link(StackableItemData& item);
  std::shared_ptr<StackableItemData> AddNew(const std::string& id);
  void SaveChange(const std::string& id) const;

  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<StackableItemDataBlueprint> stackableItemDataBlueprint_;
  std::shared_ptr<StackableItemLocalData> stackableItemLocalData_;
  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<StackableIShopItemDataBlueprint> stackableShopItemDataBlueprint_;
  std::shared_ptr<corbelin::ILogService> logService_;
  std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices_;
};

}  // namespace pellucor
