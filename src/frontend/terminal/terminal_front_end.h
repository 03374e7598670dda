#pragma once
// The game in a terminal: after each change it prints what the player sees
// (ScreenReport: the screens and popups, the numbered buttons, the status
// line) and it reads commands (TerminalCommand) from its input.
//
// Two ways to run:
//   live      a person types: commands run as they come, frames follow the
//             wall clock at the loop's target rate, and a screen is printed
//             once it has stayed unchanged for a moment;
//   scripted  a file of commands is played: the next command is read only
//             when the last one has finished and the screen has settled
//             (unchanged for `settleSeconds` of game time), and frames of a
//             fixed 1/60 s run as fast as the machine allows. Before each
//             frame it waits for work on the worker threads to come back,
//             and it moves the given manual clock by each step, so the same
//             file on the same seeds plays the same game every time.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "frontend/input/gesture_player.h"
#include "frontend/input/pointer_input.h"
#include "frontend/status/game_status.h"
#include "frontend/terminal/terminal_command.h"
#include "frontend/view/screen_report.h"

namespace platform {
class Engine;
class ManualClock;
}  // namespace platform

namespace frontend {

struct TerminalOptions {
  bool scripted = false;
  // The end of the input quits; else the game runs on (until `shouldStop`).
  bool quitAtEndOfInput = true;
  int inputFd = 0;
  std::FILE* output = stdout;
  // Moved by every scripted frame when set.
  std::shared_ptr<platform::ManualClock> clock;
  // A screen unchanged this long has settled (game seconds when scripted).
  double settleSeconds = 0.5;
  // A screen that keeps changing is taken as settled after this long.
  double maxSettleSeconds = 30.0;
};

class TerminalFrontEnd {
 public:
  static constexpr double kScriptedFrameSeconds = 1.0 / 60.0;

  // `status` may be null; it must outlive the front end.
  TerminalFrontEnd(platform::Engine& engine, const IGameStatus* status, TerminalOptions options);

  // Runs frames until a quit command, the end of the input (when it quits),
  // the application quitting, or `shouldStop` returning true after a frame.
  void Run(const std::function<bool()>& shouldStop = {});

  // Runs one command as if it had been read.
  void Execute(const TerminalCommand& command);
  // Steps one frame of `dt` seconds: the gesture's pointer, the clock, the
  // loop, then the settle bookkeeping.
  void StepFrame(double dt);
  // True when no command, gesture or wait is in progress and the screen has
  // settled.
  bool Settled() const;
  // The report of the screen now, as printed (the terminal's redraw).
  std::string Redraw();
  // Prints the screen when it differs from the one printed last; the
  // numbers of later taps refer to it.
  void PrintIfChanged();

  PointerInput& Pointer() { return pointer_; }
  bool QuitRequested() const { return quit_; }
  const ScreenReport& LastPrinted() const { return printed_; }

 private:
  void RunScripted(const std::function<bool()>& shouldStop);
  void RunLive(const std::function<bool()>& shouldStop);
  // Reads one whole line; false at the end of the input. Blocks when
  // `wait`, else returns false at once when no line is complete.
  bool ReadLine(std::string& line, bool wait);
  void RunLine(const std::string& line, bool echo);
  void Say(const std::string& text);
  std::optional<glm::vec2> PointOf(const std::string& name, std::string& error) const;

  platform::Engine& engine_;
  const IGameStatus* status_;
  TerminalOptions options_;
  PointerInput pointer_;
  GesturePlayer gestures_{pointer_};

  ScreenReport printed_;
  std::string printedText_;
  std::string seenText_;
  double stableFor_ = 0.0;
  double sinceLook_ = 0.0;
  int framesSinceLook_ = 0;
  double sinceCommand_ = 0.0;
  double waitLeft_ = 0.0;
  std::string pendingInput_;
  std::string pourArea_;  // what a pour in play pours over
  int framesSincePourLook_ = 0;
  bool discarding_ = false;         // within a line too long to keep
  std::size_t discardedBytes_ = 0;  // of that line so far
  std::size_t droppedBytes_ = 0;    // of the line just read, when refused whole
  bool inputClosed_ = false;
  bool quit_ = false;
};

}  // namespace frontend
