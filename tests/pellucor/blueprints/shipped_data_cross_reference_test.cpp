// Every id that one shipped table names exists in the table it points to,
// and the shipped content meets the limits the game relies on (a gap here
// hangs or throws at run time, far from the data that caused it).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/support/shipped_tables.h"

namespace pellucor {
namespace {

using halvane::HalvaneCurrencyBlueprint;
using halvane::HalvaneItemBlueprint;
using halvane::HalvaneShopBlueprint;

// One set of shipped tables serves the whole suite: gtest builds it before the first test and
// deletes it after the last. The helpers go through the static pointer, so they work only between
// those two points. The tests read through const references, so none of them depends on another
// having run.
class ShippedDataTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { tables_ = new testing::ShippedTables(); }
  static void TearDownTestSuite() {
    delete tables_;
    tables_ = nullptr;
  }
  template <class T>
  static const T& Table() {
    return tables_->Get<T>();
  }

  // Null when the table has no such row. Tests that look up an id taken from another table assert
  // on this before they dereference it.
  static const halvane::HalvaneItemRecord* Item(const std::string& id) {
    return Table<HalvaneItemBlueprint>().TryGetValue(id);
  }
  // The category must match the whole string exactly, and an unknown one gives an empty set.
  // Returning a sorted set lets a caller compare it directly with the ids gathered from another
  // table.
  static std::set<std::string> ItemsOfCategory(std::string_view category) {
    std::set<std::string> ids;
    for (const auto& [id, row] : Table<HalvaneItemBlueprint>()) {
      if (row.Category == category) ids.insert(id);
    }
    return ids;
  }
  // Rewards are named by plain id with no mark of their kind, so an id passes if either the item
  // table or the currency table knows it.
  static bool IsRewardId(const std::string& id) {
    return Item(id) != nullptr || Table<HalvaneCurrencyBlueprint>().ContainsKey(id);
  }

  static testing::ShippedTables* tables_;
};
testing::ShippedTables* ShippedDataTest::tables_ = nullptr;

// [SECTION] template tables among themselves

TEST_F(ShippedDataTest, EveryItemHasAShopRowPaidInAKnownCurrency) {
  // The two loops check opposite directions, so together they require items and shop rows to have
  // the same ids.
  for (const auto& [id, row] : Table<HalvaneItemBlueprint>()) {
    EXPECT_TRUE(Table<HalvaneShopBlueprint>().ContainsKey(id)) << "item without a shop row: " << id;
  }
  for (const auto& [id, row] : Table<HalvaneShopBlueprint>()) {
    EXPECT_NE(Item(id), nullptr) << "shop row without an item: " << id;
    EXPECT_TRUE(Table<HalvaneCurrencyBlueprint>().ContainsKey(row.CurrencyID)) << id << " is paid in " << row.CurrencyID;
  }
  const auto& coin = Table<HalvaneCurrencyBlueprint>().GetDataById("Coin");
  EXPECT_GT(coin.Max, 10'000) << "a small cap would swallow the coins the game gives";
}

TEST_F(ShippedDataTest, LevelRewardsAndNotificationsNameRowsThatExist) {
  for (const auto& [level, row] : Table<halvane::HalvaneLevelBlueprint>()) {
    for (const auto& reward : row.Rewards) EXPECT_TRUE(IsRewardId(reward)) << "level " << level << ": " << reward;
    for (const auto& [reward, amount] : row.AltReward) {
      EXPECT_TRUE(IsRewardId(reward)) << "level " << level << ": " << reward;
    }
  }
  const auto& texts = Table<halvane::HalvaneNotificationDataBlueprint>();
  for (const auto& [id, row] : Table<halvane::HalvaneNotificationBlueprint>()) {
    // "Random" is accepted as a marker instead of a text key; other values must be rows of the
    // text table.
    for (const auto& key : {row.Title, row.Body}) {
      EXPECT_TRUE(key == "Random" || texts.ContainsKey(key)) << "notification " << id << ": " << key;
    }
  }
  EXPECT_TRUE(Table<halvane::HalvaneNotificationBlueprint>().ContainsKey("daily_reward"));
}

// [SECTION] items of the game

TEST_F(ShippedDataTest, EveryFoodIsStackableWithBothRowsAndATemplateItem) {
  std::set<std::string> stackable;
  for (const auto& [id, row] : Table<StackableItemDataBlueprint>()) {
    // Collected here for the comparisons after the loop, which need the full set of ids.
    stackable.insert(id);
    EXPECT_TRUE(Table<StackableIShopItemDataBlueprint>().ContainsKey(id)) << id;
    // This one stops the test because the next line dereferences the item; the other checks go on
    // and report as many bad rows as they can.
    ASSERT_NE(Item(id), nullptr) << id;
    EXPECT_EQ(Item(id)->Category, ShopCategoryId::Food) << id;
    EXPECT_GT(row.ItemValue, 0.0F) << id;
    EXPECT_GT(row.MaxAmount, 0) << id;
    EXPECT_LE(row.DefaultInitAmount, row.MaxAmount) << id;
  }
  for (const auto& [id, row] : Table<StackableIShopItemDataBlueprint>()) {
    EXPECT_TRUE(stackable.contains(id)) << "shop rule of a food that is not stackable: " << id;
  }
  // The loop above showed that each stackable id is a food item. Equality adds the other
  // direction: a food item without a stackable row fails here.
  EXPECT_EQ(ItemsOfCategory(ShopCategoryId::Food), stackable);
  EXPECT_GE(stackable.size(), 8U);
  EXPECT_TRUE(std::any_of(Table<StackableItemDataBlueprint>().begin(), Table<StackableItemDataBlueprint>().end(),
                          [](const auto& entry) { return entry.second.DefaultInitAmount > 0; }))
      << "the first feed-the-cat level needs a food in stock";
}

TEST_F(ShippedDataTest, SkinsAndTheirSuggestionsAreCatSkinItems) {
  const auto skins = ItemsOfCategory(ShopCategoryId::CatSkin);
  EXPECT_GE(skins.size(), 6U);
  // The ids were just read from the item table, so the lookup inside the lambda cannot return
  // null.
  EXPECT_TRUE(std::any_of(skins.begin(), skins.end(), [](const std::string& id) { return Item(id)->IsDefaultItem; }))
      << "a default skin is chosen on the first run";
  // Checked one way only: a skin without a suggestion row is allowed, a suggestion for something
  // that is not a cat skin is not.
  for (const auto& [id, row] : Table<CatSkinSuggestionPriorityBlueprint>()) {
    EXPECT_TRUE(skins.contains(id)) << id;
  }
}

TEST_F(ShippedDataTest, EveryDecorationCategoryHasALadderOfItemsFromRungOne) {
  const auto& levels = Table<UpgradeDecorationItemLevelBlueprint>();
  std::set<std::string> categories;
  for (const auto& [category, row] : Table<UpgradeDecorationCategoryBlueprint>()) {
    categories.insert(category);
    SCOPED_TRACE(category);
    std::vector<int> rungs;
    for (const auto& id : ItemsOfCategory(category)) {
      const auto* level = levels.TryGetValue(id);
      ASSERT_NE(level, nullptr) << "decoration item without a rung: " << id;
      rungs.push_back(level->ItemLevel);
    }
    // Items come in id order, which says nothing about their rung, so the rungs are sorted before
    // they are compared with 1, 2, 3 and so on.
    std::sort(rungs.begin(), rungs.end());
    ASSERT_GE(rungs.size(), 2U);
    // Catches gaps and duplicates alike: 1, 3 fails at index 1 because 3 is not 2, and 1, 1, 2
    // fails there because 1 is not 2.
    for (std::size_t i = 0; i < rungs.size(); ++i) EXPECT_EQ(rungs[i], static_cast<int>(i) + 1);
  }
  EXPECT_GE(categories.size(), 4U);
  // The reverse direction: a rung given to an item outside the decoration categories fails. It has
  // to follow the first loop, which fills the category set.
  for (const auto& [id, row] : levels) {
    ASSERT_NE(Item(id), nullptr) << id;
    EXPECT_TRUE(categories.contains(Item(id)->Category)) << id;
  }
}

TEST_F(ShippedDataTest, DailyRewardLooksNameRewardsThatExist) {
  // Counts along with the rows, so the check relies on the table yielding its keys in ascending
  // order. Keys 1, 2, 4 fail at the third row, where 3 is expected, and the final count requires
  // exactly seven days.
  int day = 0;
  for (const auto& [key, row] : Table<DailyRewardCustomViewDataBlueprint>()) {
    EXPECT_EQ(key, ++day) << "days are numbered from 1 without gaps";
    EXPECT_GE(row.RewardItems.Count(), 1U) << "day " << key;
    for (const auto& [rewardId, reward] : row.RewardItems) {
      EXPECT_TRUE(IsRewardId(rewardId)) << "day " << key << ": " << rewardId;
    }
    EXPECT_NE(row.BgColor, platform::Color::Clear()) << "day " << key << " has an unreadable colour";
  }
  EXPECT_EQ(day, 7);
}

TEST_F(ShippedDataTest, EveryDailyRewardHasALookInItsDayAndOnlySkinsShowThePreviewCat) {
  const auto& looks = Table<DailyRewardCustomViewDataBlueprint>();
  // Goes from rewards to looks only. A look may cover a day or a reward that the daily reward
  // table does not have.
  for (const auto& [day, row] : Table<halvane::HalvaneDailyRewardBlueprint>()) {
    const DailyRewardCustomViewDataRecord* look = looks.TryGetValue(day);
    ASSERT_NE(look, nullptr) << "day " << day;
    for (const auto& [rewardId, reward] : row.Reward) {
      EXPECT_NE(look->RewardItems.TryGetValue(rewardId), nullptr) << "day " << day << ": " << rewardId;
    }
  }
  for (const auto& [day, look] : looks) {
    for (const auto& [rewardId, reward] : look.RewardItems) {
      // Looks without the raw image and looks for currencies have no cat to dress, so they are
      // skipped. What remains must be an item, and a cat skin.
      if (!reward.ShowRawImage || Table<HalvaneCurrencyBlueprint>().TryGetValue(rewardId)) continue;
      ASSERT_NE(Item(rewardId), nullptr) << rewardId;
      EXPECT_EQ(Item(rewardId)->Category, ShopCategoryId::CatSkin) << "day " << day << " dresses the cat in " << rewardId;
    }
  }
}

// [SECTION] levels, questions and features

TEST_F(ShippedDataTest, FeedTheCatLevelsAreNumberedFromOneAndNameQuestionGroupsThatExist) {
  const auto& levels = Table<FtcLevelDataBlueprint>();
  ASSERT_GE(levels.Count(), 40U);
  int expected = 0;
  std::set<QuestionType> kinds;
  for (const auto& [level, row] : levels) {
    SCOPED_TRACE(level);
    EXPECT_EQ(level, ++expected);
    // Together with the next line this keeps the distance from start to maximum above 0 and at
    // most 100: 20 to 100 passes with 80, while 0 to 150 fails.
    EXPECT_GT(row.MaxStarveStat, row.InitStarveStat);
    EXPECT_LE(row.MaxStarveStat - row.InitStarveStat, 100.0F);
    // Start and maximum may be equal here, unlike the starve values, but the maximum itself must
    // be above zero.
    EXPECT_GE(row.MaxDirtyStat, row.InitDirtyStat);
    EXPECT_GT(row.MaxDirtyStat, 0.0F);
    EXPECT_FALSE(row.FoodTex.empty());
    // The type decides which of the three question tables the id is looked up in. There is no
    // default label, so a new question type is not checked until it gets its own case.
    switch (row.QuestionType) {
      case QuestionType::None: EXPECT_EQ(row.QuestionId, ""); break;
      case QuestionType::Question: EXPECT_TRUE(Table<QuestionDataBlueprint>().ContainsKey(row.QuestionId)); break;
      case QuestionType::YesOrNoQuestion:
        EXPECT_TRUE(Table<YesOrNoQuestionDataBlueprint>().ContainsKey(row.QuestionId));
        break;
      case QuestionType::CharacterQuestion:
        EXPECT_TRUE(Table<CharacterQuestionDataBlueprint>().ContainsKey(row.QuestionId));
        break;
    }
    // Feed-the-cat levels are the even ones, so a type that appears only on odd rows does not
    // count. The four expected kinds include None.
    if (level % 2 == 0) kinds.insert(row.QuestionType);
  }
  EXPECT_EQ(kinds.size(), 4U) << "every kind of question ends some played level";
  for (int level : Table<GameplayMiscParamBlueprint>().LevelShowRatingPopup) {
    EXPECT_EQ(level % 2, 0) << "the rating popup ends feed-the-cat levels, which are even: " << level;
    EXPECT_TRUE(levels.ContainsKey(level)) << level;
  }
}

TEST_F(ShippedDataTest, QuestionGroupsHoldWhatTheirPopupsDrawFrom) {
  for (const auto& [id, group] : Table<QuestionDataBlueprint>()) {
    SCOPED_TRACE(id);
    ASSERT_GE(group.QuestionDatas.Count(), 1U);
    // The upper bound is inclusive because a score runs from no right answer to all of them: a
    // group of three questions needs results for 0, 1, 2 and 3.
    for (std::size_t score = 0; score <= group.QuestionDatas.Count(); ++score) {
      EXPECT_TRUE(group.ScoreToResult.contains(static_cast<int>(score))) << "no result for score " << score;
    }
    for (const auto& [title, question] : group.QuestionDatas) {
      // Each answer pairs its text with a flag for being right, and exactly one may carry the
      // flag.
      EXPECT_EQ(std::count_if(question.Answers.begin(), question.Answers.end(), [](const auto& a) { return a.second; }), 1)
          << title;
    }
  }
  for (const auto& [id, group] : Table<YesOrNoQuestionDataBlueprint>()) {
    SCOPED_TRACE(id);
    EXPECT_GE(group.QuestionDatas.Count(), 1U);
    EXPECT_GE(group.ResultDatas.Count(), 1U);
    for (const auto& [title, question] : group.QuestionDatas) {
      // The size and the two names together leave no room for a third or a differently spelled
      // answer.
      EXPECT_EQ(question.Answers.size(), 2U) << title;
      EXPECT_TRUE(question.HasAnswer("Yes") && question.HasAnswer("No")) << title;
    }
  }
  for (const auto& [id, group] : Table<CharacterQuestionDataBlueprint>()) {
    SCOPED_TRACE(id);
    EXPECT_GE(group.QuestionDatas.Count(), 1U);
    int correct = 0;
    int other = 0;
    // The conditional yields the counter itself, so each result adds one to either the right or
    // the other outcomes. A group needs at least one of each.
    for (const auto& [title, result] : group.ResultDatas) (result.IsCorrect ? correct : other) += 1;
    EXPECT_GT(correct, 0);
    EXPECT_GT(other, 0);
  }
}

TEST_F(ShippedDataTest, EveryFeatureAndNoticeHasItsRowAndTheAdoptionHasItsChoices) {
  // The features are listed by hand, so a new one is covered only once it is added here.
  for (FeatureType feature :
       {FeatureType::Decoration, FeatureType::SkinShop, FeatureType::PiggyBank, FeatureType::DIY, FeatureType::Mirravel}) {
    const auto* row = Table<FeatureUnlockDataBlueprint>().TryGetValue(feature);
    ASSERT_NE(row, nullptr) << corbelin::blueprint::EnumName(feature);
    // Level 1 is odd and would pass this alone, so the next line rules it out; the earliest level
    // that passes both is 3.
    EXPECT_EQ(row->LevelUnlock % 2, 1) << "features unlock on home-hub levels, which are odd";
    EXPECT_GT(row->LevelUnlock, 1) << "level 1 is the adoption";
  }
  for (std::string_view id : {NotifyId::AdsNotAvailable, NotifyId::DontHasEnoughCoin, NotifyId::Quit, NotifyId::FullFridge,
                             NotifyId::SceneNotLoaded}) {
    const auto* row = Table<PopupNotifyDataBlueprint>().TryGetValue(std::string(id));
    ASSERT_NE(row, nullptr) << id;
    EXPECT_FALSE(row->Title.empty() || row->Content.empty()) << id;
  }
  const auto& choices = Table<SelectionDataBlueprint>().GetDataById("create_character_group_1");
  EXPECT_GE(choices.ListSelection.size(), 2U);
}

// [SECTION] DIY and tuning

TEST_F(ShippedDataTest, DiyStepsOfferIngredientsAndEndMixing) {
  const auto& steps = Table<DIYStepDataBlueprint>();
  const auto& misc = Table<GameplayMiscParamBlueprint>();
  const std::set<std::string> categories{std::string(DIYItemCategory::Food), std::string(DIYItemCategory::Sauce),
                                         std::string(DIYItemCategory::Fruit)};
  // Filled before the steps are walked, because each selecting step looks up its category here.
  // Indexing a category without ingredients yields 0, which fails the check instead of throwing.
  std::map<std::string, int> ingredientsPerCategory;
  for (const auto& [id, row] : Table<DIYIngredientItemBlueprint>()) {
    EXPECT_TRUE(categories.contains(row.Category)) << id;
    EXPECT_GT(row.PercentPerFrame, 0.0F) << id;
    ++ingredientsPerCategory[row.Category];
  }
  int expected = 0;
  int selectSteps = 0;
  for (const auto& [id, step] : steps) {
    SCOPED_TRACE(id);
    EXPECT_EQ(id, ++expected);
    if (step.StepType == DIYStepType::SelectIngredient) {
      ++selectSteps;
      EXPECT_GE(ingredientsPerCategory[step.Category], 1);
    }
  }
  // Guards the lookup below: with no steps, expected would still be 0 and name no row.
  ASSERT_FALSE(steps.Empty());
  // Step ids run from 1 without gaps, so expected is now both the last id and the number of steps.
  // The last step must be the mixing one, and the tuning value must agree with the count.
  EXPECT_EQ(steps.GetDataById(expected).StepType, DIYStepType::MixIngredient);
  EXPECT_EQ(misc.DIYAmountStep, expected);
  // The stars checked go one past the number of selecting steps: with three of them, rewards for
  // 1, 2, 3 and 4 stars must exist.
  for (int stars = 1; stars <= selectSteps + 1; ++stars) {
    EXPECT_TRUE(misc.StarToCurrencyReward.contains(stars)) << "no coins for " << stars << " stars";
  }
}

TEST_F(ShippedDataTest, TuningValuesThatDivideOrDriveProgressArePositive) {
  const auto& misc = Table<GameplayMiscParamBlueprint>();
  EXPECT_GT(misc.MaxTovrelleStat, 0.0F);
  EXPECT_GT(misc.MonthToAdd, 0);
  EXPECT_GT(misc.LifeStatToAdd, 0);
  EXPECT_GT(misc.TotalHoursToCollectPiggyBank, 0);
  EXPECT_GT(misc.PiggyBankCapacity, 0);
  EXPECT_GT(misc.MixProgressPerFrame, 0.0F);
  EXPECT_GT(misc.CatDanceTime, 0.0F);
  EXPECT_GT(misc.FlyRewardAmount, 0);
  EXPECT_GT(misc.FlyRewardSpeed, 0.0F);
  // The cat ages in steps of MonthToAdd, so only multiples are reached: with a step of 3, ages 6
  // and 9 pass and 10 fails.
  for (int age : misc.AgeShowDecorGift) {
    EXPECT_EQ(age % misc.MonthToAdd, 0) << "the cat never is " << age << " months old";
  }
  // The cat's size covers its age at the last shipped level, rows ascending.
  const auto& sizes = Table<CatAgeSizeDataBlueprint>();
  ASSERT_FALSE(sizes.Empty());
  // Starting below zero lets the first row be age 0. After the loop this holds the highest age in
  // the table.
  int previous = -1;
  for (const auto& [age, row] : sizes) {
    EXPECT_GT(age, previous);
    EXPECT_GT(row.ScaleFactor, 0.0F);
    previous = age;
  }
  // Every second level is a feed-the-cat level and adds MonthToAdd months. The table's ages are in
  // years, hence the factor 12 below: 40 levels at 3 months give 20 * 3 = 60 months, so the last
  // row must be at least age 5.
  const int monthsAtLastLevel = misc.MonthToAdd * static_cast<int>(Table<FtcLevelDataBlueprint>().Count() / 2);
  EXPECT_GE(previous * 12, monthsAtLastLevel);
}

}  // namespace
}  // namespace pellucor
