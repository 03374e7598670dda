#pragma once
// The commands the terminal front end reads, one a line:
//   N                    tap button N of the last printed screen
//   drag FROM TO [S]     press on FROM, move onto TO, hold there S seconds
//                        (3 by default), release; FROM and TO name objects
//                        of the world or the UI
//   scrub FROM OVER [S]  press on FROM and carry it back and forth, row by
//                        row, until it has passed over all of OVER, in S
//                        seconds (10 by default); release
//   pour [S]             at the cooking's pour step, pour the chosen
//                        ingredient, the finger moving to and fro over the
//                        pour area until the step is over, for S seconds at
//                        most (15 by default); at its mixing step, stir the
//                        same way
//   text WORDS           type WORDS into the focused input field
//   back                 the back key
//   wait S               let S seconds of game time pass
//   later H              the clocks jump H hours ahead, as if the game had
//                        been left alone that long (a scripted play only)
//   pause, resume        the app going to the background and back
//   quit                 save and leave
// Blank lines and lines starting with '#' are nothing. Seconds and hours
// have bounds (kMax...) so that a typo cannot hold a scripted play for ever.

#include <cstddef>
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
struct PourCommand {
  double seconds = 15.0;  // enough for any ingredient of the shipped tables
};
struct TextCommand {
  std::string text;
};
struct BackCommand {};
struct WaitCommand {
  double seconds = 0.0;
};
struct LaterCommand {
  double hours = 0.0;
};
struct PauseCommand {};
struct ResumeCommand {};
struct QuitCommand {};

using TerminalCommand = std::variant<TapCommand, DragCommand, ScrubCommand, PourCommand, TextCommand, BackCommand,
                                     WaitCommand, LaterCommand, PauseCommand, ResumeCommand, QuitCommand>;

// The longest a command may last or hold, and the furthest `later` jumps.
inline constexpr double kMaxWaitSeconds = 3600.0;
inline constexpr double kMaxGestureSeconds = 600.0;
inline constexpr double kMaxLaterHours = 24.0 * 366.0;
// The longest line read; a longer one is refused without being kept whole.
inline constexpr std::size_t kMaxLineBytes = 4096;

struct ParsedCommand {
  std::optional<TerminalCommand> command;  // none for a blank line or an error
  std::string error;                       // what is wrong with the line, for the player
};

ParsedCommand ParseTerminalCommand(std::string_view line);

// `text` as it is safe to print back: control and other non-printing
// bytes as \xNN, cut after `maxBytes` with a note of how long it was.
std::string Printable(std::string_view text, std::size_t maxBytes = 80);

// The one-line reminder printed after a line that does not read.
extern const char* const kTerminalCommandHelp;

}  // namespace frontend
