// The shipped economy never strands a player: levels 1 to 20 played in
// order by the game's rules, without ads, feeding the cat from the fridge
// only (the food cards: the bowl of the room costs nothing) and buying the
// food each level lacks with the coins earned so far.
//
// Coins come from the cut-scene ending of every odd level from 3 on (its
// Next button, 50) and from cleaning the poop on a level that starts dirty
// (5). Foods are bought one piece at a time for coins when their row sells
// them for coins, they are unlocked (held at the start, or by the cat's
// age) and the fridge has room; the cheapest coins per hunger point first.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "halvane/blueprints/halvane_shop_blueprint.h"
#include "pellucor/blueprints/ftc_level_data_blueprint.h"
#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "pellucor/blueprints/stackable_ishop_item_data_blueprint.h"
#include "pellucor/blueprints/stackable_item_data_blueprint.h"
#include "pellucor/support/shipped_tables.h"

namespace pellucor {
namespace {

constexpr int kCutSceneCoins = 50;
constexpr int kPoopCoins = 5;
constexpr int kLastLevel = 20;

struct Fridge {
  std::map<std::string, int> amount;
  std::map<std::string, bool> unlocked;
};

TEST(EconomyTuningTest, LevelsOneToTwentyWithoutAdsNeverRunOutOfFoodOrCoins) {
  const auto foods = testing::ReadShipped<StackableItemDataBlueprint>();
  const auto unlocks = testing::ReadShipped<StackableIShopItemDataBlueprint>();
  const auto shop = testing::ReadShipped<halvane::HalvaneShopBlueprint>();
  const auto levels = testing::ReadShipped<FtcLevelDataBlueprint>();
  const auto misc = testing::ReadShipped<GameplayMiscParamBlueprint>();

  Fridge fridge;
  for (const auto& [id, row] : *foods) {
    fridge.amount[id] = row.DefaultInitAmount;
    fridge.unlocked[id] = row.DefaultInitAmount != 0;
  }
  const auto heldPoints = [&] {
    float points = 0;
    for (const auto& [id, row] : *foods) points += static_cast<float>(fridge.amount[id]) * row.ItemValue;
    return points;
  };
  int coins = 0;
  int months = 0;
  for (int level = 1; level <= kLastLevel; ++level) {
    if (level % 2 == 1) {
      if (level >= 3) coins += kCutSceneCoins;
      continue;
    }
    const FtcLevelDataRecord& row = levels->GetDataById(level);
    const float need = row.MaxStarveStat - row.InitStarveStat;
    for (const auto& [id, unlock] : *unlocks) {
      if (unlock.UnlockType == halvane::UnlockType::Progression && months >= unlock.UnlockValue) {
        fridge.unlocked[id] = true;
      }
    }
    while (heldPoints() < need) {
      const StackableItemDataRecord* best = nullptr;
      float bestCost = 0;
      for (const auto& [id, food] : *foods) {
        const halvane::HalvaneShopRecord& price = shop->GetDataById(id);
        if (!fridge.unlocked[id] || price.UnlockType != halvane::UnlockType::SoftCurrency) continue;
        if (fridge.amount[id] >= food.MaxAmount || price.Price > coins) continue;
        const float cost = static_cast<float>(price.Price) / food.ItemValue;
        if (!best || cost < bestCost) {
          best = &food;
          bestCost = cost;
        }
      }
      ASSERT_NE(best, nullptr) << "level " << level << " needs " << need << " hunger points, the fridge holds "
                               << heldPoints() << " and " << coins << " coins buy no food";
      coins -= shop->GetDataById(best->Id).Price;
      ++fridge.amount[best->Id];
    }
    // The cards, smallest first, until the cat is full.
    float eaten = 0;
    std::vector<const StackableItemDataRecord*> order;
    for (const auto& entry : *foods) order.push_back(&entry.second);
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->ItemValue < b->ItemValue; });
    for (const StackableItemDataRecord* food : order) {
      while (fridge.amount[food->Id] > 0 && eaten < need) {
        --fridge.amount[food->Id];
        eaten += food->ItemValue;
      }
    }
    EXPECT_GE(eaten, need) << "level " << level;
    if (row.InitDirtyStat < row.MaxDirtyStat) coins += kPoopCoins;
    months += misc->MonthToAdd;
    EXPECT_GE(coins, 0);
  }
}

}  // namespace
}  // namespace pellucor
