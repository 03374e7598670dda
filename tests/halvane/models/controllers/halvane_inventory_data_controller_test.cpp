/*
 * Runs the inventory controller inside a complete TemplateWorld whose tables are plain text, and
 * checks balances, items, fired signals and stored data. The fixture builds, starts and loads one
 * world per test over a temporary folder, so the rows of a case table share state and later rows
 * see what earlier ones left. A derived fixture adds fake animation and audio services to the
 * container before the start. The tests of content updates and durability open a second world over
 * the same folder, so they see what was stored and not what the first world holds in memory.
 */
#include "halvane/models/controllers/halvane_inventory_data_controller.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "corbelin/blueprint/blueprint_errors.h"
#include "corbelin/utilities/errors.h"
#include "halvane/models/controllers/inventory_tables.h"
#include "platform/di/di_container.h"
#include "platform/engine.h"
#include "platform/storage/temp_dir.h"
#include "platform/tasks/completion_source.h"

namespace halvane {
namespace {

using testing::InventoryTables;
using testing::SignalRecorder;
using testing::TemplateWorld;

// Keeps the order of the input, so comparing the result with a literal list checks the ordering as
// well as the membership. The pointers are read without a check, so the list must hold no null
// item.
std::vector<std::string> Ids(const std::vector<HalvaneInventoryDataController::ItemPtr>& items) {
  std::vector<std::string> ids;
  for (const auto& item : items) ids.push_back(item->Id);
  return ids;
}

// Members are destroyed in reverse order of declaration: the controller and the world go first,
// then the folder they store in, and the engine last. Keep that order when adding members.
class InventoryTest : public ::testing::Test {
 protected:
  // BeforeStart sits between construction and Start so that a derived fixture can still add
  // bindings. LoadTables must follow Start, because stored items are linked to their table rows
  // only then; a test that skips it sees null rows.
  void SetUp() override {
    world_ = std::make_unique<TemplateWorld>(dir_.Path(), InventoryTables());
    BeforeStart();
    world_->Start();
    world_->LoadTables();
    inventory_ = world_->Inventory();
  }
  virtual void BeforeStart() {}

  platform::Engine engine_;
  platform::TempDir dir_{"halvane-inventory"};
  // Some tests reset this to end the first run before they open the folder again. The shared
  // pointer in inventory_ still keeps the old controller object alive after that, so such tests
  // read from the new world's Inventory() instead.
  std::unique_ptr<TemplateWorld> world_;
  std::shared_ptr<HalvaneInventoryDataController> inventory_;
};

// [SECTION] currencies

TEST_F(InventoryTest, AddCurrencyChangesTheBalanceWithinZeroAndTheCap) {
  struct Case {
    const char* name;
    std::string id;
    int start;
    int add;
    bool accepted;
    int balance;
    int amount;  // of the update signal
  };
  // The signal's amount is the change applied, not the one asked for: 990 + 50 stops at 1000 and
  // reports 10. An add is refused when the sum would fall below zero, so 3 - 3 passes and 3 - 5
  // does not. A cap of 0 is a real cap and does not mean unlimited. The sum 1000 + INT_MAX does
  // not fit in an int, and INT_MIN has no positive counterpart, so neither a plain int sum nor a
  // negated amount would do.
  const std::vector<Case> cases = {
      {"PlainAdd", "Coin", 10, 25, true, 35, 25},
      {"BelowZeroRefused", "Coin", 3, -5, false, 3, 0},
      {"DownToZero", "Coin", 3, -3, true, 0, -3},
      {"CappedAtMax", "Coin", 990, 50, true, 1000, 10},
      {"MaxZeroCapsEverything", "Zero", 0, 10, true, 0, 0},
      {"HugeAddDoesNotOverflow", "Coin", 1000, INT_MAX, true, 1000, 0},
      {"HugeSubtractionRefused", "Gem", 5, INT_MIN, false, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The start balance goes straight into the stored entry, ahead of the recorders, so whatever
    // they record comes from AddCurrency alone.
    inventory_->GetCurrencyData(c.id)->Value = c.start;
    SignalRecorder<OnUpdateCurrencySignal> updates(*world_->Bus());
    SignalRecorder<OnNotEnoughCurrencySignal> shortOf(*world_->Bus());
    platform::Task<bool> adding = inventory_->AddCurrency(c.add, c.id);
    // With no flight to wait for, the task is already finished on return and its result can be
    // read without running the engine.
    ASSERT_TRUE(adding.IsDone());
    EXPECT_EQ(adding.Result(), c.accepted);
    EXPECT_EQ(inventory_->GetCurrencyValue(c.id), c.balance);
    // The two signals exclude each other. An accepted add fires one update even when the cap
    // leaves a change of 0, as in MaxZeroCapsEverything.
    if (c.accepted) {
      ASSERT_EQ(updates.fired.size(), 1U);
      EXPECT_EQ(updates.fired[0].Id, c.id);
      EXPECT_EQ(updates.fired[0].Amount, c.amount);
      EXPECT_EQ(updates.fired[0].FinalValue, c.balance);
      EXPECT_TRUE(shortOf.fired.empty());
    } else {
      EXPECT_TRUE(updates.fired.empty());
      ASSERT_EQ(shortOf.fired.size(), 1U);
      EXPECT_EQ(shortOf.fired[0].Id, c.id);
    }
  }
}

TEST_F(InventoryTest, ANewBalanceTakesTheTablesCapAndAnUnknownCurrencyFails) {
  EXPECT_EQ(inventory_->GetCurrencyData("Gem")->MaxValue, 50);
  EXPECT_EQ(inventory_->GetCurrencyValue(), 0);  // "Coin" by default
  try {
    inventory_->GetCurrencyValue("Ruby");
    // FAIL returns from the test, so the check of the record at the end is not reached if nothing
    // was thrown.
    FAIL() << "an unknown currency must fail";
  } catch (const corbelin::blueprint::BlueprintError& e) {
    EXPECT_STREQ(e.what(), "Blueprint HalvaneCurrencyBlueprint doesn't contain Id Ruby");
  }
  // The lookup has to fail before it puts an entry in the record; otherwise the unknown id would
  // stay in the player's data.
  EXPECT_FALSE(inventory_->Record()->IDToCurrencyData.contains("Ruby"));
}

TEST_F(InventoryTest, UpdateCurrencySetsTheCappedValueWithoutLowerBound) {
  SignalRecorder<OnUpdateCurrencySignal> updates(*world_->Bus());
  // The 70 is cut to the Gem cap of 50, and then -4 is stored as given, so the second signal
  // reports -4 - 50 = -54. AddCurrency would refuse to go below zero, while UpdateCurrency does
  // not.
  inventory_->UpdateCurrency(70, "Gem");
  inventory_->UpdateCurrency(-4, "Gem");
  EXPECT_EQ(inventory_->GetCurrencyValue("Gem"), -4);
  ASSERT_EQ(updates.fired.size(), 2U);
  EXPECT_EQ(updates.fired[0].FinalValue, 50);
  EXPECT_EQ(updates.fired[1].Amount, -54);
  EXPECT_TRUE(inventory_->IsCurrencyFull("Coin") == false);
  // A balance equal to the cap already counts as full.
  inventory_->UpdateCurrency(1000, "Coin");
  EXPECT_TRUE(inventory_->IsCurrencyFull("Coin"));
}

TEST_F(InventoryTest, PayCurrencyPaysEveryEntryOrNothing) {
  struct Case {
    const char* name;
    int coins;
    int gems;
    int time;
    bool paid;
    int coinsAfter;
    int gemsAfter;
    std::vector<std::string> shortIds;
  };
  const std::map<std::string, int> price = {{"Coin", 30}, {"Gem", 10}};
  // The price is multiplied by the time before it is compared. TimesTwo needs 60 coins and 20 gems
  // and leaves 40 and 0, so a balance equal to the price is enough. In TimesTwoTooMuch the 15 gems
  // fall short of 20, and the coins stay at 100 although they would cover their 60.
  const std::vector<Case> cases = {
      {"BothAffordable", 100, 20, 1, true, 70, 10, {}},
      {"TimesTwo", 100, 20, 2, true, 40, 0, {}},
      {"OneShortPaysNothing", 100, 5, 1, false, 100, 5, {"Gem"}},
      {"BothShortNamesBoth", 10, 5, 1, false, 10, 5, {"Coin", "Gem"}},
      {"TimesTwoTooMuch", 100, 15, 2, false, 100, 15, {"Gem"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    inventory_->GetCurrencyData("Coin")->Value = c.coins;
    inventory_->GetCurrencyData("Gem")->Value = c.gems;
    // Asked before paying, because a payment changes the balances this answer depends on. It must
    // agree with what PayCurrency returns below.
    EXPECT_EQ(inventory_->IsAffordCurrency(price, c.time), c.paid);
    SignalRecorder<OnUpdateCurrencySignal> updates(*world_->Bus());
    SignalRecorder<OnNotEnoughCurrencySignal> shortOf(*world_->Bus());
    EXPECT_EQ(inventory_->PayCurrency(price, c.time), c.paid);
    EXPECT_EQ(inventory_->GetCurrencyValue("Coin"), c.coinsAfter);
    EXPECT_EQ(inventory_->GetCurrencyValue("Gem"), c.gemsAfter);
    std::vector<std::string> shortIds;
    for (const auto& s : shortOf.fired) shortIds.push_back(s.Id);
    // Shortages are reported for every missing currency and not just the first, in the key order
    // of the price map: Coin before Gem.
    EXPECT_EQ(shortIds, c.shortIds);
    // A payment fires one update per price entry, so two here, and a refused one fires none.
    EXPECT_EQ(updates.fired.size(), c.paid ? 2U : 0U);
  }
  EXPECT_TRUE(inventory_->IsAffordCurrency({}));
}

// ResetTempCurrency copies the real balance of 40 into the entry Temp_Coin. The add raises only
// that copy, to 55, and ApplyTempCurrency then writes it over the real balance; adding it instead
// would give 95.
TEST_F(InventoryTest, TemporaryBalancesAreAppliedAndReset) {
  inventory_->UpdateCurrency(40, "Coin");
  inventory_->ResetTempCurrency("Coin");
  EXPECT_EQ(inventory_->GetCurrencyValue("Temp_Coin"), 40);
  inventory_->AddCurrency(15, HalvaneInventoryDataController::GetTempCurrencyKey("Coin")).Result();
  EXPECT_EQ(inventory_->GetCurrencyValue("Coin"), 40);
  inventory_->ApplyTempCurrency("Coin");
  EXPECT_EQ(inventory_->GetCurrencyValue("Coin"), 55);
}

// [SECTION] flying coins

class FakeFlight : public ICurrencyFlyingAnimation {
 public:
  // One currency has a view, Coin unless a test changes viewOf, so the same fake serves the path
  // with a flight and the path without one.
  bool HasCurrencyView(const std::string& currencyId) override { return currencyId == viewOf; }
  platform::Task<> FlyToCurrencyView(platform::ObjectRef<platform::RectTransform>, const std::string& currencyId,
                                     const std::string& flyingObject, int minAmount, int maxAmount, float,
                                     float) override {
    // Writes a flight down as currency/object/min-max, for example "Coin/fly_coin/6-10". The start
    // transform and the two floats are not recorded, so no test can check them here.
    flights.push_back(currencyId + "/" + flyingObject + "/" + std::to_string(minAmount) + "-" +
                      std::to_string(maxAmount));
    return arrived.GetTask();
  }
  std::string viewOf = "Coin";
  std::vector<std::string> flights;
  // A test completes this by hand, which lets it look at the state while the coins are still under
  // way. All flights share the one source, so completing it ends every flight at once.
  platform::CompletionSource<> arrived;
};

// Only the overload with a name, a bool and two floats records anything. A sound played through
// the overload that takes an audio source would not show up in played.
class FakeAudio : public corbelin::IAudioService {
 public:
  void PlaySound(const std::string&, platform::ObjectRef<platform::AudioSource>) override {}
  void PlaySound(const std::string& name, bool, float, float) override { played.push_back(name); }
  void StopAllSound() override {}
  void StopAll() override {}
  void PlayPlayList(const std::string&, bool, float, float, bool) override {}
  void StopPlayList() override {}
  void StopAllPlayList() override {}
  void PauseEverything() override {}
  void ResumeEverything() override {}
  std::vector<std::string> played;
};

class FlyingCoinsTest : public InventoryTest {
 protected:
  // The fakes are created by their member initializers, so they already exist when the base SetUp
  // calls this hook.
  void BeforeStart() override {
    world_->container->Bind<ICurrencyFlyingAnimation>().FromInstance(flight_).AsSingle();
    world_->container->Bind<corbelin::IAudioService>().FromInstance(audio_).AsSingle();
  }
  std::shared_ptr<FakeFlight> flight_ = std::make_shared<FakeFlight>();
  std::shared_ptr<FakeAudio> audio_ = std::make_shared<FakeAudio>();
  // Its address is handed to AddCurrency as the start of the flight. As a fixture member it
  // outlives the task that waits for the coins.
  platform::RectTransform start_;
};

TEST_F(FlyingCoinsTest, WithAWidgetOnScreenTheSignalComesWhenTheCoinsHaveArrived) {
  SignalRecorder<OnUpdateCurrencySignal> updates(*world_->Bus());
  // The call runs up to the wait for the flight: the balance is stored, the flight requested and
  // the sound played, while the signal and the result are held back until the coins arrive.
  platform::Task<bool> adding = inventory_->AddCurrency(30, "Coin", &start_, "coin_claim");
  EXPECT_FALSE(adding.IsDone());
  EXPECT_EQ(inventory_->GetCurrencyValue("Coin"), 30);  // stored before the flight
  EXPECT_TRUE(updates.fired.empty());
  EXPECT_EQ(flight_->flights, (std::vector<std::string>{"Coin/fly_coin/6-10"}));
  EXPECT_EQ(audio_->played, (std::vector<std::string>{"coin_claim"}));

  // A second addition during the flight starts from the new balance.
  inventory_->AddCurrency(5, "Coin").Result();
  ASSERT_EQ(updates.fired.size(), 1U);
  EXPECT_EQ(updates.fired[0].FinalValue, 35);

  // Completing the source resumes the waiting add before this call returns, so the checks below
  // need no engine step in between.
  flight_->arrived.TrySetResult();
  ASSERT_TRUE(adding.IsDone());
  EXPECT_TRUE(adding.Result());
  ASSERT_EQ(updates.fired.size(), 2U);
  EXPECT_EQ(updates.fired[1].Amount, 30);
  // The late signal carries the figures fixed when the add was made, 0 + 30 = 30, although the
  // second add has already reported 30 + 5 = 35.
  EXPECT_EQ(updates.fired[1].FinalValue, 30);
}

// A start transform and a sound name are both passed, so it is the missing Gem view alone that
// suppresses the flight and the sound. The add then finishes at once with its ordinary signal.
TEST_F(FlyingCoinsTest, WithoutAWidgetOfTheCurrencyNothingFliesOrSounds) {
  SignalRecorder<OnUpdateCurrencySignal> updates(*world_->Bus());
  platform::Task<bool> adding = inventory_->AddCurrency(4, "Gem", &start_, "gem_claim");
  ASSERT_TRUE(adding.IsDone());
  EXPECT_TRUE(adding.Result());
  EXPECT_EQ(updates.fired.size(), 1U);
  EXPECT_TRUE(flight_->flights.empty());
  EXPECT_TRUE(audio_->played.empty());
}

// [SECTION] items

TEST_F(InventoryTest, TheBlueprintLoadCreatesTheItemsOfNewRows) {
  struct Case {
    std::string id;
    Status status;
    int remainingAds;
  };
  // Default items start Owned, items with a shop row start Unlocked, and bow_free, which has no
  // shop row, starts Locked. The two items with ads left to watch are the ones the Ads filter
  // finds in the listing test.
  const std::vector<Case> cases = {
      {"hat_red", Status::Owned, 0},     {"hat_blue", Status::Unlocked, 0},  {"hat_gold", Status::Unlocked, 4},
      {"scarf_green", Status::Owned, 0}, {"scarf_ads", Status::Unlocked, 3}, {"bow_free", Status::Locked, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    HalvaneInventoryDataController::ItemPtr item;
    ASSERT_TRUE(inventory_->TryGetItemData(c.id, item));
    EXPECT_EQ(item->CurrentStatus, c.status);
    EXPECT_EQ(item->RemainingAdsProgress, c.remainingAds);
    ASSERT_NE(item->ItemBlueprintRecord, nullptr);
    EXPECT_EQ(item->ItemBlueprintRecord->Id, c.id);
  }
  EXPECT_EQ(inventory_->GetCurrentItemSelected("Hat"), "hat_red");
  EXPECT_EQ(inventory_->GetCurrentItemSelected("Scarf"), "scarf_green");
  EXPECT_EQ(inventory_->GetCurrentItemSelected("Bow"), std::nullopt);  // no default item
}

TEST_F(InventoryTest, ListingsFilterByCategoryUnlockTypeAndStatusInKeyOrder) {
  // Takes hat_blue out of Unlocked, so the status filter has a single InProgress item to find and
  // the list of available items further down leaves it out.
  inventory_->UpdateStatusItemData("hat_blue", Status::InProgress);
  struct Case {
    const char* name;
    std::optional<std::string> category;
    UnlockType unlockType;
    std::vector<Status> statuses;
    std::vector<std::string> expected;
  };
  // A missing category, UnlockType::All and an empty status list each switch their filter off. The
  // filters that are set must all match, while several statuses are alternatives. An unlock type
  // other than All is compared with the shop row, so bow_free, which has none, does not match even
  // Default.
  const std::vector<Case> cases = {
      {"Everything", std::nullopt, UnlockType::All, {},
       {"bow_free", "hat_blue", "hat_gold", "hat_red", "scarf_ads", "scarf_green"}},
      {"OneCategory", "Hat", UnlockType::All, {}, {"hat_blue", "hat_gold", "hat_red"}},
      {"AdsFlagAnywhere", std::nullopt, UnlockType::Ads, {}, {"hat_gold", "scarf_ads"}},
      {"NoShopRowNeverMatchesAFlag", "Bow", UnlockType::Default, {}, {}},
      {"Statuses", std::nullopt, UnlockType::All, {Status::Owned, Status::Locked},
       {"bow_free", "hat_red", "scarf_green"}},
      {"AllFilters", "Hat", UnlockType::SoftCurrency, {Status::InProgress}, {"hat_blue"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Ids(inventory_->GetAllItems(c.category, c.unlockType, {}, c.statuses)), c.expected);
  }
  // Here the default order is the key order reversed: hat_red is Owned, hat_gold Unlocked and
  // hat_blue InProgress.
  EXPECT_EQ(Ids(inventory_->GetAllItemWithOrder("Hat")), (std::vector<std::string>{"hat_red", "hat_gold", "hat_blue"}));
  const auto byAdsDescending = [](const auto& a, const auto& b) {
    return a->RemainingAdsProgress > b->RemainingAdsProgress;
  };
  // The comparer decides which item is first: hat_gold has 4 ads left and scarf_ads 3.
  EXPECT_EQ(inventory_->GetFirstItem(std::nullopt, UnlockType::All, byAdsDescending)->Id, "hat_gold");
  // No match gives a null pointer and not an exception, so callers have to check the result.
  EXPECT_EQ(inventory_->GetFirstItem("Nothing"), nullptr);
  std::vector<std::string> available;
  for (const auto& [id, item] : inventory_->GetAllItemAvailable()) available.push_back(id);
  EXPECT_EQ(available, (std::vector<std::string>{"hat_gold", "scarf_ads"}));
  EXPECT_EQ(Ids(inventory_->GetDefaultItemByCategory("Hat")), (std::vector<std::string>{"hat_red"}));
  const auto groups = inventory_->GetDefaultItemWithCategory();
  EXPECT_EQ(groups.size(), 3U);
  // A category without a default item still gets its group, only an empty one; at() would throw if
  // the group were missing.
  EXPECT_TRUE(groups.at("Bow").empty());
}

TEST(HalvaneItemDataTest, TheDefaultOrderIsStatusThenAdsThenId) {
  // The rows are null because the comparer needs only the status, the ads left and the id.
  auto make = [](std::string id, Status status, int ads) {
    auto item = std::make_shared<HalvaneItemData>(std::move(id), nullptr, nullptr, status);
    item->RemainingAdsProgress = ads;
    return item;
  };
  // Status is compared first, so z leads in spite of its 9 ads. Among the three Unlocked items, B
  // and c with 1 ad come before a with 2, and the id separates B from c.
  std::vector<std::shared_ptr<HalvaneItemData>> items = {
      make("b", Status::Locked, 0), make("a", Status::Unlocked, 2), make("c", Status::Unlocked, 1),
      make("B", Status::Unlocked, 1), make("z", Status::Owned, 9), make("m", Status::InProgress, 0)};
  std::stable_sort(items.begin(), items.end(), HalvaneItemData::DefaultComparerInstance);
  std::vector<std::string> ids;
  for (const auto& item : items) ids.push_back(item->Id);
  EXPECT_EQ(ids, (std::vector<std::string>{"z", "B", "c", "a", "m", "b"}));
  const auto& comparer = HalvaneItemData::DefaultComparerInstance;
  EXPECT_EQ(comparer.Compare(items[0].get(), items[0].get()), 0);
  // Compare accepts null pointers and places null before any item.
  EXPECT_LT(comparer.Compare(nullptr, items[0].get()), 0);
  EXPECT_GT(comparer.Compare(items[0].get(), nullptr), 0);
}

TEST_F(InventoryTest, ItemLookupsNeedBothRowsAndOwningChoosesInTheCategory) {
  // TryGetItemData does find bow_free, but GetItemData insists on a row in both tables and throws
  // without them.
  EXPECT_THROW(inventory_->GetItemData("bow_free"), corbelin::blueprint::BlueprintError);  // no shop row
  EXPECT_THROW(inventory_->GetItemData("cape"), corbelin::blueprint::BlueprintError);
  auto blue = inventory_->GetItemData("hat_blue");
  // The true also makes the item the chosen one of its category, so Hat moves from the default
  // hat_red to hat_blue.
  inventory_->SetOwnedItemData(blue, true);
  EXPECT_EQ(blue->CurrentStatus, Status::Owned);
  EXPECT_EQ(inventory_->GetCurrentItemSelected("Hat"), "hat_blue");
  auto replacement = std::make_shared<HalvaneItemData>("hat_blue", nullptr, nullptr, Status::Locked);
  // Adding under an existing id replaces the entry: the lookup returns this very pointer. The
  // former object lives on only through blue.
  inventory_->AddItemData(replacement);
  HalvaneInventoryDataController::ItemPtr stored;
  ASSERT_TRUE(inventory_->TryGetItemData("hat_blue", stored));
  EXPECT_EQ(stored, replacement);
  // hat_red is Owned from the start and makes the answer true. hat_gold has its rows but is only
  // Unlocked, so it does not count, and the Coin entry sways neither answer.
  EXPECT_TRUE(inventory_->IsAlreadyContainedItem({{"Coin", 5}, {"hat_red", 1}}));
  EXPECT_FALSE(inventory_->IsAlreadyContainedItem({{"Coin", 5}, {"hat_gold", 1}}));
}

TEST_F(InventoryTest, GenericRewardsAddCurrencyOrOwnTheItem) {
  inventory_->AddGenericReward({{"Coin", 20}, {"hat_gold", 1}}).Result();
  EXPECT_EQ(inventory_->GetCurrencyValue("Coin"), 20);
  EXPECT_EQ(inventory_->GetItemData("hat_gold")->CurrentStatus, Status::Owned);
  // An id that is neither currency nor item is reported through the task. The call itself returns
  // normally, and the exception comes out at Result.
  platform::Task<> unknown = inventory_->AddGenericReward("Trophy", 1);
  ASSERT_TRUE(unknown.IsFaulted());
  EXPECT_THROW(unknown.Result(), corbelin::InvalidOperationError);
}

// [SECTION] content updates

TEST_F(InventoryTest, AStoredItemWhoseRowIsGoneIsKeptUnlinkedAndComesBackWithItsRow) {
  inventory_->SetOwnedItemData(inventory_->GetItemData("hat_blue"), true);
  inventory_->UpdateCurrency(12, "Gem");
  world_->SaveAll();
  world_.reset();

  // The next build lost the blue hat and the gem.
  const std::string itemsWithoutBlue = "Id,Name,Description,ImageAddress,Category,IsDefaultItem\n"
                                       "hat_red,Red hat,,hat_red,Hat,TRUE\n"
                                       "hat_gold,Gold hat,,hat_gold,Hat,FALSE\n";
  const std::string currenciesWithoutGem = "Id,Name,IconAddressable,Max,FlyingObject\nCoin,Coin,c,1000,f\n";
  {
    TemplateWorld world(dir_.Path(), {{"HalvaneItem", itemsWithoutBlue},
                                      {"HalvaneShop", testing::kShop},
                                      {"HalvaneCurrency", currenciesWithoutGem}});
    world.Start();
    world.LoadTables();
    auto inventory = world.Inventory();
    HalvaneInventoryDataController::ItemPtr blue;
    ASSERT_TRUE(inventory->TryGetItemData("hat_blue", blue));
    EXPECT_EQ(blue->CurrentStatus, Status::Owned);
    EXPECT_EQ(blue->ItemBlueprintRecord, nullptr);
    // Listings leave out items without an item row. This table drops the scarves and the bow as
    // well, so only two hats remain, while a lookup by id still finds hat_blue.
    EXPECT_EQ(Ids(inventory->GetAllItems()), (std::vector<std::string>{"hat_gold", "hat_red"}));
    // The default is shown, the stored choice is kept, and the log says so.
    EXPECT_EQ(inventory->GetCurrentItemSelected("Hat"), "hat_red");
    EXPECT_TRUE(world.log->Has("warning", "The chosen Hat item hat_blue is not in the item table any more; the "
                                          "choice is kept and hat_red is shown in its place"));
    // Without its row Gem has no cap to compare with. The stored balance is still returned and
    // full is answered with false, with a warning in the log, whereas an unknown id without a
    // stored balance throws.
    EXPECT_EQ(inventory->GetCurrencyValue("Gem"), 12);
    EXPECT_FALSE(inventory->IsCurrencyFull("Gem"));
    EXPECT_TRUE(world.log->Has("warning", "Gem"));
    // Saving in this reduced state is what the third start depends on: a save that dropped
    // unlinked items, or wrote hat_red as the choice, would lose the player's data here.
    world.SaveAll();
  }
  TemplateWorld world(dir_.Path(), testing::InventoryTables());
  world.Start();
  world.LoadTables();
  auto blue = world.Inventory()->GetItemData("hat_blue");
  EXPECT_EQ(blue->CurrentStatus, Status::Owned);
  ASSERT_NE(blue->ItemBlueprintRecord, nullptr);
  EXPECT_EQ(world.Inventory()->GetCurrentItemSelected("Hat"), "hat_blue") << "the choice returns with its row";
  EXPECT_EQ(Ids(world.Inventory()->GetAllItems("Hat")), (std::vector<std::string>{"hat_blue", "hat_gold", "hat_red"}));
}

TEST_F(InventoryTest, LinksAreAbsentAfterLoadingAndPresentAfterTheBlueprintLoad) {
  world_->SaveAll();
  world_.reset();
  TemplateWorld world(dir_.Path(), InventoryTables());
  world.Start();
  HalvaneInventoryDataController::ItemPtr red;
  // The item is fetched before the tables are loaded and not looked up again, so the load has to
  // set the links on this same object and not on a replacement.
  ASSERT_TRUE(world.Inventory()->TryGetItemData("hat_red", red));
  EXPECT_EQ(red->ItemBlueprintRecord, nullptr);
  world.LoadTables();
  EXPECT_NE(red->ItemBlueprintRecord, nullptr);
  EXPECT_NE(red->ShopBlueprintRecord, nullptr);
}

// [SECTION] Durability

// Regression: balances and items changed in memory only until the next
// save of everything, so a kill right after a reward or a purchase lost it.
// Each change is on the device as soon as it is made: a new start over the
// same folder, with nothing saved in between, finds it.
TEST_F(InventoryTest, EveryChangeOfABalanceOrAnItemIsOnTheDeviceAtOnce) {
  using Inventory = HalvaneInventoryDataController;
  struct Case {
    const char* name;
    std::function<void(Inventory&)> change;
    std::function<bool(Inventory&)> found;
  };
  // The cases build on each other and must keep their order: AddCurrency leaves 40 coins, from
  // which PayCurrency takes 15 to reach 25, and hat_red is chosen after hat_blue has taken its
  // place.
  const std::vector<Case> cases = {
      {"AddCurrency", [](Inventory& i) { i.AddCurrency(40).Forget(); },
       [](Inventory& i) { return i.GetCurrencyValue() == 40; }},
      {"PayCurrency", [](Inventory& i) { i.PayCurrency({{"Coin", 15}}); },
       [](Inventory& i) { return i.GetCurrencyValue() == 25; }},
      {"UpdateCurrency", [](Inventory& i) { i.UpdateCurrency(7, "Gem"); },
       [](Inventory& i) { return i.GetCurrencyValue("Gem") == 7; }},
      {"SetOwnedItemData", [](Inventory& i) { i.SetOwnedItemData(i.GetItemData("hat_blue"), true); },
       [](Inventory& i) {
         return i.GetItemData("hat_blue")->CurrentStatus == Status::Owned && i.GetCurrentItemSelected("Hat") == "hat_blue";
       }},
      {"UpdateStatusItemData", [](Inventory& i) { i.UpdateStatusItemData("hat_gold", Status::Unlocked); },
       [](Inventory& i) { return i.GetItemData("hat_gold")->CurrentStatus == Status::Unlocked; }},
      {"UpdateCurrentSelectedItem", [](Inventory& i) { i.UpdateCurrentSelectedItem("Hat", "hat_red"); },
       [](Inventory& i) { return i.GetCurrentItemSelected("Hat") == "hat_red"; }},
      {"AddGenericReward", [](Inventory& i) { i.AddGenericReward("scarf_ads", 1).Forget(); },
       [](Inventory& i) { return i.GetItemData("scarf_ads")->CurrentStatus == Status::Owned; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(*inventory_);
    // This world opens the folder while the first is still running and has had no SaveAll, as
    // after a kill. It can find only what the change wrote by itself.
    TemplateWorld restart(dir_.Path(), InventoryTables());
    restart.Start();
    restart.LoadTables();
    EXPECT_TRUE(c.found(*restart.Inventory()));
  }
}

}  // namespace
}  // namespace halvane
