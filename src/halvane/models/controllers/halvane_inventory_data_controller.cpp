/*
 * Reads and changes the player's balances and items in one shared record, checking ids against the
 * currency, item and shop tables. AddCurrency and UpdateCurrency cap and store a balance first and
 * fire the update signal afterwards, so a listener that reads the record finds the new value. Item
 * changes go into the record and are then saved. Items hold pointers to table rows, so
 * OnLoadBlueprintSuccess has to run after each table load, before the listings are used; it also
 * notes the items without a row, which the listings then skip.
 */
#include "halvane/models/controllers/halvane_inventory_data_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/user_data/save_change.h"
#include "halvane/signals/currency_signals.h"
#include "platform/di/di_container.h"
#include "platform/tasks/when_all.h"

#include "corbelin/blueprint/loader/blueprint_signals.h"

namespace halvane {
namespace {

// Brings a 64-bit result back into int range without wrapping: 2147483647 + 10 is 2147483657 in 64
// bits and comes back as 2147483647.
int ClampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

std::shared_ptr<HalvaneInventoryDataController> HalvaneInventoryDataController::Create(
    platform::DiContainer& container) {
  // The object must be held by a shared_ptr, because AddCurrency and AddGenericReward call
  // shared_from_this. The audio service and the flying animation may be null here; both are tested
  // before use.
  return std::make_shared<HalvaneInventoryDataController>(
      container.Resolve<HalvaneInventoryData>(), container.Resolve<HalvaneCurrencyBlueprint>(),
      container.Resolve<HalvaneShopBlueprint>(), container.Resolve<platform::SignalBus>(),
      container.Resolve<HalvaneItemBlueprint>(), container.Resolve<corbelin::ILogService>(),
      container.TryResolve<corbelin::IAudioService>(), container.TryResolve<ICurrencyFlyingAnimation>(),
      container.TryResolve<corbelin::IHandleUserDataServices>());
}

HalvaneInventoryDataController::HalvaneInventoryDataController(
    std::shared_ptr<HalvaneInventoryData> record, std::shared_ptr<HalvaneCurrencyBlueprint> currencyBlueprint,
    std::shared_ptr<HalvaneShopBlueprint> shopBlueprint, std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<HalvaneItemBlueprint> itemBlueprint, std::shared_ptr<corbelin::ILogService> logService,
    std::shared_ptr<corbelin::IAudioService> audioService, std::shared_ptr<ICurrencyFlyingAnimation> flyingAnimation,
    std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices)
    : record_(std::move(record)),
      currencyBlueprint_(std::move(currencyBlueprint)),
      shopBlueprint_(std::move(shopBlueprint)),
      signalBus_(std::move(signalBus)),
      itemBlueprint_(std::move(itemBlueprint)),
      logService_(std::move(logService)),
      audioService_(std::move(audioService)),
      flyingAnimation_(std::move(flyingAnimation)),
      userDataServices_(std::move(userDataServices)) {}

// Callers change the record first and call this afterwards, so that the write includes their
// change.
void HalvaneInventoryDataController::SaveChange(std::string_view what) const {
  corbelin::SaveChangeNow(userDataServices_, logService_, what);
}

void HalvaneInventoryDataController::Initialize() {
  // A new load can leave the row pointers inside the items out of date, so each success signal
  // leads to a re-link.
  blueprintLoaded_ = signalBus_->Subscribe<corbelin::blueprint::LoadBlueprintDataSucceedSignal>(
      [this] { OnLoadBlueprintSuccess(); });
}

// [SECTION] currencies

std::shared_ptr<HalvaneCurrencyData> HalvaneInventoryDataController::FindCurrency(const std::string& id) const {
  // Uses find and not operator[], so that asking for an unknown id leaves no empty entry in the
  // record.
  auto it = record_->IDToCurrencyData.find(id);
  return it == record_->IDToCurrencyData.end() ? nullptr : it->second;
}

// The record is asked before the table. A stored balance is therefore returned even when its row
// is gone, and GetDataById, which fails on a missing key, is reached only when a balance has to be
// created.
std::shared_ptr<HalvaneCurrencyData> HalvaneInventoryDataController::GetCurrencyData(const std::string& id) {
  if (auto found = FindCurrency(id)) return found;
  const HalvaneCurrencyRecord& row = currencyBlueprint_->GetDataById(id);
  auto created = std::make_shared<HalvaneCurrencyData>(id, 0, row.Max, 0);
  record_->IDToCurrencyData[id] = created;
  return created;
}

int HalvaneInventoryDataController::GetCurrencyValue(const std::string& id) { return GetCurrencyData(id)->Value; }

// TryGetValue gives null for a removed row where GetDataById would fail, which lets the balance
// fall back on its own cap: 50 with a MaxValue of 50 is full. Like the other readers, this creates
// a missing balance of a known currency.
bool HalvaneInventoryDataController::IsCurrencyFull(const std::string& id) {
  const std::shared_ptr<HalvaneCurrencyData> data = GetCurrencyData(id);
  const HalvaneCurrencyRecord* row = currencyBlueprint_->TryGetValue(id);
  return data->Value >= (row != nullptr ? row->Max : data->MaxValue);
}

// Looks the balance up with FindCurrency, so it never creates one; AddCurrency and UpdateCurrency
// make sure of it by reading the value first. Only the upper end is limited: with a MaxValue of
// 100, 130 becomes 100 while -5 stays -5.
int HalvaneInventoryDataController::CapCurrency(int value, const std::string& id) {
  const std::shared_ptr<HalvaneCurrencyData> data = FindCurrency(id);
  if (!data) throw std::out_of_range("The inventory has no balance of currency " + id);
  data->Value = std::min(value, data->MaxValue);
  return data->Value;
}

// Returns the capped value, not the requested one, so that callers can announce what was really
// stored.
int HalvaneInventoryDataController::SetCurrencyWithCap(int value, const std::string& id) {
  const int result = CapCurrency(value, id);
  SaveChange("a change of currency " + id);
  return result;
}

void HalvaneInventoryDataController::FireUpdate(const std::string& id, int oldValue, int finalValue) {
  // The difference is taken in 64 bits because two ints of opposite sign can lie further apart
  // than an int can hold. It is the change left after capping: 95 plus 10 under a cap of 100 is
  // reported as 5, with a final value of 100.
  signalBus_->Fire(OnUpdateCurrencySignal(id, ClampToInt(static_cast<std::int64_t>(finalValue) - oldValue), finalValue));
}

void HalvaneInventoryDataController::UpdateCurrency(int finalValue, const std::string& id) {
  // Must come before the set: it notes the old value for the signal and creates a missing balance,
  // without which SetCurrencyWithCap throws.
  const int oldValue = GetCurrencyValue(id);
  const int newValue = SetCurrencyWithCap(finalValue, id);
  FireUpdate(id, oldValue, newValue);
}

platform::Task<bool> HalvaneInventoryDataController::AddCurrency(int addingValue, std::string id,
                                                                 RectRef startAnimationRect, std::string claimSoundKey,
                                                                 int minAnimAmount, int maxAnimAmount,
                                                                 float timeAnimAnim,
                                                                 float flyPunchPositionAnimFactor) {
  // Also creates a missing balance, which the capped store below relies on.
  const int oldValue = GetCurrencyValue(id);
  const std::int64_t sum = static_cast<std::int64_t>(oldValue) + addingValue;
  // A balance of 30 with -40 added gives -10 and is refused; with -30 it gives exactly 0 and
  // passes. The sum is held in 64 bits, so a large addition cannot wrap round to a negative number
  // and be refused by mistake.
  if (sum < 0) {
    signalBus_->Fire(OnNotEnoughCurrencySignal(id));
    co_return false;
  }
  // Stored at once, before any flight: the coins are the player's from here.
  const CurrencyChange change{oldValue, SetCurrencyWithCap(ClampToInt(sum), id)};
  // A flight needs a start position, a bound animation and a view to land on. When one is missing,
  // control falls through to the immediate signal below.
  if (startAnimationRect && flyingAnimation_ && flyingAnimation_->HasCurrencyView(id)) {
    const HalvaneCurrencyRecord* row = currencyBlueprint_->TryGetValue(id);
    // A stored balance can outlive its row, and the row names the icon to fly. The amount is
    // already stored, so only the flight is dropped and the signal still fires.
    if (row == nullptr) {
      logService_->Warning("Currency " + id + " is no longer in the currency table; its coins do not fly");
    } else {
      // shared_from_this keeps the controller alive while the flight is pending. The icon name is
      // copied into a string parameter, so the coroutine does not depend on the row after this
      // call.
      bool added = co_await FlyThenAnnounce(shared_from_this(), id, change, startAnimationRect, row->FlyingObject,
                                            claimSoundKey, minAnimAmount, maxAnimAmount, timeAnimAnim,
                                            flyPunchPositionAnimFactor);
      co_return added;
    }
  }
  // Reports the values noted when the balance was stored.
  FireUpdate(id, change.oldValue, change.finalValue);
  co_return true;
}

// Static with a shared self, so that the coroutine itself owns a reference to the controller
// across its suspension. All other arguments are taken by value for the same reason: a reference
// could outlive what it points to.
platform::Task<bool> HalvaneInventoryDataController::FlyThenAnnounce(
    std::shared_ptr<HalvaneInventoryDataController> self, std::string id, CurrencyChange change, RectRef start,
    std::string flyingObject, std::string claimSoundKey, int minAmount, int maxAmount, float seconds,
    float punchFactor) {
  // Played before the flight begins; an empty key or an unbound audio service just means silence.
  if (!claimSoundKey.empty() && self->audioService_) self->audioService_->PlaySound(claimSoundKey, false, 1.0F, 1.0F);
  platform::Task<> flight =
      self->flyingAnimation_->FlyToCurrencyView(start, id, flyingObject, minAmount, maxAmount, seconds, punchFactor);
  co_await flight;
  // Fired only after the flight, so currency displays change when the icons land. The numbers are
  // those of this change, not a fresh read of the record.
  self->FireUpdate(id, change.oldValue, change.finalValue);
  co_return true;
}

bool HalvaneInventoryDataController::IsAffordCurrency(const std::map<std::string, int>& price, int time) {
  for (const auto& [id, amount] : price) {
    // The product is taken in 64 bits: 3 times 1000000000 does not fit an int. An exact match is
    // enough, so a balance of 30 affords 3 times 10.
    if (GetCurrencyValue(id) < static_cast<std::int64_t>(time) * amount) return false;
  }
  return true;
}

// Works in two passes: the first only checks, the second pays. Paying while checking would leave
// the earlier currencies spent when a later one turned out short.
bool HalvaneInventoryDataController::PayCurrency(const std::map<std::string, int>& price, int time) {
  std::vector<std::string> shortIds;
  for (const auto& [id, amount] : price) {
    if (GetCurrencyValue(id) - static_cast<std::int64_t>(time) * amount < 0) shortIds.push_back(id);
  }
  if (!shortIds.empty()) {
    // Fired after the whole price has been checked, so the player hears of each missing currency
    // and not just the first.
    for (const std::string& id : shortIds) signalBus_->Fire(OnNotEnoughCurrencySignal(id));
    return false;
  }
  for (const auto& [id, amount] : price) {
    // Paying is adding a negative amount: 2 times 15 becomes -30. No start position is passed, so
    // there is no flight to wait for and the task can be let go. Each currency is saved and
    // announced on its own.
    AddCurrency(ClampToInt(-static_cast<std::int64_t>(time) * amount), id).Forget();
  }
  return true;
}

// For "Coin" this reads "Temp_Coin" and writes "Coin" through UpdateCurrency, so the cap of the
// real balance applies and the signal carries the real id. The temporary balance keeps its value.
// Its key needs a stored balance or a row of its own in the currency table.
void HalvaneInventoryDataController::ApplyTempCurrency(const std::string& currency) {
  UpdateCurrency(GetCurrencyValue(GetTempCurrencyKey(currency)), currency);
}

// The reverse copy: the signal carries the "Temp_" id, and the cap is that of the temporary
// balance.
void HalvaneInventoryDataController::ResetTempCurrency(const std::string& currency) {
  UpdateCurrency(GetCurrencyValue(currency), GetTempCurrencyKey(currency));
}

// [SECTION] items

HalvaneInventoryDataController::ItemPtr HalvaneInventoryDataController::GetItemData(
    const std::string& id, Status defaultStatusWhenCreateNew) {
  // Both rows are fetched before the record is touched. If either is missing the call fails here,
  // and operator[] below has not yet put an empty entry in the map.
  const HalvaneItemRecord& itemRow = itemBlueprint_->GetDataById(id);
  const HalvaneShopRecord& shopRow = shopBlueprint_->GetDataById(id);
  ItemPtr& item = record_->IDToItemData[id];
  if (!item) item = std::make_shared<HalvaneItemData>(id, &shopRow, &itemRow, defaultStatusWhenCreateNew);
  // Set for existing items too, so an item that was stored without links, or with old ones, leaves
  // here with current rows.
  item->ShopBlueprintRecord = &shopRow;
  item->ItemBlueprintRecord = &itemRow;
  return item;
}

// An entry holding null counts as missing. On false, the caller's pointer is left as it was.
bool HalvaneInventoryDataController::TryGetItemData(const std::string& id, ItemPtr& item) const {
  auto it = record_->IDToItemData.find(id);
  if (it == record_->IDToItemData.end() || !it->second) return false;
  item = it->second;
  return true;
}

// Asks only whether there is an entry, not whether the item is owned: a Locked item gives true.
bool HalvaneInventoryDataController::HasItem(const std::string& id) const {
  return record_->IDToItemData.contains(id);
}

HalvaneInventoryDataController::ItemPtr HalvaneInventoryDataController::UpdateStatusItemData(const std::string& id,
                                                                                             Status status) {
  ItemPtr item;
  // The tables are needed only to create an item, so the status of an existing one can change even
  // after its rows were removed.
  if (!TryGetItemData(id, item)) {
    const HalvaneItemRecord& itemRow = itemBlueprint_->GetDataById(id);
    const HalvaneShopRecord& shopRow = shopBlueprint_->GetDataById(id);
    item = std::make_shared<HalvaneItemData>(id, &shopRow, &itemRow, status);
    record_->IDToItemData[id] = item;
  }
  item->CurrentStatus = status;
  SaveChange("a change of item " + id);
  return item;
}

void HalvaneInventoryDataController::AddItemData(const ItemPtr& item) {
  // A null item is ignored and nothing is saved.
  if (!item) return;
  record_->IDToItemData[item->Id] = item;
  SaveChange("a change of item " + item->Id);
}

void HalvaneInventoryDataController::SetOwnedItemData(const ItemPtr& item, bool isSelected) {
  if (!item) return;
  item->CurrentStatus = Status::Owned;
  record_->IDToItemData[item->Id] = item;
  // Choosing needs the category from the item row, which an unlinked item lacks. Ownership is
  // already in the record at this point, so it is saved before the throw and the player keeps the
  // item.
  if (isSelected && item->ItemBlueprintRecord == nullptr) {
    SaveChange("a change of item " + item->Id);
    throw corbelin::InvalidOperationError("Item " + item->Id + " has no item row to choose it in its category");
  }
  // The map holds one choice per category, so this replaces the earlier one.
  if (isSelected) record_->CategoryToChosenItem[item->ItemBlueprintRecord->Category] = item->Id;
  SaveChange("a change of item " + item->Id);
}

std::optional<std::string> HalvaneInventoryDataController::GetCurrentItemSelected(const std::string& category) const {
  auto it = record_->CategoryToChosenItem.find(category);
  if (it == record_->CategoryToChosenItem.end()) return std::nullopt;
  // The normal case: the chosen id still has a row.
  if (itemBlueprint_->ContainsKey(it->second)) return it->second;
  // The chosen row is gone: the stored choice stays (it comes back with its
  // row) and the category's first default item stands in for it.
  const std::vector<ItemPtr> defaults = GetDefaultItemByCategory(category);
  if (!defaults.empty()) return defaults.front()->Id;
  // With no default to offer, the stored id is returned although the table lacks it, so callers
  // can receive an id without a row.
  return it->second;
}

void HalvaneInventoryDataController::UpdateCurrentSelectedItem(const std::string& category, const std::string& id) {
  record_->CategoryToChosenItem[category] = id;
  SaveChange("the choice of " + id);
}

// Tests for null first, since the id is read from the item. The answer depends on the set built by
// the last re-link.
bool HalvaneInventoryDataController::IsListed(const ItemPtr& item) const {
  return item && !unlinkedIds_.contains(item->Id);
}

// Expects a non-null item, so callers test IsListed first. An item without a row belongs to no
// category.
bool HalvaneInventoryDataController::InCategory(const ItemPtr& item, const std::string& category) const {
  return item->ItemBlueprintRecord != nullptr && item->ItemBlueprintRecord->Category == category;
}

std::vector<HalvaneInventoryDataController::ItemPtr> HalvaneInventoryDataController::GetDefaultItemByCategory(
    const std::string& category) const {
  std::vector<ItemPtr> items;
  for (const auto& [id, item] : record_->IDToItemData) {
    // The order of the tests matters: IsListed rules out null items, and InCategory rules out a
    // null row before IsDefaultItem is read from it.
    if (IsListed(item) && InCategory(item, category) && item->ItemBlueprintRecord->IsDefaultItem) {
      items.push_back(item);
    }
  }
  return items;
}

std::map<std::string, std::vector<HalvaneInventoryDataController::ItemPtr>>
HalvaneInventoryDataController::GetDefaultItemWithCategory() const {
  std::map<std::string, std::vector<ItemPtr>> groups;
  for (const auto& [id, item] : record_->IDToItemData) {
    if (!IsListed(item) || item->ItemBlueprintRecord == nullptr) continue;
    // The group is created before the default test, so a category without default items still
    // appears, with an empty list. Callers must check for that before taking the first element.
    std::vector<ItemPtr>& group = groups[item->ItemBlueprintRecord->Category];
    if (item->ItemBlueprintRecord->IsDefaultItem) group.push_back(item);
  }
  return groups;
}

std::vector<HalvaneInventoryDataController::ItemPtr> HalvaneInventoryDataController::GetAllItems(
    const std::optional<std::string>& category, UnlockType unlockType, const ItemOrder& orderBy,
    const std::vector<Status>& statuses) const {
  std::vector<ItemPtr> items;
  for (const auto& [id, item] : record_->IDToItemData) {
    if (!IsListed(item)) continue;
    if (category && !InCategory(item, *category)) continue;
    // All is tested first, so that items without a shop row stay in an unfiltered list. Otherwise
    // one shared flag is enough: a row with flags 1 and 4 matches a request for 4.
    if (unlockType != UnlockType::All &&
        (item->ShopBlueprintRecord == nullptr || !HasAnyFlag(item->ShopBlueprintRecord->UnlockType, unlockType))) {
      continue;
    }
    // An empty status list means no filter, not an empty result.
    if (!statuses.empty() && std::find(statuses.begin(), statuses.end(), item->CurrentStatus) == statuses.end()) {
      continue;
    }
    items.push_back(item);
  }
  // The sort is stable, so items that compare equal stay in map order and the result is
  // repeatable.
  if (orderBy) std::stable_sort(items.begin(), items.end(), orderBy);
  return items;
}

HalvaneInventoryDataController::ItemPtr HalvaneInventoryDataController::GetFirstItem(
    const std::optional<std::string>& category, UnlockType unlockType, const ItemOrder& orderBy,
    const std::vector<Status>& statuses) const {
  // Builds and sorts the full list, so the first item is first by the given order, or by map order
  // without one; null when nothing matches.
  std::vector<ItemPtr> items = GetAllItems(category, unlockType, orderBy, statuses);
  return items.empty() ? nullptr : items.front();
}

std::vector<HalvaneInventoryDataController::ItemPtr> HalvaneInventoryDataController::GetAllItemWithOrder(
    const std::optional<std::string>& category, UnlockType unlockType, const ItemOrder& comparer) const {
  std::vector<ItemPtr> items = GetAllItems(category, unlockType);
  // An empty std::function throws when called, so it must not reach the sort; the default comparer
  // takes its place.
  if (comparer) {
    std::stable_sort(items.begin(), items.end(), comparer);
  } else {
    std::stable_sort(items.begin(), items.end(), HalvaneItemData::DefaultComparerInstance);
  }
  return items;
}

std::map<std::string, HalvaneInventoryDataController::ItemPtr> HalvaneInventoryDataController::GetAllItemAvailable()
    const {
  std::map<std::string, ItemPtr> available;
  for (const auto& [id, item] : record_->IDToItemData) {
    // Owned items are left out as well as Locked ones: only those still to be obtained are listed.
    if (IsListed(item) && item->CurrentStatus == Status::Unlocked) available.emplace(id, item);
  }
  return available;
}

bool HalvaneInventoryDataController::IsAlreadyContainedItem(const std::map<std::string, int>& reward) const {
  for (const auto& [key, value] : reward) {
    // Rewards can mix currencies and items; keys that are not items are skipped, and the amounts
    // play no part.
    if (!itemBlueprint_->ContainsKey(key)) continue;
    auto it = record_->IDToItemData.find(key);
    // An item that is in the table but not in the record is an error here, not a "no". The re-link
    // creates an entry for each row, so it has to run before this is asked.
    if (it == record_->IDToItemData.end() || !it->second) {
      throw std::out_of_range("The inventory has no item " + key);
    }
    // The first owned item settles the answer, and later keys are not looked at.
    if (it->second->CurrentStatus == Status::Owned) return true;
  }
  return false;
}

// [SECTION] rewards

platform::Task<> HalvaneInventoryDataController::AddItemReward(std::shared_ptr<HalvaneInventoryDataController> self,
                                                               std::string id) {
  auto it = self->record_->IDToItemData.find(id);
  // The item must already be in the record; unlike GetItemData, this does not create it. The check
  // comes before the change, so a failure alters nothing.
  if (it == self->record_->IDToItemData.end() || !it->second) {
    throw std::out_of_range("The inventory has no item " + id);
  }
  it->second->CurrentStatus = Status::Owned;
  self->SaveChange("the reward of item " + id);
  co_return;
}

platform::Task<> HalvaneInventoryDataController::AddGenericReward(std::string rewardKey, int rewardValue,
                                                                  RectRef startPosCurrency,
                                                                  std::string claimSoundKey) {
  // The currency table is asked first, so an id present in both tables is treated as a currency.
  if (currencyBlueprint_->ContainsKey(rewardKey)) {
    platform::Task<bool> adding =
        AddCurrency(rewardValue, rewardKey, startPosCurrency, claimSoundKey, 6, 10, 1.0F, 0.3F);
    co_await adding;
  } else if (itemBlueprint_->ContainsKey(rewardKey)) {
    // The amount is not used for items: owning one is a status, not a count.
    platform::Task<> owning = AddItemReward(shared_from_this(), rewardKey);
    co_await owning;
  } else {
    throw corbelin::InvalidOperationError("Need to implemented!!!");
  }
}

platform::Task<> HalvaneInventoryDataController::AddGenericReward(const std::map<std::string, int>& reward,
                                                                  RectRef startPosCurrency) {
  std::vector<platform::Task<>> tasks;
  tasks.reserve(reward.size());
  // Keys are copied into each task, so the caller's map need not outlive this call. No claim sound
  // key is passed, so the flights make no claim sound.
  for (const auto& [key, value] : reward) tasks.push_back(AddGenericReward(key, value, startPosCurrency));
  return platform::WhenAll(std::move(tasks));
}

// [SECTION] re-link

void HalvaneInventoryDataController::OnLoadBlueprintSuccess() {
  auto& items = record_->IDToItemData;
  // Rebuilt from nothing on each load, so an item whose row has returned is listed again.
  unlinkedIds_.clear();
  for (auto& [id, item] : items) {
    if (!item || itemBlueprint_->ContainsKey(id)) continue;
    // A content update removed the row: keep what the player had, in case the
    // row returns, but take the item out of every listing.
    item->ItemBlueprintRecord = nullptr;
    // Both links are cleared, so no pointer to a removed row is left to be read.
    item->ShopBlueprintRecord = nullptr;
    unlinkedIds_.insert(id);
    logService_->Warning(fmt::format("Item {} of the player is not in the item table any more; kept unlinked", id));
  }
  for (const auto& [id, itemRow] : *itemBlueprint_) {
    const HalvaneShopRecord* shopRow = shopBlueprint_->TryGetValue(id);
    // For a new row operator[] adds an empty entry; the reference lets the code below fill it in
    // place.
    ItemPtr& item = items[id];
    if (item) {
      item->ItemBlueprintRecord = &itemRow;
      // May be null, as an item need not be sold in the shop. Only the links are renewed; the
      // player's status stays as stored.
      item->ShopBlueprintRecord = shopRow;
      continue;
    }
    // Default wins over the shop: a default item is Owned with or without a shop row. Among the
    // rest, a shop row gives Unlocked and none gives Locked.
    const Status status =
        itemRow.IsDefaultItem ? Status::Owned : (shopRow != nullptr ? Status::Unlocked : Status::Locked);
    item = std::make_shared<HalvaneItemData>(id, shopRow, &itemRow, status);
  }
  // Has to follow both loops above, because the grouping reads the new row pointers and skips the
  // unlinked ids.
  for (const auto& [category, defaults] : GetDefaultItemWithCategory()) {
    auto chosen = record_->CategoryToChosenItem.find(category);
    if (chosen == record_->CategoryToChosenItem.end()) {
      // Only a category without a stored choice gets one, so the player's own choice is not
      // overwritten. Without a default item it stays without a choice.
      if (!defaults.empty()) UpdateCurrentSelectedItem(category, defaults.front()->Id);
    } else if (!itemBlueprint_->ContainsKey(chosen->second)) {
      logService_->Warning(fmt::format(
          "The chosen {} item {} is not in the item table any more; the choice is kept{}", category, chosen->second,
          defaults.empty() ? std::string() : " and " + defaults.front()->Id + " is shown in its place"));
    }
  }
  for (const auto& [id, currency] : record_->IDToCurrencyData) {
    // Balances need no re-link, since they are found by id; this loop only warns and changes
    // nothing.
    if (!currencyBlueprint_->ContainsKey(id)) {
      logService_->Warning(fmt::format("Currency {} of the player is not in the currency table any more; kept", id));
    }
  }
}

}  // namespace halvane
