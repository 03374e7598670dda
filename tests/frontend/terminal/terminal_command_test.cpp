/*
 * Feeds single lines to ParseTerminalCommand and checks the command or the error text that comes
 * back. Describe flattens a result into a short string, so that one table can cover good lines,
 * refused lines and lines that mean nothing. The second test looks at how the error messages show
 * unprintable and overlong input.
 */
#include "frontend/terminal/terminal_command.h"

#include <gtest/gtest.h>

#include <string>

namespace frontend {
namespace {

// What a line reads as, in one word, for the table below.
std::string Describe(const ParsedCommand& parsed) {
  // Without a command, an empty error marks a line to skip, such as a blank or a comment, and a
  // filled one marks a refusal.
  if (!parsed.command) return parsed.error.empty() ? "nothing" : "error";
  return std::visit(
      [](const auto& c) -> std::string {
        using T = std::decay_t<decltype(c)>;
        // std::to_string writes a floating-point value with six decimals, which is why the table
        // expects "3.000000" for 3 seconds. The constexpr tests drop the branches of other types,
        // so c.button is compiled for a TapCommand only.
        if constexpr (std::is_same_v<T, TapCommand>) return "tap " + std::to_string(c.button);
        if constexpr (std::is_same_v<T, DragCommand>) return "drag " + c.from + " " + c.to + " " + std::to_string(c.holdSeconds);
        if constexpr (std::is_same_v<T, ScrubCommand>) return "scrub " + c.from + " " + c.over + " " + std::to_string(c.seconds);
        if constexpr (std::is_same_v<T, PourCommand>) return "pour " + std::to_string(c.seconds);
        if constexpr (std::is_same_v<T, TextCommand>) return "text [" + c.text + "]";
        if constexpr (std::is_same_v<T, BackCommand>) return "back";
        if constexpr (std::is_same_v<T, WaitCommand>) return "wait " + std::to_string(c.seconds);
        if constexpr (std::is_same_v<T, LaterCommand>) return "later " + std::to_string(c.hours);
        if constexpr (std::is_same_v<T, PauseCommand>) return "pause";
        if constexpr (std::is_same_v<T, ResumeCommand>) return "resume";
        if constexpr (std::is_same_v<T, QuitCommand>) return "quit";
      },
      *parsed.command);
}

TEST(TerminalCommandTest, LinesReadAsCommandsOrAsErrorsForThePlayer) {
  // The rows pin the defaults for a missing time (drag 3, scrub 10, pour 15 seconds) and the
  // limits: wait takes 3600 but not 3600.5, drag takes 600, scrub refuses 601. Zero is refused for
  // a tap, a scrub, a pour and later. Text loses its outer spaces but keeps the inner ones.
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
      {"pour", "pour 15.000000"},
      {"pour 2", "pour 2.000000"},
      {"pour 0", "error"},
      {"pour 2 3", "error"},
      {"later 24", "later 24.000000"},
      {"later 0", "error"},
      {"later", "error"},
      // Out of a sane range: a typo would hold a scripted play for ever.
      {"wait 3600", "wait 3600.000000"},
      {"wait 3600.5", "error"},
      {"wait 1e300", "error"},
      {"wait inf", "error"},
      {"drag Fish Bowl 600", "drag Fish Bowl 600.000000"},
      {"drag Fish Bowl 1e300", "error"},
      {"scrub Brush Sun 601", "error"},
      {"pour 1e9", "error"},
      {"later 1e300", "error"},
  };
  for (const auto& [line, expected] : cases) {
    EXPECT_EQ(Describe(ParseTerminalCommand(line)), expected) << "line: '" << line << "'";
  }
  EXPECT_NE(ParseTerminalCommand("dance").error.find("unknown command 'dance'"), std::string::npos);
  // The number is quoted as it was typed, together with the range that it missed.
  EXPECT_EQ(ParseTerminalCommand("wait 1e300").error, "wait: '1e300' is not a number of seconds from 0 to 3600");
}

TEST(TerminalCommandTest, WhatALineHoldsIsPrintedBackSafelyAndShort) {
  // A NUL byte no longer cuts the message short: it is shown, as are the
  // other control bytes.
  const ParsedCommand nul = ParseTerminalCommand(std::string("dance\0now", 9));
  // The line was built with an explicit length of 9 (5 letters, the NUL and 3 letters), since a
  // plain literal would end at the NUL.
  EXPECT_EQ(nul.error, "'dance\\x00now' holds a NUL byte");
  EXPECT_EQ(ParseTerminalCommand("jump\x1b[2J\x07").error, "unknown command 'jump\\x1b[2J\\x07'");
  // A long line is refused whole and named by its length, not echoed.
  const std::string huge(200 * 1024, 'x');
  const ParsedCommand refused = ParseTerminalCommand(huge);
  // 200 * 1024 is 204800, the length the message must name.
  EXPECT_EQ(refused.error, "a line of 204800 bytes is too long");
  const std::string junk = "\xff\xfe" + std::string(300, '\x01');
  const std::string shown = ParseTerminalCommand(junk).error;
  // An escaped byte such as \x01 takes four characters, so the bound leaves room for 80 of them
  // and 64 characters of wording, 384 in all. The junk holds 2 + 300 = 302 bytes, and the message
  // must give that full length although it shows only a part.
  EXPECT_LT(shown.size(), 80U * 4 + 64) << shown;
  EXPECT_NE(shown.find("... (302 bytes)"), std::string::npos) << shown;

  EXPECT_EQ(Printable("ok \xc3\xa9", 10), "ok \xc3\xa9") << "letters of UTF-8 pass";
  // The limit counts what is kept of the text; the dots and the length are added after it.
  EXPECT_EQ(Printable("abcdef", 3), "abc... (6 bytes)");
}

}  // namespace
}  // namespace frontend
