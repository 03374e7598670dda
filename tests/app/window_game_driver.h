#pragma once
// The whole game in-process in a window of its own X server, played the way
// a person plays it: every press, move, release, typed text and key goes to
// the window as an SDL event (SDL_PushEvent), which the front end reads as
// it reads the real mouse and keyboard. Game time moves one 1/60 s frame at
// a time on a manual clock; the work of the worker threads is back before
// each frame, so a play is the same on every run.
//
// Each checked screen is drawn, written as a PNG file (to
// $ZEPHLY_SCREENSHOT_DIR, else the build tree's tests/window_screens) and
// judged from the window's own draw list (window_screen_check.h).

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "frontend/support/xvfb_display.h"
#include "frontend/view/screen_report.h"
#include "frontend/window/window_front_end.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/storage/temp_dir.h"
#include "window_screen_check.h"

namespace pellucor {
class GameBoot;
}
namespace platform {
class PreferenceStore;
}

namespace window_play {

class WindowGame {
 public:
  // A new player (or the one `arrange` stores first) in a window of
  // `width` x `height`; the display and the game are not started yet.
  WindowGame(int width, int height);
  ~WindowGame();
  WindowGame(const WindowGame&) = delete;
  WindowGame& operator=(const WindowGame&) = delete;

  // False (with Why()) when no X server can run here.
  bool DisplayAvailable() const { return display_.Available(); }
  const std::string& Why() const { return display_.Why(); }

  // Opens the window and starts the game over `prefs` (a new data folder
  // when null).
  void Start(const std::function<void(platform::PreferenceStore&)>& arrange = {});
  // Quits the game as closing the window does (its data saved) and starts
  // it again over the same data, in a new window.
  void Restart();

  // [SECTION] Time
  void Frame();
  void Frames(int count);
  void Seconds(double seconds);
  // Frames until the screen has stayed the same for half a second of game
  // time (at most `longest` seconds).
  void Settle(double longest = 30.0);
  // Frames until `done` (at most `longest` seconds of game time); false
  // when it never came.
  bool RunUntil(const std::function<bool()>& done, double longest = 60.0);

  // [SECTION] What the player sees
  frontend::ScreenReport Report() const;
  std::string ReportText() const { return Report().Format(); }
  // The button whose label is `label` (else the first whose label holds it).
  std::optional<frontend::ReportButton> Button(const std::string& label) const;
  bool HasButton(const std::string& label) const { return Button(label).has_value(); }
  bool Shows(const std::string& text) const;
  // True when the object named `name` is active and not faded out by the
  // canvas groups above it (a touch area shows nothing of its own).
  bool InUse(const std::string& name) const;

  // [SECTION] The mouse and the keys
  // A click on the button labelled `label`; false (with a failure naming
  // what is on the screen) when there is none.
  bool Click(const std::string& label);
  void ClickAt(glm::vec2 screen);
  // Pressed on the object named `from`, carried in small steps onto `to`,
  // held there `holdSeconds`, released. False when either is not shown.
  bool Drag(const std::string& from, const std::string& to, double holdSeconds);
  // The same between two screen points.
  void DragBetween(glm::vec2 from, glm::vec2 to, double holdSeconds);
  // Pressed at the first point, moved to each next one a frame later,
  // released at the last.
  void DragAlong(const std::vector<glm::vec2>& points);
  // Pressed on `from` and carried back and forth over `over` for `seconds`,
  // moving every frame (as stirring or pouring wants).
  bool Scrub(const std::string& from, const std::string& over, double seconds);
  void Type(const std::string& text);
  void Key(int sdlKey);

  // [SECTION] Checks
  // Draws the screen, writes it as `name`.png and reports each problem a
  // player would see as a test failure.
  void CheckScreen(const std::string& name, ScreenExpectations expected = {});
  const std::vector<std::string>& CheckedScreens() const { return checked_; }

  platform::Engine& Engine() { return *engine_; }
  pellucor::GameBoot& Game() { return *game_; }
  frontend::WindowFrontEnd& Window() { return *window_; }
  std::filesystem::path ScreensFolder() const;

 private:
  void PushMouse(unsigned type, glm::vec2 screen);

  frontend::testing::XvfbDisplay display_;
  int width_;
  int height_;
  platform::TempDir data_;
  std::shared_ptr<platform::ManualClock> clock_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<pellucor::GameBoot> game_;
  std::unique_ptr<frontend::WindowFrontEnd> window_;
  std::vector<std::string> checked_;
};

}  // namespace window_play
