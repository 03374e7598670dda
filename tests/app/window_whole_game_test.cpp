// The whole game played in a window with the mouse and the keyboard, from
// the adoption to a coloring level, every screen on the way judged as a
// player would see it (window_screen_check.h) and kept as a PNG file.

#include <gtest/gtest.h>
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <utility>

#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "pellucor/boot/game_boot.h"
#include "platform/core/log_console.h"
#include "platform/di/di_container.h"
#include "window_game_driver.h"

namespace window_play {
namespace {

// How long a food is held on the bowl: as long as a person would.
constexpr double kFeedingHoldSeconds = 5.0;

// The moves of a play, each waiting for what the player waits for.
class Play {
 public:
  explicit Play(WindowGame& game) : game_(game) {}

  // Clicks `label`, then waits until `then` shows and the screen settles.
  bool Step(const std::string& label, const std::string& then) {
    if (!game_.Click(label)) return false;
    const bool reached = game_.RunUntil([&] { return game_.Shows(then); }, 60);
    if (!reached) ADD_FAILURE() << "after " << label << " no \"" << then << "\":\n" << game_.ReportText();
    game_.Settle();
    return reached;
  }
  bool Until(const std::string& shown, double longest = 60) {
    const bool reached = game_.RunUntil([&] { return game_.Shows(shown); }, longest);
    if (!reached) ADD_FAILURE() << "no \"" << shown << "\":\n" << game_.ReportText();
    game_.Settle();
    return reached;
  }
  // Leaves a feature for the hub; it asks first.
  bool GoHome(const std::string& button = "Home") { return Step(button, "Going home?") && Step("Ok", "HomeScreenView"); }
  // The fish carried onto the bowl with the mouse and held there.
  bool Feed() {
    if (!game_.Drag("Fish", "Bowl", kFeedingHoldSeconds)) return false;
    game_.Settle();
    return true;
  }
  // The adoption: a hiding place, a family, the name typed into its field.
  bool Adopt(const std::string& name) {
    if (!Until("Under the garden bench", 90)) return false;
    game_.CheckScreen("adoption_hiding_place");
    if (!Step("Under the garden bench", "Choose a family")) return false;
    game_.CheckScreen("adoption_family");
    if (!Step("Pepper", "Name your kitten")) return false;
    game_.CheckScreen("adoption_name");
    const std::vector<frontend::ReportField> fields = game_.Report().fields;
    if (fields.empty()) {
      ADD_FAILURE() << "no field to type the name in:\n" << game_.ReportText();
      return false;
    }
    game_.ClickAt(fields.front().tapPoint);
    game_.Type(name);
    game_.Settle();
    // The caret blinks: it is looked at while it shows.
    EXPECT_TRUE(game_.RunUntil([&] { return !game_.Window().LastDrawList().caret.Empty(); }, 2));
    ScreenExpectations typed;
    typed.fieldObject = "CharacterInputField";
    typed.fieldText = name;
    typed.caret = true;
    game_.CheckScreen("adoption_name_typed", typed);
    game_.Key(SDLK_RETURN);
    return Step("OK", "Fridge");
  }
  // From the hub's Play: the story with its good choice (`goodChoice`, the
  // button's text), its ending's Next.
  bool PlayStory(const std::string& goodChoice, bool check) {
    if (!Step("Play", goodChoice)) return false;
    if (check) game_.CheckScreen("story_choice");
    game_.Click(goodChoice);
    if (!Until("A good ending!")) return false;
    if (check) game_.CheckScreen("story_end");
    return Step("Next", "Fridge");
  }

 private:
  WindowGame& game_;
};

ScreenExpectations Touching(std::vector<std::string> objects) {
  ScreenExpectations expected;
  expected.touchedObjects = std::move(objects);
  return expected;
}

// Levels 1 to 3: the adoption, feeding, the hub and its first story.
void PlayFirstLevels(WindowGame& game, Play& play) {
  ASSERT_TRUE(play.Adopt("Mochi"));
  game.CheckScreen("feeding", Touching({"Fish", "Milk", "Bowl"}));
  ASSERT_TRUE(play.Feed());
  ASSERT_TRUE(play.Until("New mode unlocked!"));
  game.CheckScreen("hub_new_mode");
  ASSERT_TRUE(play.Step("Next", "Decor"));
  EXPECT_TRUE(game.Shows("\"Mochi\"")) << "the typed name is the cat's";
  game.CheckScreen("hub");
  ASSERT_TRUE(play.PlayStory("Wait politely", true));
}

TEST(WindowWholeGame, FromTheAdoptionToAColoringLevelEveryScreenReadsAsMeant) {
  WindowGame game(405, 720);
  if (!game.DisplayAvailable()) GTEST_SKIP() << game.Why();
  game.Start();
  Play play(game);
  PlayFirstLevels(game, play);
  if (::testing::Test::HasFatalFailure()) return;

  // Level 4: feeding and the quiz, each answer showing a moment.
  ASSERT_TRUE(play.Feed());
  ASSERT_TRUE(play.Until("1/3"));
  game.CheckScreen("quiz");
  ASSERT_TRUE(play.Step("Up to 16 hours", "I trust you"));
  ASSERT_TRUE(play.Step("I trust you", "Through their paws"));
  ASSERT_TRUE(play.Step("Through their paws", "Take coins"));
  game.CheckScreen("quiz_coins");

  // Level 5: the hub with the skin shop new, the decoration and the skins.
  ASSERT_TRUE(play.Step("Take coins", "New mode unlocked!"));
  game.CheckScreen("hub_skins_unlocked");
  ASSERT_TRUE(play.Step("Next", "Skins"));
  ASSERT_TRUE(play.Step("Decor", "UpgradeDecorationScreenView"));
  game.CheckScreen("decoration");
  ASSERT_TRUE(play.Step("Home", "Going home?"));
  game.CheckScreen("going_home");
  ASSERT_TRUE(play.Step("Ok", "HomeScreenView"));
  ASSERT_TRUE(play.Step("Skins", "SkinShopScreenView"));
  game.CheckScreen("skins");
  ASSERT_TRUE(play.GoHome());
  ASSERT_TRUE(play.PlayStory("Play gently", false));

  // Level 6: feeding, then the rating popup's fifth star and Rate.
  ASSERT_TRUE(play.Feed());
  ASSERT_TRUE(play.Until("Do you like the game?"));
  game.ClickAt(game.Report().buttons.at(4).tapPoint);
  game.Settle();
  game.CheckScreen("rating");

  // Level 7: the hub with cooking new; a dish cooked to its end.
  ASSERT_TRUE(play.Step("Rate", "New mode unlocked!"));
  game.CheckScreen("hub_cooking_unlocked");
  ASSERT_TRUE(play.Step("Next", "Cook"));
  ASSERT_TRUE(play.Step("Cook", "Cook it"));
  game.CheckScreen("cooking_order");
  ASSERT_TRUE(play.Step("Cook it", "Ordered"));
  // Each kind of ingredient is picked (the ordered one first) and poured
  // by carrying it over the bowl; then the dish is stirred.
  bool pickedChecked = false;
  bool pouringChecked = false;
  bool stirringChecked = false;
  for (int move = 0; move < 60 && !game.HasButton("Let the cat eat"); ++move) {
    // The stirring's hint shows while the pouring's area is still there.
    if (game.HasButton("Ordered") || game.HasButton("icon_diy_")) {
      if (!std::exchange(pickedChecked, true)) game.CheckScreen("cooking_ingredients");
      game.Click(game.HasButton("Ordered") ? "Ordered" : "icon_diy_");
      game.Seconds(1);
    } else if (game.Shows("Drag to stir") || game.InUse("MixArea")) {
      if (!std::exchange(stirringChecked, true)) game.CheckScreen("cooking_stirring");
      game.Scrub("MixArea", "DIYBowl", 1);
    } else if (game.InUse("PourArea")) {
      game.Scrub("PourArea", "DIYBowl", 1);
      if (!std::exchange(pouringChecked, true)) game.CheckScreen("cooking_pouring");
    }
    game.Settle();
  }
  ASSERT_TRUE(game.HasButton("Let the cat eat")) << game.ReportText();
  EXPECT_TRUE(pickedChecked && pouringChecked && stirringChecked);
  game.CheckScreen("cooking_done");
  ASSERT_TRUE(play.Step("Let the cat eat", "Continue"));
  game.CheckScreen("cooking_result");
  // Continue pays and orders the next dish; Back leaves for the hub.
  ASSERT_TRUE(play.Step("Continue", "Ordered"));
  ASSERT_TRUE(play.GoHome("Back"));
  ASSERT_TRUE(play.PlayStory("Just watch", false));

  // Level 8: feeding and the yes-or-no questions, then their result.
  ASSERT_TRUE(play.Feed());
  ASSERT_TRUE(play.Until("YesOrNoQuestionPopupView"));
  game.CheckScreen("yes_or_no_questions");
  for (int question = 0; question < 5 && game.HasButton("Yes"); ++question) {
    game.Click("Yes");
    game.Seconds(2);
    game.Settle();
  }
  ASSERT_TRUE(play.Until("QuestionResultBlurPopupView"));
  game.CheckScreen("question_result");

  // Level 9: the hub with the piggy bank new; the new mode's Play opens it.
  ASSERT_TRUE(play.Step("X", "New mode unlocked!"));
  game.CheckScreen("hub_piggy_bank_unlocked");
  ASSERT_TRUE(play.Step("Play", "PiggyBankPopupView"));
  game.CheckScreen("piggy_bank");
  ASSERT_TRUE(play.Step("X", "New mode unlocked!"));
  ASSERT_TRUE(play.Step("Next", "Piggy bank"));
  game.CheckScreen("hub_level_9");
  // The player comes back later: the next start shows the daily reward.
  game.Restart();
  ASSERT_TRUE(play.Until("Daily Reward", 120));
  game.CheckScreen("daily_reward");
  ASSERT_TRUE(play.Step("Claim", "Piggy bank"));
  ASSERT_TRUE(play.PlayStory("Step in bravely", false));

  // Level 10: feeding; its quiz left with its X.
  ASSERT_TRUE(play.Feed());
  ASSERT_TRUE(play.Until("QuestionPopupView"));

  // Level 11: the hub with the coloring new, and a coloring level played:
  // its part traced by holding the brush, a colour, the part painted, Done.
  ASSERT_TRUE(play.Step("X", "New mode unlocked!"));
  game.CheckScreen("hub_coloring_unlocked");
  ASSERT_TRUE(play.Step("Next", "Coloring"));
  game.CheckScreen("hub_level_11");
  ASSERT_TRUE(play.Step("Coloring", "Tap to start"));
  game.CheckScreen("coloring_page");
  ASSERT_TRUE(play.Step("Tap to start", "Undo"));
  ASSERT_TRUE(game.Drag("Brush", "Brush", 10));
  ASSERT_TRUE(play.Until("Color1"));
  game.CheckScreen("coloring_colours", Touching({"Brush"}));
  game.Click("Color1");
  game.Seconds(1);
  ASSERT_TRUE(game.Scrub("Brush", "Sun", 4));
  game.CheckScreen("coloring_painting", Touching({"Brush"}));
  for (int more = 0; more < 5 && !game.HasButton("Done!"); ++more) game.Scrub("Brush", "Sun", 4);
  ASSERT_TRUE(play.Until("Done!"));
  ASSERT_TRUE(play.Step("Done!", "Level complete!"));
  game.CheckScreen("coloring_complete");
  ASSERT_TRUE(play.Step("Home", "HomeScreenView"));
  game.CheckScreen("hub_after_coloring");
  EXPECT_EQ(game.Game().Container().Resolve<halvane::HalvaneLevelDataController>()->CurrentLevel(), 11);
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

// The same game in a window of another shape: the screen sits in it with
// bars beside it, and what a player must touch is still in view.
TEST(WindowWholeGame, TheFirstLevelsReadAsMeantInAWiderWindow) {
  WindowGame game(700, 900);
  if (!game.DisplayAvailable()) GTEST_SKIP() << game.Why();
  game.Start();
  Play play(game);
  PlayFirstLevels(game, play);
  if (::testing::Test::HasFatalFailure()) return;
  game.CheckScreen("feeding_level_4", Touching({"Fish", "Milk", "Bowl"}));
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

}  // namespace
}  // namespace window_play
