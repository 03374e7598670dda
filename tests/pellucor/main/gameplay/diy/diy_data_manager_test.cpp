// The DIY mode's run data and its capped interstitial, on their own: orders,
// the step advance, the score, and the capping of the end-of-dish ad on a
// manual clock.

#include "pellucor/main/gameplay/diy/diy_data_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "corbelin_services/remote_config/firebase_remote_config_dummy_manager.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "pellucor/main/gameplay/diy/diy_interstitial_manager.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/type_name.h"
#include "platform/loop/frame_loop.h"

namespace pellucor {
namespace {

// Drives the run data and the ad capping with inputs made by hand: CSV text for the tables, a
// scripted ad wrapper and a clock that moves when a test advances it. The first fixture fills the
// tables and writes the signals it hears into one list, so their order across signal types can be
// checked. The second records both what the manager answers and what it reports to its callback,
// because the two mean different things. No scene is loaded for either.
constexpr const char* kIngredients =
    "Id,PercentPerFrame,Category,ImageAddressable,ModelAddressable,UnlockType\n"
    "rice,0.1,Food,i_rice,m_rice,None\n"
    "fish,0.1,Food,i_fish,m_fish,Ads\n"
    "gravy,0.1,Sauce,i_gravy,m_gravy,None\n"
    "melon,0.1,Fruit,i_melon,m_melon,None\n"
    "kiwi,0.1,Fruit,i_kiwi,m_kiwi,None\n";

struct DIYDataManagerTest : ::testing::Test {
  // The default argument lets the test framework build the fixture without arguments. The last
  // step has an empty category, since mixing picks no ingredient.
  explicit DIYDataManagerTest(const char* steps = "Id,StepType,Category\n1,SelectIngredient,Food\n"
                                                  "2,SelectIngredient,Sauce\n3,MixIngredient,\n") {
    stepTable->DeserializeFromCsv(steps);
    // Two Food rows, one Sauce row and two Fruit rows, so a draw meets categories with one row and
    // with several.
    ingredientTable->DeserializeFromCsv(kIngredients);
    bus->DeclareSignal<ChangeDIYStateSignal>();
    bus->DeclareSignal<ChangeToNextDIYStepSignal>();
    subscriptions.push_back(bus->Subscribe<ChangeToNextDIYStepSignal>([this](const ChangeToNextDIYStepSignal& s) {
      fired.push_back("step " + std::to_string(s.StepDataRecord.Id));
    }));
    subscriptions.push_back(bus->Subscribe<ChangeDIYStateSignal>([this](const ChangeDIYStateSignal& s) {
      const std::string full = platform::FullTypeName(s.NextState);
      // Keeps what follows the last colon: "pellucor::MixIngredientState" becomes
      // "MixIngredientState". A name without a colon stays whole, because npos + 1 wraps to 0.
      fired.push_back(full.substr(full.rfind(':') + 1));
    }));
  }

  std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
  std::shared_ptr<DIYStepDataBlueprint> stepTable = std::make_shared<DIYStepDataBlueprint>();
  std::shared_ptr<DIYIngredientItemBlueprint> ingredientTable = std::make_shared<DIYIngredientItemBlueprint>();
  // Built from the members above, so it must stay below them. The tables are still empty at this
  // point; the constructor body fills them afterwards through the shared pointers.
  DIYDataManager data{bus, stepTable, ingredientTable, std::make_shared<RunTimeData>(nullptr)};
  std::vector<std::string> fired;
  // Declared last and so destroyed first, while the list that the callbacks write to still exists.
  std::vector<platform::SignalSubscription> subscriptions;
};

TEST_F(DIYDataManagerTest, AnOrderIsAlwaysTwoRowsOfTwoCategoriesInFoodSauceFruitOrder) {
  const std::vector<std::string> order{"Food", "Sauce", "Fruit"};
  std::set<std::string> seen;
  // Thirty orders fill sixty places from five rows, which gives each row ample chance to turn up
  // for the check after the loop.
  for (int draw = 0; draw < 30; ++draw) {
    data.ClearRecipe();
    data.RandomRecipe();
    const auto& recipe = data.CurrentRecipe();
    ASSERT_EQ(recipe.size(), 2u);
    const auto rank = [&](const DIYIngredientItemRecord* row) {
      return std::find(order.begin(), order.end(), row->Category) - order.begin();
    };
    // The strict comparison proves two things at once: equal ranks would mean one category drawn
    // twice, and a larger first rank would mean the wrong order. Food with Fruit gives 0 < 2.
    EXPECT_LT(rank(recipe[0]), rank(recipe[1]));
    for (const DIYIngredientItemRecord* row : recipe) {
      // The table's own rows.
      EXPECT_EQ(row, ingredientTable->TryGetValue(row->Id));
      seen.insert(row->Id);
    }
  }
  // Every row can be drawn.
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(DIYDataManagerTest, APickScoresOnlyWhenItIsTheOrderedRowItself) {
  data.RandomRecipe();
  const DIYIngredientItemRecord& ordered = *data.CurrentRecipe()[0];
  DIYIngredientItemRecord copy = ordered;
  // The copy has the same Id and fields but another address, and scores nothing. Callers must
  // therefore pass on the table's own row and not a copy of it.
  data.CheckIngredientToAddScore(copy);
  EXPECT_EQ(data.IngredientScore(), 0);
  data.CheckIngredientToAddScore(ordered);
  data.CheckIngredientToAddScore(*data.CurrentRecipe()[1]);
  EXPECT_EQ(data.IngredientScore(), 2);

  data.ChangeToNextDIYStep();
  // Resetting the step also zeroes the score but keeps the order. ClearDIYCache, tested below,
  // drops the order as well.
  data.ResetStep();
  EXPECT_EQ(data.CurrentStep(), 0);
  EXPECT_EQ(data.IngredientScore(), 0);
  EXPECT_EQ(data.CurrentRecipe().size(), 2u);
  data.ChangeToNextDIYStep();
  // Gives the score a value other than 0, so that the clearing can be seen to work.
  data.SetIngredientScore(1);
  data.ClearDIYCache();
  EXPECT_EQ(data.CurrentStep(), 0);
  EXPECT_EQ(data.IngredientScore(), 0);
  EXPECT_TRUE(data.CurrentRecipe().empty());
}

TEST_F(DIYDataManagerTest, EachStepSignalsItselfThenItsStateAndThereIsNoStepAfterTheLast) {
  // One call more than there are steps: the fourth signals nothing, yet the step number still
  // moves on to 4.
  for (int i = 0; i < 4; ++i) data.ChangeToNextDIYStep();
  EXPECT_EQ(fired, (std::vector<std::string>{"step 1", "SelectIngredientState", "step 2", "SelectIngredientState",
                                             "step 3", "MixIngredientState"}));
  EXPECT_EQ(data.CurrentStep(), 4);
  // Starts from the value that a failed lookup does not leave behind. The lookup of step 4
  // overwrites it with SelectIngredient, so callers must go by the returned bool and not by the
  // type.
  DIYStepType type = DIYStepType::MixIngredient;
  EXPECT_FALSE(data.TryGetDIYStepType(4, type));
  EXPECT_EQ(type, DIYStepType::SelectIngredient);
  EXPECT_TRUE(data.TryGetDIYStepType(3, type));
  EXPECT_EQ(type, DIYStepType::MixIngredient);
}

TEST_F(DIYDataManagerTest, ACategoryIsMatchedExactlyInTableOrder) {
  const auto fruits = data.GetListIngredientItemByCategory("Fruit");
  ASSERT_EQ(fruits.size(), 2u);
  EXPECT_EQ(fruits[0]->Id, "melon");
  EXPECT_EQ(fruits[1]->Id, "kiwi");
  // The match is case sensitive, and an unknown category gives an empty list, not an error.
  EXPECT_TRUE(data.GetListIngredientItemByCategory("fruit").empty());
}

TEST(DIYDataManagerEmptyCategoryTest, AnOrderWithoutRowsOfACategoryFails) {
  auto bus = std::make_shared<platform::SignalBus>();
  auto steps = std::make_shared<DIYStepDataBlueprint>();
  auto ingredients = std::make_shared<DIYIngredientItemBlueprint>();
  ingredients->DeserializeFromCsv(
      "Id,PercentPerFrame,Category,ImageAddressable,ModelAddressable,UnlockType\nrice,0.1,Food,a,b,None\n");
  DIYDataManager data{bus, steps, ingredients, std::make_shared<RunTimeData>(nullptr)};
  // An order takes two of the three categories and just Food has a row, so whichever pair is drawn
  // lacks at least one. The failure does not depend on chance.
  EXPECT_ANY_THROW(data.RandomRecipe());
}

// [SECTION] The capped end-of-dish interstitial

// The wrapper's own interstitial rules are its tests' business: here an ad is
// shown exactly when the test says one is ready.
class ScriptedInterstitialWrapper final : public halvane::HalvaneAdServiceWrapper {
 public:
  // The base gets null services throughout, which works because the one call these tests make is
  // overridden and touches none of them.
  ScriptedInterstitialWrapper()
      : HalvaneAdServiceWrapper(nullptr, nullptr, nullptr, nullptr, {}, nullptr, nullptr, {}, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr) {}
  // The callback runs before the call returns and hears the same result. A refused request leaves
  // no entry in the list, and an empty callback is skipped because calling an empty std::function
  // throws.
  bool ShowInterstitialAd(const std::string& place, std::function<void(bool)> onShowInterstitialFinished,
                          bool) override {
    if (ready) interstitials.push_back(place);
    if (onShowInterstitialFinished) onShowInterstitialFinished(ready);
    return ready;
  }

  bool ready = false;
  std::vector<std::string> interstitials;
};

struct DIYInterstitialManagerTest : ::testing::Test {
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  // Declared above the manager, so a loop on the manual clock exists before the manager is built
  // and outlives it.
  platform::FrameLoop loop{clock};
  std::shared_ptr<ScriptedInterstitialWrapper> ads = std::make_shared<ScriptedInterstitialWrapper>();
  DIYInterstitialManager manager{
      std::make_shared<PellucorRemoteConfig>(std::make_shared<corbelin::FirebaseRemoteConfigDummyManager>()), ads};
  std::vector<bool> callbacks;

  // The returned bool says whether the capping let the request through, while the callback says
  // whether an ad was shown. A network refusal gives true and a callback of false.
  bool Ask(bool force = false) {
    return manager.ShowInterstitialIfValid("EndDIY", force, [this](bool shown) { callbacks.push_back(shown); });
  }
  void Wait(double seconds) { clock->Advance(std::chrono::duration<double>(seconds)); }
};

// With a capping time of 15 s and an ad shown at 0 s, the request at 14 s is held back, the one at
// 15 s passes but finds no ad, and the one at 16 s shows the next.
TEST_F(DIYInterstitialManagerTest, OnlyAShownAdHoldsTheNextOneBackForTheCappingTime) {
  EXPECT_TRUE(Ask());  // refused by the network: nothing shown, nothing held back
  ads->ready = true;
  EXPECT_TRUE(Ask());  // the first ad shown
  Wait(14.0);
  EXPECT_FALSE(Ask());
  Wait(1.0);  // exactly the capping time counts as elapsed
  ads->ready = false;
  EXPECT_TRUE(Ask());
  Wait(1.0);
  ads->ready = true;
  // The refused ad did not count: 16 s after the last shown one.
  EXPECT_TRUE(Ask());
  EXPECT_TRUE(Ask(true));  // forced: no capping
  // No time has passed since the forced ad, and a normal request is held back again.
  EXPECT_FALSE(Ask());
  // Seven requests make seven callbacks, so a request stopped by the capping still reports false
  // and a waiting caller is not left hanging.
  EXPECT_EQ(callbacks, (std::vector<bool>{false, true, false, false, true, true, false}));
  EXPECT_EQ(ads->interstitials, (std::vector<std::string>{"EndDIY", "EndDIY", "EndDIY"}));
}

}  // namespace
}  // namespace pellucor
