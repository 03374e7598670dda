#pragma once
// The commands the terminal front end reads, one a line:
//   N                    tap button N of the last printed screen
//   drag FROM TO [S]     press on FROM, move onto TO, hold there S seconds
//                        (3 by default), release; FROM and TO name objects
//                        of the world or the UI
//   scrub FROM OVER [S]  press on FROM and carry it back and forth, row by
//                        row, until it has passed over all of OVER, in S
//                        seconds (10 by default); release
//   text WORDS           type WORDS into the focused input field
//   back                 the back key
//   wait S               let S seconds of game time pass
//   pause, resume        the app going to the background and back
//   quit                 save and leave
// Blank lines and lines starting with '#' are nothing.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace frontend {

struct TapCommand {
  int button = 0;
};
struct DragCommand {
  std::string from;
  std::string to;
  double holdSeconds = 3.0;
};
struct ScrubCommand {
  std::string from;
  std::string over;
  double seconds = 10.0;
};
struct TextCommand {
  std::string text;
};
struct BackCommand {};
struct WaitCommand {
  double seconds = 0.0;
};
struct PauseCommand {};
struct ResumeCommand {};
struct QuitCommand {};

using TerminalCommand = std::variant<TapCommand, DragCommand, ScrubCommand, TextCommand, BackCommand, WaitCommand,
                                     PauseCommand, ResumeCommand, QuitCommand>;

struct ParsedCommand {
  std::optional<TerminalCommand> command;  // none for a blank line or an error
  std::string error;                       // what is wrong with the line, for the player
};

ParsedCommand ParseTerminalCommand(std::string_view line);

// The one-line reminder printed after a line that does not read.
extern const char* const kTerminalCommandHelp;

}  // namespace frontend
