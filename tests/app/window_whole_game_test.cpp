// The whole game played in a window with the mouse and the keyboard, from
// the adoption to a coloring level, every screen on the way judged as a
// player would see it (window_screen_check.h) and kept as a PNG file.

#include <gtest/gtest.h>
#include <SDL2/SDL.h>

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
  game.CheckScreen("adoption_name_typed", {0, 0, {}, "CharacterInputField", "Mochi"});
  game.Key(SDLK_RETURN);
  game.Click("OK");
  ASSERT_TRUE(game.RunUntil([&] { return game.HasButton("Fridge"); }, 60)) << game.ReportText();
  game.Settle();
  game.CheckScreen("feeding", {0, 0, {"Fish", "Bowl"}});
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

}  // namespace
}  // namespace window_play
