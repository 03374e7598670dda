#include "frontend/terminal/terminal_command.h"

#include <gtest/gtest.h>

#include <string>

namespace frontend {
namespace {

// What a line reads as, in one word, for the table below.
std::string Describe(const ParsedCommand& parsed) {
  if (!parsed.command) return parsed.error.empty() ? "nothing" : "error";
  return std::visit(
      [](const auto& c) -> std::string {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, TapCommand>) return "tap " + std::to_string(c.button);
        if constexpr (std::is_same_v<T, DragCommand>) return "drag " + c.from + " " + c.to + " " + std::to_string(c.holdSeconds);
        if constexpr (std::is_same_v<T, ScrubCommand>) return "scrub " + c.from + " " + c.over + " " + std::to_string(c.seconds);
        if constexpr (std::is_same_v<T, TextCommand>) return "text [" + c.text + "]";
        if constexpr (std::is_same_v<T, BackCommand>) return "back";
        if constexpr (std::is_same_v<T, WaitCommand>) return "wait " + std::to_string(c.seconds);
        if constexpr (std::is_same_v<T, PauseCommand>) return "pause";
        if constexpr (std::is_same_v<T, ResumeCommand>) return "resume";
        if constexpr (std::is_same_v<T, QuitCommand>) return "quit";
      },
      *parsed.command);
}

TEST(TerminalCommandTest, LinesReadAsCommandsOrAsErrorsForThePlayer) {
  const std::pair<const char*, const char*> cases[] = {
      {"3", "tap 3"},
      {"  12 \r", "tap 12"},
      {"0", "error"},
      {"3 4", "error"},
      {"-1", "error"},
      {"drag food_fish bowl", "drag food_fish bowl 3.000000"},
      {"drag food_fish bowl 1.5", "drag food_fish bowl 1.500000"},
      {"drag food_fish", "error"},
      {"drag a b soon", "error"},
      {"scrub Brush Sun", "scrub Brush Sun 10.000000"},
      {"scrub Brush Sun 20", "scrub Brush Sun 20.000000"},
      {"scrub Brush", "error"},
      {"scrub Brush Sun 0", "error"},
      {"scrub Brush Sun 1 2", "error"},
      {"text  Milo the Cat ", "text [Milo the Cat]"},
      {"text", "error"},
      {"back", "back"},
      {"wait 2.5", "wait 2.500000"},
      {"wait", "error"},
      {"wait -1", "error"},
      {"wait nan", "error"},
      {"pause", "pause"},
      {"resume", "resume"},
      {"quit", "quit"},
      {"q", "quit"},
      {"", "nothing"},
      {"   ", "nothing"},
      {"# a comment", "nothing"},
      {"dance", "error"},
      {"back now", "error"},
  };
  for (const auto& [line, expected] : cases) {
    EXPECT_EQ(Describe(ParseTerminalCommand(line)), expected) << "line: '" << line << "'";
  }
  EXPECT_NE(ParseTerminalCommand("dance").error.find("unknown command 'dance'"), std::string::npos);
}

}  // namespace
}  // namespace frontend
