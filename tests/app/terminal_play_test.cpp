// The game played in the terminal from a command file, end to end.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "terminal_play_support.h"

namespace {

using terminal_play::FindInOrder;
using terminal_play::PlayAndKillAt;
using terminal_play::PlayCommands;
using terminal_play::RunResult;
using terminal_play::SeedPlayer;
using terminal_play::Statuses;
using terminal_play::StoredData;

TEST(TerminalPlayTest, APipedCommandFilePlaysAndPrintsTheScreensWithTheStatus) {
  platform::TempDir data;
  const RunResult run =
      PlayCommands("--no-app-open-wait", "wait 8\nhop\nquit\n", data);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto main = run.output.find("== 1.MainScene ==");
  ASSERT_NE(main, std::string::npos) << run.output;
  EXPECT_NE(run.output.find("status: level 1 | coins 0", main), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("> wait 8"), std::string::npos);
  EXPECT_NE(run.output.find("unknown command 'hop'"), std::string::npos);
  // The log is kept in the data folder, off the screen; the game states a
  // player follows are on both.
  EXPECT_NE(run.log.find("Saved all data"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("Enter CreateCharacterState State!!!"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("Game state: CreateCharacterState (level 1)"), std::string::npos) << run.log;
  EXPECT_NE(run.output.find("Game state: CreateCharacterState (level 1)"), std::string::npos);
  for (const char* logOnly : {"Saved ", "Loaded ", "State!!!", "quirlog", "Scene: ", "No internet!"}) {
    EXPECT_EQ(run.output.find(logOnly), std::string::npos) << logOnly << " on the screen:\n" << run.output;
  }

  // With --verbose the log comes on standard error as well.
  platform::TempDir verbose;
  const RunResult told = PlayCommands("--no-app-open-wait --verbose", "wait 8\nquit\n", verbose);
  ASSERT_EQ(told.exitCode, 0) << told.output;
  EXPECT_NE(told.output.find("Enter CreateCharacterState State!!!"), std::string::npos) << told.output;
  // A second run keeps the first one's log beside its own.
  const RunResult again = PlayCommands("--no-app-open-wait", "quit\n", verbose);
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(terminal_play::ReadWholeFile(verbose.Path() / "zephly.log.1"), told.log);
}

// A new player's first two levels from the terminal: the adoption (a
// hiding place, a family, the name typed), feeding (the fish carried to the
// bowl), then on the hub the popup of the new mode closed (its Next) and
// Play.
const std::string kFirstLevels =
    "wait 30\n1\nwait 40\n1\nwait 30\ntext Tom\n1\nwait 20\n"
    "drag Fish Bowl 3\nwait 20\n"
    "2\n3\nwait 5\n";

// Levels 3 to 6 after those: the story with its first branch (the hybrid
// one wants an ad, so it cannot be tapped offline) and the ending's Next,
// feeding with the quiz answered right and its coins taken, the skin
// shop's popup closed and the story again, then feeding and the rating
// popup's Rate.
const std::string kLevelsThreeToSix =
    "wait 20\n4\nwait 40\n2\n"
    "wait 20\ndrag Fish Bowl 3\nwait 20\n2\nwait 3\n3\nwait 3\n4\nwait 3\n2\n"
    "wait 20\n2\nwait 2\n4\nwait 25\n4\nwait 40\n2\n"
    "wait 20\ndrag Fish Bowl 3\nwait 20\n6\nwait 20\n";

TEST(TerminalPlayTest, APipedFilePlaysTheFirstSixLevelsWithTheirCoinsAndTheCatsAge) {
  platform::TempDir data;
  const RunResult run = PlayCommands("--seed 42 --no-app-open-wait",
                                     kFirstLevels + kLevelsThreeToSix + "quit\n", data);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // After each level: the adoption, feeding, the story's 50 coins, the
  // quiz's 50 coins, the story's 50 coins, feeding; the cat grows by each
  // feeding level only.
  std::string missing;
  EXPECT_NE(FindInOrder(run.output,
                        {"status: level 2 | coins 0 | cat Tom | age 0", "status: level 3 | coins 0 | cat Tom | age 3",
                         "Game state: CutSceneState (level 3)", "status: level 4 | coins 50 | cat Tom | age 3",
                         "status: level 5 | coins 100 | cat Tom | age 6", "Game state: CutSceneState (level 5)",
                         "status: level 6 | coins 150 | cat Tom | age 6", "Game state: HomeState (level 7)",
                         "status: level 7 | coins 150 | cat Tom | age 9"},
                        &missing),
            std::string::npos)
      << "missing, in order: " << missing << "\n" << run.output;
  EXPECT_NE(run.output.find("\"3/3\""), std::string::npos) << "every quiz answer right";
}

TEST(TerminalPlayTest, TheSameCommandsOnTheSameSeedStoreTheSameData) {
  platform::TempDir first;
  platform::TempDir second;
  const std::string commands = kFirstLevels + "pause\nresume\nwait 1\nquit\n";
  const RunResult a = PlayCommands("--seed 42 --no-app-open-wait", commands, first);
  const RunResult b = PlayCommands("--seed 42 --no-app-open-wait", commands, second);
  ASSERT_EQ(a.exitCode, 0) << a.output;
  ASSERT_EQ(b.exitCode, 0) << b.output;
  ASSERT_NE(a.output.find("status: level 3 | coins 0 | cat Tom | age 3"), std::string::npos) << a.output;
  const auto stored = StoredData(first.Path());
  ASSERT_GT(stored.size(), 5U);
  EXPECT_EQ(stored, StoredData(second.Path()));
}

TEST(TerminalPlayTest, AGameKilledInALevelResumesAtTheLastPassedLevelWithItsCoins) {
  platform::TempDir data;
  const std::string args = "--seed 7 --no-app-open-wait";
  // Killed while level 3's cut scene plays, long after level 2 was passed.
  const std::string killed = PlayAndKillAt(args, kFirstLevels, "> wait 5", data.Path());
  ASSERT_NE(killed.find("Game state: CutSceneState (level 3)"), std::string::npos) << killed;

  const RunResult again = PlayCommands(args, "wait 3\nquit\n", data);
  ASSERT_EQ(again.exitCode, 0) << again.output;
  const auto main = again.output.find("Game state: HomeState (level 3)");
  ASSERT_NE(main, std::string::npos) << again.output;
  EXPECT_NE(again.output.find("status: level 3 | coins 0 | cat Tom | age 3", main), std::string::npos) << again.output;
}

// Level 3's story played to its end over the simulated SDKs: leaving its
// ending asks the ad wrapper for the interstitial, which the simulated
// network shows, and the analytics record in the data folder holds each
// passed level's event.
TEST(TerminalPlayTest, TheStoryLevelsEndAsksForTheInterstitialAndTheLevelEventsAreRecorded) {
  platform::TempDir data;
  // Level 3: its cut scene, the good choice, its ending, then Next.
  const std::string commands = kFirstLevels + "wait 60\nwait 60\n4\nwait 60\nwait 60\n2\nwait 60\nquit\n";
  const RunResult run =
      PlayCommands("--seed 7 --no-app-open-wait --simulated-sdks", commands, data);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const auto ending = run.log.find("Enter GoodEndCutsceneState");
  ASSERT_NE(ending, std::string::npos) << run.log;
  const auto asked = run.log.find("quirlog: ShowInterstitialAd1 Remove_Ads", ending);
  ASSERT_NE(asked, std::string::npos) << run.log;
  const auto shown = run.log.find("InterstitialAd.Show(", asked);
  EXPECT_NE(shown, std::string::npos) << "the simulated network serves it";
  EXPECT_LT(shown, run.log.find("Game state: FeedTheCatState (level 4)", asked)) << "shown before level 4 starts";
  EXPECT_EQ(Statuses(run.output).back(), "level 4 | coins 50 | cat Tom | age 3 | heaven 1 | hell 0 | food Fish 5, Milk 3") << run.output;

  std::ifstream record(data.Path() / "analytics_events.jsonl");
  std::vector<int> completed;
  bool interstitialShown = false;
  for (std::string line; std::getline(record, line);) {
    const auto event = nlohmann::json::parse(line);
    if (event.value("event", "") == "level_complete") completed.push_back(event["parameters"].value("level", 0));
    if (event.value("event", "") == "ad_inter_show") {
      interstitialShown = event["parameters"].value("placement", "") == "Remove_Ads";
    }
  }
  EXPECT_EQ(completed, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(interstitialShown);
}

// A coloring level in the terminal: from the hub's Coloring button, the part
// traced by holding the brush, the first colour picked, the brush scrubbed
// over the part and Done; Next passes the level and starts the next one,
// played the same way, and Home leads back to the hub. The level reached
// is kept for the next start.
const std::string kColoringLevelsOneAndTwo =
    "wait 20\n8\nwait 10\n"
    "# level 1: Tap to start, trace, paint, Done\n"
    "1\nwait 2\ndrag Brush Brush 10\nwait 3\n6\nwait 1\nscrub Brush Sun\nwait 3\n6\nwait 10\n"
    "# Next, level 2 the same way, then Home\n"
    "1\nwait 10\ndrag Brush Brush 10\nwait 3\n6\nwait 1\nscrub Brush Heart\nwait 3\n6\nwait 10\n"
    "2\nwait 20\nquit\n";

TEST(TerminalPlayTest, ColoringLevelsArePlayedToTheirEndFromACommandFileAndTheLevelReachedIsKept) {
  platform::TempDir data;
  SeedPlayer(data, 13, 0);  // far enough into the game for the coloring feature
  // The log on standard error, in order with the screens.
  const std::string args = "--seed 42 --no-app-open-wait --verbose";
  const RunResult run = PlayCommands(args, kColoringLevelsOneAndTwo, data);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::string missing;
  EXPECT_NE(FindInOrder(run.output,
                        {"\"Level 1\"", "Enter GameDrawingState", "Enter GamePaintingState", "> scrub Brush Sun",
                         "[6] Done!", "Enter GameLevelCompletedState", "\"Level complete!\"", "\"Level 2\"",
                         "Enter GamePaintingState", "> scrub Brush Heart", "Enter GameLevelCompletedState",
                         "Game state: HomeState (level 13)", "[8] Coloring"},
                        &missing),
            std::string::npos)
      << "missing, in order: " << missing << "\n" << run.output;
  const auto stored = StoredData(data.Path());
  ASSERT_TRUE(stored.contains("LD-MirravelLevelLocalData")) << run.output;
  const auto levels = nlohmann::json::parse(stored.at("LD-MirravelLevelLocalData"));
  EXPECT_EQ(levels.value("CurrentLevel", 0), 3) << "Next passed level 1 and Home the finished level 2";
  EXPECT_EQ(Statuses(run.output).back(), "level 13 | coins 0 | food Fish 5, Milk 3") << "the main game's progress is untouched";

  // Loaded and stored again by the next start.
  const RunResult again = PlayCommands(args, "wait 20\nquit\n", data);
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_NE(again.log.find("Loaded LD-MirravelLevelLocalData"), std::string::npos) << again.log;
  EXPECT_EQ(nlohmann::json::parse(StoredData(data.Path()).at("LD-MirravelLevelLocalData")).value("CurrentLevel", 0), 3);
}

// Buying from the terminal: on the hub a skin (the shop's next page, its
// price, the unlock popup's Ok, Home confirmed) and a decoration rung; in a
// feeding level a fish from the food shop. Each is paid in coins, shows
// its picture, and is still there after a restart.
TEST(TerminalPlayTest, ASkinADecorationAndAFoodAreBoughtWithCoinsAndKeptAcrossARestart) {
  platform::TempDir hub;
  SeedPlayer(hub, 13, 2000);
  const std::string hubArgs = "--seed 42 --no-app-open-wait";
  const RunResult shopping = PlayCommands(
      hubArgs, "wait 20\n5\nwait 10\n4\nwait 3\n5\nwait 3\n1\nwait 3\n2\nwait 3\n2\nwait 10\n4\nwait 10\n3\nwait 3\nquit\n",
      hub);
  ASSERT_EQ(shopping.exitCode, 0) << shopping.output;
  std::string missing;
  EXPECT_NE(FindInOrder(shopping.output,
                        {"SkinShopScreenView", "\"Siamese\"", "[5] 800", "\"Cat Skin Unlock\"",
                         "image portrait_skin_siamese", "status: level 13 | coins 1200", "\"Going home?\"", "[2] Ok",
                         "Game state: HomeState (level 13)", "image portrait_skin_siamese", "UpgradeDecorationScreenView",
                         "\"Cat Bed\"", "\"Level 2\"", "[3] 150", "\"Cat Bed\"", "\"Level 3\"",
                         "status: level 13 | coins 1050"},
                        &missing),
            std::string::npos)
      << "missing, in order: " << missing << "\n" << shopping.output;
  EXPECT_EQ(shopping.log.find("No asset is registered"), std::string::npos) << "every picture is shipped";

  // (A new day's daily reward may open over the hub.)
  const RunResult back = PlayCommands(hubArgs, "wait 20\nquit\n", hub);
  ASSERT_EQ(back.exitCode, 0) << back.output;
  EXPECT_NE(FindInOrder(back.output, {"HomeScreenView", "image portrait_skin_siamese", "status: level 13 | coins 1050"},
                        &missing),
            std::string::npos)
      << "missing, in order: " << missing << "\n" << back.output;
  const auto inventory = nlohmann::json::parse(StoredData(hub.Path()).at("LD-HalvaneInventoryData"));
  EXPECT_EQ(inventory["CategoryToChosenItem"].value("Cat Skin", ""), "skin_siamese");
  EXPECT_EQ(inventory["CategoryToChosenItem"].value("Cat Bed", ""), "bed_cushion") << "the Cat Bed's second rung";

  platform::TempDir feeding;
  SeedPlayer(feeding, 14, 2000);
  const std::string feedingArgs = "--seed 42 --no-app-open-wait";
  const RunResult food = PlayCommands(feedingArgs, "wait 25\n7\nwait 5\n4\nwait 3\nquit\n", feeding);
  ASSERT_EQ(food.exitCode, 0) << food.output;
  EXPECT_NE(FindInOrder(food.output, {"[9] Fish", "\"5\"", "FtcShopScreenView", "\"Fish\"", "[4] Buy",
                                      "status: level 14 | coins 1990"},
                        &missing),
            std::string::npos)
      << "missing, in order: " << missing << "\n" << food.output;
  const RunResult fed = PlayCommands(feedingArgs, "wait 25\nquit\n", feeding);
  ASSERT_EQ(fed.exitCode, 0) << fed.output;
  EXPECT_NE(FindInOrder(fed.output, {"[9] Fish", "\"6\"", "status: level 14 | coins 1990"}, &missing),
            std::string::npos)
      << "missing, in order: " << missing << "\n" << fed.output;
}

}  // namespace
