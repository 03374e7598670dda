/*
 * Plays the game in its window by queueing SDL events and stepping the loop one 1/60 s frame at a
 * time. Start builds the engine, then the game, then the window, and must come before any call
 * that reads them. The input helpers push an event and run a frame, so the loop has stepped with
 * it when they return. Labels and object names are looked up in the engine's scenes to find the
 * points to press. The clock, the data folder and the list of checked screens outlast a Restart.
 */
#include "window_game_driver.h"

#include <gtest/gtest.h>
#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "app/zephly_boot.h"
#include "frontend/view/object_points.h"
#include "pellucor/boot/game_boot.h"
#include "platform/core/application.h"
#include "platform/core/log_console.h"
#include "platform/core/random.h"
#include "platform/storage/preference_store.h"
#include "platform/tasks/thread_switch.h"
#include "platform/ui/canvas_group.h"

namespace window_play {
namespace {

// 1.0 keeps the division in floating point; 1 / 60 would be 0 and game time would stand still.
constexpr double kFrameSeconds = 1.0 / 60;
// Where the clock starts: 2024-01-01 00:00 UTC.
constexpr std::chrono::seconds kPlayStart{1'704'067'200};
// A screen unchanged this long has settled.
constexpr double kSettledSeconds = 0.5;
// A drag moves the pointer in this many steps, one a frame.
constexpr int kDragSteps = 20;

}  // namespace

// engine_, game_ and window_ stay null until Start; only the display can be asked about before
// that.
WindowGame::WindowGame(int width, int height)
    : width_(width),
      height_(height),
      clock_(std::make_shared<platform::ManualClock>(platform::SystemTime(kPlayStart))) {}

// The window and the game were built on a reference to the engine, so they go first. Defined here
// because the header only forward declares GameBoot, and unique_ptr needs the full type to delete
// it.
WindowGame::~WindowGame() {
  window_.reset();
  game_.reset();
  engine_.reset();
}

void WindowGame::Start(const std::function<void(platform::PreferenceStore&)>& arrange) {
  // The screens of an earlier play in a window of this size go.
  if (checked_.empty()) {
    // checked_ survives a Restart, so screens already taken in this play are kept. At 540 x 960
    // the prefix is "540x960_", and files of other sizes stay.
    const std::string prefix = std::to_string(width_) + "x" + std::to_string(height_) + "_";
    std::error_code error;
    // With an error code given, a folder that does not exist yet yields an empty loop instead of
    // an exception.
    for (const auto& file : std::filesystem::directory_iterator(ScreensFolder(), error)) {
      if (file.path().filename().string().rfind(prefix, 0) == 0) std::filesystem::remove(file.path(), error);
    }
  }
  // These objects live as long as the process, so what an earlier play left in them is reset, and
  // both generators start from the same seed each time.
  platform::Application::Instance().ResetForTests();
  platform::LogConsole::Instance().Clear();
  platform::Random::Global().Seed(1);
  platform::GuidSource::Global().Seed(1);
  clock_->SetUtc(platform::SystemTime(kPlayStart));
  engine_ = std::make_unique<platform::Engine>(clock_);
  auto prefs = std::make_shared<platform::PreferenceStore>(data_.Path());
  // The stored data must be in place before the game boots on it. Restart passes no `arrange`, so
  // the game then finds what the last run left in the folder.
  if (arrange) {
    arrange(*prefs);
    prefs->Save();
  }
  game_ = app::BootZephly(*engine_, prefs, pellucor::GameBootOptions{true});
  frontend::WindowOptions options;
  options.width = width_;
  options.height = height_;
  options.softwareRenderer = true;
  window_ = std::make_unique<frontend::WindowFrontEnd>(*engine_, options);
  window_->RecordDrawList(true);
  game_->Start();
}

void WindowGame::Restart() {
  platform::Application::Instance().ReportQuit();
  // A step of zero seconds gives the loop a pass after the quit without moving game time on.
  engine_->loop.Step(0);
  // Background work ends before the objects go and before Start opens the same data folder again.
  platform::WaitForBackgroundWork();
  window_.reset();
  game_.reset();
  engine_.reset();
  Start();
}

// [SECTION] Time

void WindowGame::Frame() {
  while (platform::WorkerThreadsBusy() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
  // Events come before the step so that input queued by the caller is there for it. The clock and
  // the loop move by the same amount, and drawing last shows the result of this step.
  window_->PumpEvents();
  clock_->Advance(std::chrono::duration<double>(kFrameSeconds));
  engine_->loop.Step(kFrameSeconds);
  window_->DrawIfChanged();
}

void WindowGame::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

// Adding 0.5 rounds to the nearest frame: 0.01 s is 0.6 of a frame, becomes 1.1 and runs one
// frame, where a plain cast would run none.
void WindowGame::Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }

void WindowGame::Settle(double longest) {
  std::string last = ReportText();
  double stable = 0.0;
  // The report is compared every 6 frames, a tenth of a second, so about five equal comparisons in
  // a row end the wait. Running out of `longest` ends it too, without a failure.
  for (double waited = 0.0; waited < longest && stable < kSettledSeconds; waited += 6 * kFrameSeconds) {
    Frames(6);
    std::string now = ReportText();
    if (now == last) {
      stable += 6 * kFrameSeconds;
    } else {
      last = std::move(now);
      stable = 0.0;
    }
  }
}

bool WindowGame::RunUntil(const std::function<bool()>& done, double longest) {
  // The condition is asked before each frame, so one that already holds costs no frame; the last
  // call covers the final frame.
  for (double waited = 0.0; waited < longest; waited += kFrameSeconds) {
    if (done()) return true;
    Frame();
  }
  return done();
}

// [SECTION] What the player sees

frontend::ScreenReport WindowGame::Report() const { return frontend::BuildScreenReport(engine_->scenes, nullptr); }

std::optional<frontend::ReportButton> WindowGame::Button(const std::string& label) const {
  const frontend::ScreenReport report = Report();
  // Exact labels are tried over the whole report first, so "Play" is not lost to a "Play again"
  // that stands earlier.
  for (const frontend::ReportButton& button : report.buttons) {
    if (button.label == label) return button;
  }
  for (const frontend::ReportButton& button : report.buttons) {
    if (button.label.find(label) != std::string::npos) return button;
  }
  return std::nullopt;
}

bool WindowGame::Shows(const std::string& text) const { return ReportText().find(text) != std::string::npos; }

bool WindowGame::InUse(const std::string& name) const {
  const platform::GameObject* object = frontend::FindObjectByName(engine_->scenes, name);
  return object && object->ActiveInHierarchy() && platform::CanvasGroup::EffectiveAlpha(*object) > 0.5F &&
         platform::CanvasGroup::EffectiveInteractable(*object);
}

// [SECTION] The mouse and the keys

void WindowGame::PushMouse(unsigned type, glm::vec2 screen) {
  const glm::vec2 at = window_->ToWindow(screen);
  SDL_Event event{};
  event.type = type;
  // The members of SDL_Event share their memory, so only the one that fits the type is filled in.
  if (type == SDL_MOUSEMOTION) {
    event.motion.windowID = SDL_GetWindowID(window_->Window());
    event.motion.x = static_cast<Sint32>(at.x);
    event.motion.y = static_cast<Sint32>(at.y);
    event.motion.state = SDL_BUTTON_LMASK;
  } else {
    event.button.windowID = SDL_GetWindowID(window_->Window());
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(at.x);
    event.button.y = static_cast<Sint32>(at.y);
  }
  // SDL_PushEvent gives 1 only when the event was queued. ASSERT_EQ returns from the function it
  // stands in, which must therefore be void.
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void WindowGame::ClickAt(glm::vec2 screen) {
  // Press and release get a frame each, so the loop steps once with the button held down.
  PushMouse(SDL_MOUSEBUTTONDOWN, screen);
  Frame();
  PushMouse(SDL_MOUSEBUTTONUP, screen);
  Frame();
}

bool WindowGame::Click(const std::string& label) {
  const std::optional<frontend::ReportButton> button = Button(label);
  if (!button) {
    ADD_FAILURE() << "there is no button \"" << label << "\" to click on this screen:\n" << ReportText();
    return false;
  }
  ClickAt(button->tapPoint);
  return true;
}

void WindowGame::DragBetween(glm::vec2 from, glm::vec2 to, double holdSeconds) {
  PushMouse(SDL_MOUSEBUTTONDOWN, from);
  Frame();
  for (int step = 1; step <= kDragSteps; ++step) {
    // The cast avoids an integer division that would be 0 until the last step. From x 100 to 300,
    // step 5 is at 150 and step 20 exactly at 300.
    PushMouse(SDL_MOUSEMOTION, from + (to - from) * (static_cast<float>(step) / kDragSteps));
    Frame();
  }
  Seconds(holdSeconds);
  PushMouse(SDL_MOUSEBUTTONUP, to);
  Frame();
}

bool WindowGame::Drag(const std::string& from, const std::string& to, double holdSeconds) {
  std::string error;
  const std::optional<glm::vec2> start = frontend::ScreenPointOf(engine_->scenes, from, error);
  // The target is looked up only when the start was found, so `error` keeps the message about the
  // first name that failed.
  const std::optional<glm::vec2> end = start ? frontend::ScreenPointOf(engine_->scenes, to, error) : std::nullopt;
  if (!start || !end) {
    ADD_FAILURE() << "cannot drag " << from << " onto " << to << ": " << error << "\n" << ReportText();
    return false;
  }
  DragBetween(*start, *end, holdSeconds);
  return true;
}

void WindowGame::DragAlong(const std::vector<glm::vec2>& points) {
  if (points.empty()) return;
  PushMouse(SDL_MOUSEBUTTONDOWN, points.front());
  Frame();
  for (std::size_t i = 1; i < points.size(); ++i) {
    PushMouse(SDL_MOUSEMOTION, points[i]);
    Frame();
  }
  PushMouse(SDL_MOUSEBUTTONUP, points.back());
  Frame();
}

bool WindowGame::Scrub(const std::string& from, const std::string& over, double seconds) {
  std::string error;
  const std::optional<glm::vec2> start = frontend::ScreenPointOf(engine_->scenes, from, error);
  const std::optional<platform::Rect> area =
      start ? frontend::ScreenRectOf(engine_->scenes, over, error) : std::nullopt;
  if (!start || !area) {
    ADD_FAILURE() << "cannot scrub " << from << " over " << over << ": " << error << "\n" << ReportText();
    return false;
  }
  std::vector<glm::vec2> path{*start};
  const int frames = static_cast<int>(seconds / kFrameSeconds);
  for (int i = 0; i < frames; ++i) {
    // Across the area and back, about once a second, down and up it too.
    const float across = 0.5F + 0.4F * std::sin(static_cast<float>(i) * 0.1F);
    // Both sines keep within 0.1 to 0.9 of the area, clear of its edges. One sweep across takes
    // about 63 frames and one down about 170, so the path keeps crossing at other heights.
    const float down = 0.5F + 0.4F * std::sin(static_cast<float>(i) * 0.037F);
    path.emplace_back(area->x + area->width * across, area->y + area->height * down);
  }
  DragAlong(path);
  return true;
}

void WindowGame::Type(const std::string& text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  event.text.windowID = SDL_GetWindowID(window_->Window());
  // The event starts zeroed and its last byte is never written, so the text stays terminated;
  // longer text is cut.
  std::strncpy(event.text.text, text.c_str(), sizeof event.text.text - 1);
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  Frame();
}

void WindowGame::Key(int sdlKey) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.windowID = SDL_GetWindowID(window_->Window());
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = sdlKey;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  // Down and up are both queued before the one frame, unlike a mouse click, and the reused event
  // keeps its window and key.
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  Frame();
}

// [SECTION] Checks

std::filesystem::path WindowGame::ScreensFolder() const {
  if (const char* folder = std::getenv("ZEPHLY_SCREENSHOT_DIR")) return folder;
  return ZEPHLY_WINDOW_SCREENS_DIR;
}

void WindowGame::CheckScreen(const std::string& name, ScreenExpectations expected) {
  // The capture comes before Present, after which the back buffer need not hold the picture any
  // more.
  window_->Draw();
  const frontend::Screenshot shot = window_->Capture();
  window_->Present();
  std::error_code made;
  std::filesystem::create_directories(ScreensFolder(), made);
  std::string error;
  // The number comes from the screens checked so far, as in "540x960_1_home.png", so files follow
  // the order of play and a repeated name overwrites nothing.
  const std::string file = std::to_string(checked_.size() + 1) + "_" + name + ".png";
  if (!shot.SavePng(ScreensFolder() / (std::to_string(width_) + "x" + std::to_string(height_) + "_" + file), &error)) {
    ADD_FAILURE() << "the screenshot " << file << " cannot be written: " << error;
  }
  checked_.push_back(name);
  // A size of zero or less in the expectations stands for the size of the screenshot.
  if (expected.windowWidth <= 0.0F) expected.windowWidth = static_cast<float>(shot.width);
  if (expected.windowHeight <= 0.0F) expected.windowHeight = static_cast<float>(shot.height);
  const std::vector<std::string> problems = ScreenProblems(window_->LastDrawList(), expected);
  for (const std::string& problem : problems) ADD_FAILURE() << "on the screen " << name << ": " << problem;
  if (!problems.empty()) ADD_FAILURE() << "the screen " << name << " shows:\n" << ReportText();
}

}  // namespace window_play
