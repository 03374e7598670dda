// Rewards, purchases and claims survive a kill: the game is played in the
// terminal up to the moment the player has seen a balance or a belonging
// change, killed outright there, and started again over the same data.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/temp_dir.h"
#include "terminal_play_support.h"

namespace {

using app_test::PlayAndKillAt;
using app_test::PlayCommands;
using app_test::RunResult;
using app_test::SeedPlayer;
using app_test::Statuses;
using app_test::StoredData;

// A new player's adoption and level 2 (the fish carried to the bowl): the
// hub of level 3 opens with its new-mode popup.
const std::string kDurableFirstFeeding =
    "wait 30\n1\nwait 40\n1\nwait 30\ntext Tom\n1\nwait 20\ndrag Fish Bowl 3\nwait 20\n";
// Then the popup's Next, Play, the story's good branch and its ending's Next.
const std::string kDurableFirstStory = "2\n3\nwait 5\nwait 20\n4\nwait 40\n2\nwait 20\n";
// Then level 4: fed, the quiz answered right and its coins taken.
const std::string kDurableQuizLevel =
    "drag Fish Bowl 3\nwait 20\n2\nwait 3\n3\nwait 3\n4\nwait 3\n2\nwait 20\n";

// One step of a dish: an ingredient picked, then poured (drags beyond the
// full bar are ignored; the last step's pass on to the stirring).
std::string DurableDishStep(const std::string& pick, int drags) {
  std::string step = pick + "\nwait 2\n";
  for (int i = 0; i < drags; ++i) step += "drag PourArea DIYBowl\n";
  return step + "wait 2\n";
}

nlohmann::json StoredRecord(const std::map<std::string, std::string>& stored, const std::string& key) {
  const auto found = stored.find(key);
  return found == stored.end() ? nlohmann::json::object() : nlohmann::json::parse(found->second);
}
int StoredCoins(const std::map<std::string, std::string>& stored) {
  return StoredRecord(stored, "LD-HalvaneInventoryData")["IDToCurrencyData"]["Coin"].value("Value", -1);
}
nlohmann::json StoredCatStat(const std::map<std::string, std::string>& stored) {
  return StoredRecord(stored, "LD-CatLocalData")["CharacterIdToCatData"]["Tom"]["CatStat"];
}

struct DurableReward {
  const char* name;
  int seededLevel;  // 0: a new player
  int seededCoins;
  std::string firstRun;  // played to its end before, when not empty
  std::string commands;
  std::string marker;  // the line after which the game is killed
  // What the store holds right after the kill.
  std::function<void(const std::map<std::string, std::string>&)> check;
  std::string statusAfterRestart;
  std::string markerAfter = {};  // the marker counts only after this line
};

// Test names and failure lines show the case's name, not its bytes.
void PrintTo(const DurableReward& reward, std::ostream* out) { *out << reward.name; }

class RewardDurabilityTest : public ::testing::TestWithParam<DurableReward> {};

TEST_P(RewardDurabilityTest, AKillRightAfterTheRewardShowsKeepsIt) {
  const DurableReward& c = GetParam();
  platform::TempDir data;
  if (c.seededLevel > 0) SeedPlayer(data, c.seededLevel, c.seededCoins);
  const std::string args = "--seed 1 --no-app-open-wait --data-dir " + data.Path().string();
  if (!c.firstRun.empty()) {
    const RunResult first = PlayCommands(args, c.firstRun, data);
    ASSERT_EQ(first.exitCode, 0) << first.output;
  }
  const std::string killed = PlayAndKillAt(args, c.commands, c.marker, data, c.markerAfter);
  ASSERT_NE(killed.find(c.marker, c.markerAfter.empty() ? 0 : killed.find(c.markerAfter)), std::string::npos)
      << killed;

  c.check(StoredData(data.Path()));
  const RunResult again = PlayCommands(args, "wait 5\nquit\n", data);
  ASSERT_EQ(again.exitCode, 0) << again.output;
  const std::vector<std::string> statuses = Statuses(again.output);
  ASSERT_FALSE(statuses.empty()) << again.output;
  // The status line goes on with the cat's life points and the foods.
  EXPECT_TRUE((statuses.front() + " |").starts_with(c.statusAfterRestart + " |"))
      << statuses.front() << "\n" << again.output;
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, RewardDurabilityTest,
    ::testing::Values(
        // The months of a feeding level, added after the level's own save.
        DurableReward{"FeedingMonths", 0, 0, "", kDurableFirstFeeding, "status: level 3 | coins 0 | cat Tom | age 3",
                      [](const auto& stored) { EXPECT_EQ(StoredCatStat(stored).value("Months", -1), 3); },
                      "level 3 | coins 0 | cat Tom | age 3"},
        // The 50 coins and the heaven point of a story's good ending.
        DurableReward{"StoryEndingCoins", 0, 0, "", kDurableFirstFeeding + kDurableFirstStory,
                      "status: level 4 | coins 50 | cat Tom | age 3",
                      [](const auto& stored) {
                        EXPECT_EQ(StoredCoins(stored), 50);
                        EXPECT_GT(StoredCatStat(stored).value("HeavenPoint", 0.0), 0.0);
                      },
                      "level 4 | coins 50 | cat Tom | age 3"},
        // The quiz's coins, then the level's months.
        DurableReward{"QuizCoinsAndMonths", 0, 0, "", kDurableFirstFeeding + kDurableFirstStory + kDurableQuizLevel,
                      "status: level 5 | coins 100 | cat Tom | age 6",
                      [](const auto& stored) {
                        EXPECT_EQ(StoredCoins(stored), 100);
                        EXPECT_EQ(StoredCatStat(stored).value("Months", -1), 6);
                      },
                      "level 5 | coins 100 | cat Tom | age 6"},
        // A dish cooked and its coins taken with Continue.
        DurableReward{"DishCoins", 13, 2000, "",
                      "wait 20\n6\nwait 10\n3\nwait 5\n" + DurableDishStep("4", 22) + DurableDishStep("4", 6) +
                          DurableDishStep("4", 20) + "3\nwait 10\n4\nwait 5\n",
                      "status: level 13 | coins 2020",
                      [](const auto& stored) { EXPECT_EQ(StoredCoins(stored), 2020); }, "level 13 | coins 2020"},
        // A skin bought in the skin shop.
        DurableReward{"SkinPurchase", 13, 2000, "", "wait 20\n5\nwait 10\n4\nwait 3\n5\nwait 3\n",
                      "status: level 13 | coins 1200",
                      [](const auto& stored) {
                        EXPECT_EQ(StoredCoins(stored), 1200);
                        const auto skin = StoredRecord(stored, "LD-HalvaneInventoryData")["IDToItemData"]["skin_siamese"];
                        EXPECT_EQ(skin.value("CurrentStatus", -1), 0) << "owned";
                      },
                      "level 13 | coins 1200"},
        // A fish bought in a feeding level's food shop.
        DurableReward{"FoodPurchase", 14, 2000, "", "wait 25\n7\nwait 5\n4\nwait 3\n", "status: level 14 | coins 1990",
                      [](const auto& stored) {
                        EXPECT_EQ(StoredCoins(stored), 1990);
                        const auto fish = StoredRecord(stored, "LD-StackableItemLocalData")["IdToStackableItem"]["food_fish"];
                        EXPECT_EQ(fish.value("Amount", -1), 6);
                      },
                      "level 14 | coins 1990"},
        // The first day's daily reward, claimed on the second start: paid
        // and not offered again.
        DurableReward{"DailyRewardClaim", 13, 2000, "wait 20\nquit\n", "wait 20\n1\nwait 5\n",
                      "status: level 13 | coins 2100",
                      [](const auto& stored) {
                        EXPECT_EQ(StoredCoins(stored), 2100);
                        EXPECT_EQ(StoredRecord(stored, "LD-HalvaneDailyRewardData")["RewardStatus"][0], 2) << "claimed";
                      },
                      "level 13 | coins 2100"},
        // A coloring level finished and left with Home.
        DurableReward{"ColoringLevelLeftByHome", 13, 0, "",
                      "wait 20\n8\nwait 10\n1\nwait 2\ndrag Brush Brush 10\nwait 3\n6\nwait 1\nscrub Brush Sun\nwait 3\n"
                      "6\nwait 10\n2\nwait 20\n",
                      "Game state: HomeState (level 13)",
                      [](const auto& stored) {
                        const auto coloring = StoredRecord(stored, "LD-MirravelLevelLocalData");
                        EXPECT_EQ(coloring.value("CurrentLevel", 0), 2);
                        EXPECT_EQ(coloring["LevelToStatus"].value("1", 0), 1) << "passed";
                      },
                      "level 13 | coins 0", "\"Level complete!\""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
