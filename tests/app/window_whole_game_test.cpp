// The whole game played in a window with the mouse and the keyboard, from
// the adoption to a coloring level, every screen on the way judged as a
// player would see it (window_screen_check.h) and kept as a PNG file.

#include <gtest/gtest.h>
#include <SDL2/SDL.h>

#include <iostream>
#include <utility>

#include "platform/core/log_console.h"
#include "window_game_driver.h"

namespace window_play {
namespace {

TEST(WindowWholeGame, FromTheAdoptionToAColoringLevelEveryScreenReadsAsMeant) {
  WindowGame game(405, 720);
  if (!game.DisplayAvailable()) GTEST_SKIP() << game.Why();
  game.Start();
  ASSERT_TRUE(game.RunUntil([&] { return game.HasButton("Under the garden bench"); }, 90)) << game.ReportText();
  game.Settle();
  game.CheckScreen("adoption_hiding_place");
  game.Click("Under the garden bench");
  ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Choose a family"); }, 60)) << game.ReportText();
  game.Settle();
  game.CheckScreen("adoption_family");
  game.Click("Pepper");
  ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Name your kitten"); }, 60)) << game.ReportText();
  game.Settle();
  game.CheckScreen("adoption_name");
  const std::vector<frontend::ReportField> fields = game.Report().fields;
  ASSERT_FALSE(fields.empty()) << game.ReportText();
  game.ClickAt(fields.front().tapPoint);
  game.Type("Mochi");
  game.Settle();
  // The caret blinks: it is looked at while it shows.
  ASSERT_TRUE(game.RunUntil([&] { return !game.Window().LastDrawList().caret.Empty(); }, 2));
  game.CheckScreen("adoption_name_typed", {0, 0, {}, "CharacterInputField", "Mochi", true});
  game.Key(SDLK_RETURN);
  game.Click("OK");
  ASSERT_TRUE(game.RunUntil([&] { return game.HasButton("Fridge"); }, 60)) << game.ReportText();
  game.Settle();
  game.CheckScreen("feeding", {0, 0, {"Fish", "Bowl"}});
  ASSERT_TRUE(game.Drag("Fish", "Bowl", 3));
  ASSERT_TRUE(game.RunUntil([&] { return game.Shows("New mode unlocked!"); }, 60)) << game.ReportText();
  game.Settle();
  game.CheckScreen("hub_new_mode");
  game.Click("Next");
  game.Settle();
  game.CheckScreen("hub");
  game.Click("Play");
  ASSERT_TRUE(game.RunUntil([&] { return game.HasButton("Good"); }, 60)) << game.ReportText();
  game.Settle();
  game.CheckScreen("story_choice");
  game.Click("Good");
  ASSERT_TRUE(game.RunUntil([&] { return game.Shows("A good ending!"); }, 60)) << game.ReportText();
  game.Settle();
  game.CheckScreen("story_end");
  game.Click("Next");
  ASSERT_TRUE(game.RunUntil([&] { return game.HasButton("Fridge"); }, 60)) << game.ReportText();
  game.Settle();
  ASSERT_TRUE(game.Drag("Fish", "Bowl", 3));
  ASSERT_TRUE(game.RunUntil([&] { return game.Shows("1/3"); }, 60)) << game.ReportText();
  game.Settle();
  game.CheckScreen("quiz");
  // Each answer shows for a moment before the next question.
  game.Click("Up to 16 hours");
  ASSERT_TRUE(game.RunUntil([&] { return game.HasButton("I trust you"); })) << game.ReportText();
  game.Click("I trust you");
  ASSERT_TRUE(game.RunUntil([&] { return game.HasButton("Through their paws"); })) << game.ReportText();
  game.Click("Through their paws");
  ASSERT_TRUE(game.RunUntil([&] { return game.HasButton("Take coins"); })) << game.ReportText();
  game.Settle();
  game.CheckScreen("quiz_coins");
  game.Click("Take coins");
  ASSERT_TRUE(game.RunUntil([&] { return game.Shows("New mode unlocked!"); }, 60)) << game.ReportText();
  game.Settle();
  game.CheckScreen("hub_skins_unlocked");
  game.Click("Next");
  game.Settle();
  game.CheckScreen("hub_level_5");
  const auto step = [&](const std::string& label, const std::string& then) {
    if (!game.Click(label)) return false;
    const bool reached = game.RunUntil([&] { return game.Shows(then); }, 60);
    if (!reached) ADD_FAILURE() << "after " << label << " no \"" << then << "\":\n" << game.ReportText();
    game.Settle();
    return reached;
  };
  ASSERT_TRUE(step("Decor", "UpgradeDecorationScreenView"));
  game.CheckScreen("decoration");
  ASSERT_TRUE(step("Home", "Going home?"));
  game.CheckScreen("going_home");
  ASSERT_TRUE(step("Ok", "HomeScreenView"));
  const auto goHome = [&] { return step("Home", "Going home?") && step("Ok", "HomeScreenView"); };
  ASSERT_TRUE(step("Skins", "SkinShopScreenView"));
  game.CheckScreen("skins");
  ASSERT_TRUE(goHome());
  std::cout << "HOME\n" << game.ReportText();
  ASSERT_TRUE(step("Play", "Good"));
  game.Click("Good");
  ASSERT_TRUE(game.RunUntil([&] { return game.HasButton("Next"); }, 60)) << game.ReportText();
  game.Settle();
  game.Click("Next");
  ASSERT_TRUE(game.RunUntil([&] { return game.HasButton("Fridge"); }, 60)) << game.ReportText();
  game.Settle();
  ASSERT_TRUE(game.Drag("Fish", "Bowl", 3));
  game.Seconds(3);
  game.Settle();
  ASSERT_TRUE(game.RunUntil([&] { return game.HasButton("Rate"); }, 60)) << game.ReportText();
  game.Settle();
  game.ClickAt(game.Report().buttons[4].tapPoint);
  game.Settle();
  game.CheckScreen("rating");
  ASSERT_TRUE(step("Rate", "New mode unlocked!"));
  game.CheckScreen("hub_cooking_unlocked");
  ASSERT_TRUE(step("Next", "Cook"));
  std::cout << "L7\n" << game.ReportText();
  ASSERT_TRUE(step("Cook", "DIY"));
  game.CheckScreen("cooking_order");
  ASSERT_TRUE(step("Cook it", "Ordered"));
  std::cout << "COOK1\n" << game.ReportText();
  // Each kind of ingredient is picked (the ordered one first) and poured;
  // then the dish is stirred.
  bool pickedChecked = false;
  bool pouringChecked = false;
  bool stirringChecked = false;
  for (int move = 0; move < 20 && !game.HasButton("Let the cat eat"); ++move) {
    if (game.HasButton("Ingredient")) {
      if (!std::exchange(pickedChecked, true)) game.CheckScreen("cooking_ingredients");
      game.Click("Ingredient");
      game.Seconds(1);
    } else if (game.InUse("PourArea")) {
      game.Scrub("PourArea", "DIYBowl", 2);
      if (!std::exchange(pouringChecked, true)) game.CheckScreen("cooking_pouring");
      game.Scrub("PourArea", "DIYBowl", 3);
    } else if (game.InUse("MixArea")) {
      game.Scrub("MixArea", "DIYBowl", 2);
      if (!std::exchange(stirringChecked, true)) game.CheckScreen("cooking_stirring");
      game.Scrub("MixArea", "DIYBowl", 3);
    }
    game.Settle();
  }
  ASSERT_TRUE(game.HasButton("Let the cat eat")) << game.ReportText();
  game.CheckScreen("cooking_done");
  game.Click("Let the cat eat");
  game.RunUntil([&] { return game.HasButton("Continue"); }, 60);
  game.Settle();
  game.CheckScreen("cooking_result");
  // Continue pays and orders the next dish; Back asks before leaving it.
  ASSERT_TRUE(step("Continue", "Ordered"));
  ASSERT_TRUE(step("Back", "Going home?"));
  ASSERT_TRUE(step("Ok", "HomeScreenView"));
  // Level 7's story, level 8's feeding, level 9's hub.
  const auto playStory = [&] {
    if (!step("Play", "Good")) return false;
    game.Click("Good");
    if (!game.RunUntil([&] { return game.HasButton("Next"); }, 60)) return false;
    game.Settle();
    return step("Next", "Fridge");
  };
  const auto feed = [&] {
    if (!game.Drag("Fish", "Bowl", 3)) return false;
    game.Seconds(3);
    game.Settle();
    return true;
  };
  ASSERT_TRUE(playStory()) << game.ReportText();
  ASSERT_TRUE(feed());
  game.CheckScreen("yes_or_no_questions");
  for (int question = 0; question < 5 && game.HasButton("Yes"); ++question) {
    game.Click("Yes");
    game.Seconds(2);
    game.Settle();
  }
  game.CheckScreen("question_result");
  game.Click("X");
  game.RunUntil([&] { return game.Shows("HomeScreenView"); }, 60);
  game.Settle();
  game.CheckScreen("hub_piggy_bank_unlocked");
  // The new mode's Play opens the piggy bank.
  ASSERT_TRUE(step("Play", "PiggyBankPopupView"));
  game.CheckScreen("piggy_bank");
  ASSERT_TRUE(step("X", "New mode unlocked!"));
  game.Restart();
  ASSERT_TRUE(game.RunUntil([&] { return game.HasButton("Play"); }, 120)) << game.ReportText();
  game.Settle();
  if (game.Shows("Daily Reward")) {
    game.CheckScreen("daily_reward");
    game.Click("Claim");
    game.Seconds(3);
    game.Settle();
  }
  std::cout << "L9 RESTART\n" << game.ReportText();
  ASSERT_TRUE(playStory()) << game.ReportText();
  ASSERT_TRUE(feed());
  game.Seconds(3);
  game.Settle();
  // This quiz is left with its X.
  ASSERT_TRUE(step("X", "New mode unlocked!"));
  game.CheckScreen("hub_coloring_unlocked");
  ASSERT_TRUE(step("Next", "Coloring"));
  game.CheckScreen("hub_level_11");
  ASSERT_TRUE(step("Coloring", "Tap to start"));
  game.CheckScreen("coloring_page");
  game.Click("Tap to start");
  game.Seconds(2);
  game.Settle();
  std::cout << "COLORING 1\n" << game.ReportText();
  game.Drag("Brush", "Brush", 10);
  game.Seconds(3);
  game.Settle();
  game.CheckScreen("coloring_colours");
  game.Click("Color1");
  game.Seconds(1);
  game.Settle();
  game.Scrub("Brush", "Sun", 4);
  game.CheckScreen("coloring_painting", {0, 0, {"Brush"}});
  for (int more = 0; more < 5 && !game.HasButton("Done!"); ++more) game.Scrub("Brush", "Sun", 4);
  game.Seconds(3);
  game.Settle();
  ASSERT_TRUE(step("Done!", "Level complete!"));
  game.CheckScreen("coloring_complete");
  ASSERT_TRUE(step("Home", "HomeScreenView"));
  game.CheckScreen("hub_after_coloring");
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

}  // namespace
}  // namespace window_play
