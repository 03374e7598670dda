#pragma once
// The one door to the player's currencies and items: owns the inventory
// record, keeps it in step with the item, shop and currency tables after
// every blueprint load, adds and pays currency (with optional flying coins)
// and answers the queries of the shop, collection, reward and quest screens.
// Every change of a balance or an item (status, choice) is written to the
// device at once through the player-data store, when one is bound, so that
// what the player sees survives a kill; the store also writes the record on
// pause and quit and whenever the level controller saves.
//
// Currency ids are keys of the currency table: a balance is created on first
// use with the table's Max as its cap, and an id the table lacks fails with
// the table's missing-key error. A stored balance whose row was removed by
// a content update is kept and still readable.
//
// Item ids are keys of the item table. "Map order" is key order (see
// HalvaneInventoryData). A stored item whose row was removed by a content
// update is kept, unlinked, with a warning, and left out of every listing;
// it comes back if its row returns.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "corbelin/audio/i_audio_service.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
#include "halvane/blueprints/halvane_currency_blueprint.h"
#include "halvane/blueprints/halvane_item_blueprint.h"
#include "halvane/blueprints/halvane_shop_blueprint.h"
#include "halvane/models/controllers/i_currency_flying_animation.h"
#include "halvane/models/local_datas/halvane_inventory_data.h"
#include "halvane/models/local_datas/i_halvane_local_data.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_subscription.h"
#include "platform/tasks/task.h"

namespace halvane {

class HalvaneInventoryDataController : public IHalvaneControllerData,
                                       public platform::IInitializable,
                                       public std::enable_shared_from_this<HalvaneInventoryDataController> {
 public:
  using Interfaces = platform::Contracts<IHalvaneControllerData, platform::IInitializable>;
  using ItemPtr = std::shared_ptr<HalvaneItemData>;
  // A strict "sorts before" over items.
  using ItemOrder = std::function<bool(const ItemPtr&, const ItemPtr&)>;
  using RectRef = platform::ObjectRef<platform::RectTransform>;

  static constexpr std::string_view DefaultSoftCurrencyID = "Coin";
  static constexpr std::string_view DefaultChestRoomKeyCurrencyID = "ChestRoomKey";
  static constexpr std::string_view DefaultLuckySpinFreeTurnCurrencyID = "LuckySpinFreeTurn";
  static constexpr std::string_view TempCurrencyPrefix = "Temp_";

  // Built by the container: the record (bound for this class only), the three
  // tables, the signal bus and the log; the audio service, the flying
  // animation and the player-data store when bound.
  static std::shared_ptr<HalvaneInventoryDataController> Create(platform::DiContainer& container);
  HalvaneInventoryDataController(std::shared_ptr<HalvaneInventoryData> record,
                                 std::shared_ptr<HalvaneCurrencyBlueprint> currencyBlueprint,
                                 std::shared_ptr<HalvaneShopBlueprint> shopBlueprint,
                                 std::shared_ptr<platform::SignalBus> signalBus,
                                 std::shared_ptr<HalvaneItemBlueprint> itemBlueprint,
                                 std::shared_ptr<corbelin::ILogService> logService,
                                 std::shared_ptr<corbelin::IAudioService> audioService = nullptr,
                                 std::shared_ptr<ICurrencyFlyingAnimation> flyingAnimation = nullptr,
                                 std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices = nullptr);

  // The record this controller owns (the player-data loader fills it).
  std::shared_ptr<HalvaneInventoryData> Record() const { return record_; }

  // Re-links the record after every complete blueprint load.
  void Initialize() override;

  // [SECTION] currencies

  static std::string GetTempCurrencyKey(const std::string& currency) {
    return std::string(TempCurrencyPrefix) + currency;
  }

  int GetCurrencyValue(const std::string& id = std::string(DefaultSoftCurrencyID));
  std::shared_ptr<HalvaneCurrencyData> GetCurrencyData(const std::string& id = std::string(DefaultSoftCurrencyID));
  // Balance >= the currency table's current Max (the balance's own cap when
  // its row is gone).
  bool IsCurrencyFull(const std::string& id);
  // Sets the existing balance to min(value, its MaxValue), writes it and
  // returns it; fires nothing. Throws std::out_of_range when there is no balance of `id`.
  int SetCurrencyWithCap(int value, const std::string& id);
  // Sets the balance (capped, no lower bound) and fires OnUpdateCurrencySignal.
  void UpdateCurrency(int finalValue, const std::string& id = std::string(DefaultSoftCurrencyID));
  // Adds `addingValue` (may be negative). A result below zero fires
  // OnNotEnoughCurrencySignal and gives false, changing nothing. Otherwise
  // the capped balance is stored at once; when `startAnimationRect` is given
  // and a widget of the currency is on screen, the claim sound plays and the
  // icons fly first; then OnUpdateCurrencySignal fires and the task gives
  // true. Without a flight the task has finished when this returns.
  platform::Task<bool> AddCurrency(int addingValue, std::string id = std::string(DefaultSoftCurrencyID),
                                   RectRef startAnimationRect = nullptr, std::string claimSoundKey = {},
                                   int minAnimAmount = 6, int maxAnimAmount = 10, float timeAnimAnim = 1.0F,
                                   float flyPunchPositionAnimFactor = 0.3F);
  // Pays time x amount of every currency of `price`, all or nothing: when any
  // balance is short, OnNotEnoughCurrencySignal fires for each short one (in
  // map order) and nothing is paid. Returns whether it paid.
  bool PayCurrency(const std::map<std::string, int>& price, int time = 1);
  // True when every balance is at least time x amount (an empty price: true).
  bool IsAffordCurrency(const std::map<std::string, int>& price, int time = 1);
  // The real balance takes the temporary one ("Temp_" + currency).
  void ApplyTempCurrency(const std::string& currency);
  // The temporary balance takes the real one.
  void ResetTempCurrency(const std::string& currency);

  // [SECTION] items

  // The player's item (created with `defaultStatusWhenCreateNew` when
  // missing), linked to its two rows, which must both exist.
  ItemPtr GetItemData(const std::string& id, Status defaultStatusWhenCreateNew = Status::Locked);
  // The player's item if any; never creates.
  bool TryGetItemData(const std::string& id, ItemPtr& item) const;
  bool HasItem(const std::string& id) const;
  // Gets or creates (from both rows) the item, then sets its status; an
  // existing item's links are not touched.
  ItemPtr UpdateStatusItemData(const std::string& id, Status status);
  // Stores `item` under its id, replacing another object of that id.
  void AddItemData(const ItemPtr& item);
  // Owned, stored, and when `isSelected` chosen in its row's category.
  void SetOwnedItemData(const ItemPtr& item, bool isSelected = false);
  // The chosen item of a category, or none. A stored choice whose item row
  // is gone stays stored; meanwhile the category's first default item (when
  // it has one) is answered in its place.
  std::optional<std::string> GetCurrentItemSelected(const std::string& category) const;
  // Sets the chosen item of a category; the id is not checked.
  void UpdateCurrentSelectedItem(const std::string& category, const std::string& id);
  // The default items of a category, in map order.
  std::vector<ItemPtr> GetDefaultItemByCategory(const std::string& category) const;
  // Every category of the player's items with its default items (possibly
  // none), in map order.
  std::map<std::string, std::vector<ItemPtr>> GetDefaultItemWithCategory() const;
  // The player's items in map order, then: only `category` when given; only
  // items whose shop row shares a flag with `unlockType` unless it is All
  // (-1; items without a shop row never match); only the given statuses when
  // any; stably sorted by `orderBy` when given.
  std::vector<ItemPtr> GetAllItems(const std::optional<std::string>& category = std::nullopt,
                                   UnlockType unlockType = UnlockType::All, const ItemOrder& orderBy = {},
                                   const std::vector<Status>& statuses = {}) const;
  ItemPtr GetFirstItem(const std::optional<std::string>& category = std::nullopt,
                       UnlockType unlockType = UnlockType::All, const ItemOrder& orderBy = {},
                       const std::vector<Status>& statuses = {}) const;
  // GetAllItems(category, unlockType) stably sorted by `comparer`, or by
  // HalvaneItemData::DefaultComparerInstance.
  std::vector<ItemPtr> GetAllItemWithOrder(const std::optional<std::string>& category = std::nullopt,
                                           UnlockType unlockType = UnlockType::All,
                                           const ItemOrder& comparer = {}) const;
  // The Unlocked items by id.
  std::map<std::string, ItemPtr> GetAllItemAvailable() const;
  // True when some key of `reward` is an item of the item table that the
  // player owns.
  bool IsAlreadyContainedItem(const std::map<std::string, int>& reward) const;

  // [SECTION] rewards

  // A currency id adds `rewardValue` of it (with flying coins from
  // `startPosCurrency`); an item id makes the player's item Owned; anything
  // else fails with InvalidOperationError "Need to implemented!!!".
  platform::Task<> AddGenericReward(std::string rewardKey, int rewardValue, RectRef startPosCurrency = nullptr,
                                    std::string claimSoundKey = {});
  // Every entry at once; completes when all have.
  platform::Task<> AddGenericReward(const std::map<std::string, int>& reward, RectRef startPosCurrency = nullptr);

  // After a blueprint load: links every item to its rows, creates the items
  // of new rows (Owned when default, else Unlocked with a shop row, else
  // Locked), keeps items whose row is gone unlinked (warning), and gives
  // each category without a chosen item its first default item; a chosen
  // item whose row is gone stays chosen (warning). Stored balances whose
  // currency row is gone are kept (warning).
  void OnLoadBlueprintSuccess();

 private:
  struct CurrencyChange {
    int oldValue;
    int finalValue;
  };
  // The capped balance, stored in the record; nothing written or fired.
  int CapCurrency(int value, const std::string& id);
  // Writes the changed records to the device (see the class comment).
  void SaveChange(std::string_view what) const;
  bool IsListed(const ItemPtr& item) const;
  bool InCategory(const ItemPtr& item, const std::string& category) const;
  std::shared_ptr<HalvaneCurrencyData> FindCurrency(const std::string& id) const;
  void FireUpdate(const std::string& id, int oldValue, int finalValue);
  static platform::Task<bool> FlyThenAnnounce(std::shared_ptr<HalvaneInventoryDataController> self, std::string id,
                                              CurrencyChange change, RectRef start, std::string flyingObject,
                                              std::string claimSoundKey, int minAmount, int maxAmount, float seconds,
                                              float punchFactor);
  static platform::Task<> AddItemReward(std::shared_ptr<HalvaneInventoryDataController> self, std::string id);

  std::shared_ptr<HalvaneInventoryData> record_;
  std::shared_ptr<HalvaneCurrencyBlueprint> currencyBlueprint_;
  std::shared_ptr<HalvaneShopBlueprint> shopBlueprint_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<HalvaneItemBlueprint> itemBlueprint_;
  std::shared_ptr<corbelin::ILogService> logService_;
  std::shared_ptr<corbelin::IAudioService> audioService_;
  std::shared_ptr<ICurrencyFlyingAnimation> flyingAnimation_;
  std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices_;
  // Items whose row was missing at the last blueprint load.
  std::set<std::string> unlinkedIds_;
  platform::SignalSubscription blueprintLoaded_;
};

}  // namespace halvane
