#include "frontend/terminal/terminal_front_end.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "frontend/input/key_input.h"
#include "frontend/view/object_points.h"
#include "platform/core/application.h"
#include "platform/core/device.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/tasks/thread_switch.h"
#include "platform/ui/input_field.h"

namespace frontend {
namespace {

// A live screen is printed once it has stayed the same this long.
constexpr double kLiveSettleSeconds = 0.3;
// The screen is looked at every this many frames to see whether it settled.
constexpr int kLookEveryFrames = 6;
// The longest frame a live run steps after a stall (a suspended terminal).
constexpr double kLongestLiveFrame = 0.1;
// The rows of a scrub lie this fraction of the screen's height apart.
constexpr float kScrubRowSpacing = 1.0F / 24.0F;

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The path of a scrub: from `press` (on the carried object, whose screen
// rectangle is `carried`) row by row over `over`. The rows cover `over`
// widened by the carried object's extent around the press, so that whatever
// point of the carried object does the work passes over all of `over`.
std::vector<glm::vec2> ScrubPath(const glm::vec2& press, const platform::Rect& carried, const platform::Rect& over) {
  const glm::vec2 lo = over.Min() - glm::max(glm::vec2(0.0F), carried.Max() - press);
  const glm::vec2 hi = over.Max() + glm::max(glm::vec2(0.0F), press - carried.Min());
  const float step = std::max(1.0F, static_cast<float>(platform::Device::ScreenHeight()) * kScrubRowSpacing);
  std::vector<glm::vec2> path{press};
  bool leftToRight = true;
  for (float y = lo.y;; y = std::min(hi.y, y + step)) {
    path.emplace_back(leftToRight ? lo.x : hi.x, y);
    path.emplace_back(leftToRight ? hi.x : lo.x, y);
    leftToRight = !leftToRight;
    if (y >= hi.y) break;
  }
  return path;
}

// A command line as it is echoed: without its line end.
std::string_view TrimEcho(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  return line;
}

// The to-and-fro path of a pour over `area`: sweeps across its middle, one
// every half second, so the finger moves in every frame.
std::vector<glm::vec2> PourPath(const platform::Rect& area, double seconds) {
  const float y = area.y + area.height * 0.5F;
  const float left = area.x + area.width * 0.2F;
  const float right = area.x + area.width * 0.8F;
  const int sweeps = std::max(1, static_cast<int>(std::ceil(seconds / 0.5)));
  std::vector<glm::vec2> path{{left, y}};
  for (int i = 0; i < sweeps; ++i) path.emplace_back(i % 2 == 0 ? right : left, y);
  return path;
}

}  // namespace

TerminalFrontEnd::TerminalFrontEnd(platform::Engine& engine, const IGameStatus* status, TerminalOptions options)
    : engine_(engine), status_(status), options_(std::move(options)) {}

void TerminalFrontEnd::Run(const std::function<bool()>& shouldStop) {
  if (options_.scripted) {
    RunScripted(shouldStop);
  } else {
    RunLive(shouldStop);
  }
}

// [SECTION] Frames

void TerminalFrontEnd::StepFrame(double dt) {
  // A pour ends once its step is over: the area it pours over fades out.
  if (!pourArea_.empty() && ++framesSincePourLook_ >= kLookEveryFrames) {
    framesSincePourLook_ = 0;
    if (!gestures_.Busy() || !ShownOnScreen(engine_.scenes, pourArea_)) {
      if (gestures_.Busy()) gestures_.Cancel();
      pourArea_.clear();
    }
  }
  gestures_.BeforeFrame(dt);
  if (options_.clock) options_.clock->Advance(std::chrono::duration<double>(dt));
  engine_.loop.Step(dt);
  sinceCommand_ += dt;
  waitLeft_ -= dt;
  sinceLook_ += dt;
  if (gestures_.Busy()) {
    // A gesture in play is not a settled screen; the screen is looked at
    // again once it is over.
    stableFor_ = 0.0;
    sinceLook_ = 0.0;
    framesSinceLook_ = 0;
    return;
  }
  if (++framesSinceLook_ < kLookEveryFrames) return;
  framesSinceLook_ = 0;
  std::string text = Redraw();
  if (text == seenText_) {
    stableFor_ += sinceLook_;
  } else {
    seenText_ = std::move(text);
    stableFor_ = 0.0;
  }
  sinceLook_ = 0.0;
}

bool TerminalFrontEnd::Settled() const {
  if (gestures_.Busy() || waitLeft_ > 0.0) return false;
  return stableFor_ >= options_.settleSeconds || sinceCommand_ >= options_.maxSettleSeconds;
}

std::string TerminalFrontEnd::Redraw() { return BuildScreenReport(engine_.scenes, status_).Format(); }

void TerminalFrontEnd::PrintIfChanged() {
  ScreenReport report = BuildScreenReport(engine_.scenes, status_);
  std::string text = report.Format();
  printed_ = std::move(report);
  if (text == printedText_) return;
  printedText_ = text;
  Say(text);
}

void TerminalFrontEnd::RunScripted(const std::function<bool()>& shouldStop) {
  auto& application = platform::Application::Instance();
  while (!quit_ && !application.IsQuitting()) {
    if (Settled()) {
      PrintIfChanged();
      std::string line;
      if (ReadLine(line, true)) {
        RunLine(line, true);
        continue;  // a command may quit or start a gesture: look again
      }
      // The end of the input, or a signal while waiting for it.
      if (options_.quitAtEndOfInput || !inputClosed_) break;
    }
    // Work handed to the worker threads comes back before the next frame,
    // so it lands on the same frame whatever the machine's speed.
    while (platform::WorkerThreadsBusy() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    StepFrame(kScriptedFrameSeconds);
    if (shouldStop && shouldStop()) break;
  }
  PrintIfChanged();
}

void TerminalFrontEnd::RunLive(const std::function<bool()>& shouldStop) {
  auto& application = platform::Application::Instance();
  using Clock = std::chrono::steady_clock;
  const auto frameLength = std::chrono::microseconds(1'000'000 / std::max(1, engine_.loop.TargetFrameRate()));
  auto last = Clock::now();
  // A scene's first frame comes right after the frame that loaded it, not a
  // paced frame later: a new screen (the loading screen first) shows sooner.
  bool sceneLoaded = false;
  const platform::Subscription loads =
      engine_.scenes.SceneLoaded().Subscribe([&sceneLoaded](platform::Scene*) { sceneLoaded = true; });
  bool printedSinceChange = false;
  std::string lastSeen;
  while (!quit_ && !application.IsQuitting()) {
    std::string line;
    while (!quit_ && !gestures_.Busy() && ReadLine(line, false)) RunLine(line, false);
    if (quit_) break;
    if (inputClosed_ && options_.quitAtEndOfInput && !gestures_.Busy()) break;
    const auto now = Clock::now();
    StepFrame(std::min(kLongestLiveFrame, std::chrono::duration<double>(now - last).count()));
    last = now;
    if (seenText_ != lastSeen) {
      lastSeen = seenText_;
      printedSinceChange = false;
    }
    if (!printedSinceChange && stableFor_ >= kLiveSettleSeconds) {
      PrintIfChanged();
      printedSinceChange = true;
    }
    if (shouldStop && shouldStop()) break;
    if (!std::exchange(sceneLoaded, false)) std::this_thread::sleep_until(now + frameLength);
  }
  PrintIfChanged();
}

// [SECTION] Input

bool TerminalFrontEnd::ReadLine(std::string& line, bool wait) {
  droppedBytes_ = 0;
  for (;;) {
    if (const auto eol = pendingInput_.find('\n'); eol != std::string::npos) {
      if (discarding_) {
        // The end of a line too long to keep: it is refused as a whole.
        discarding_ = false;
        line.clear();
        droppedBytes_ = std::exchange(discardedBytes_, 0) + eol;
        pendingInput_.erase(0, eol + 1);
        return true;
      }
      line = pendingInput_.substr(0, eol);
      pendingInput_.erase(0, eol + 1);
      return true;
    }
    if (pendingInput_.size() > kMaxLineBytes) {
      // No end in sight: what came so far is counted, not kept.
      discarding_ = true;
      discardedBytes_ += pendingInput_.size();
      pendingInput_.clear();
    }
    if (inputClosed_) {
      if (discarding_) {
        discarding_ = false;
        line.clear();
        droppedBytes_ = std::exchange(discardedBytes_, 0) + pendingInput_.size();
        pendingInput_.clear();
        return true;
      }
      if (pendingInput_.empty()) return false;
      line = std::exchange(pendingInput_, {});  // a last line without its end
      return true;
    }
    pollfd fd{options_.inputFd, POLLIN, 0};
    const int ready = poll(&fd, 1, wait ? -1 : 0);
    if (ready <= 0) return false;  // nothing yet, or a signal came
    char buffer[512];
    const ssize_t n = read(options_.inputFd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      inputClosed_ = true;
      continue;
    }
    pendingInput_.append(buffer, static_cast<std::size_t>(n));
  }
}

void TerminalFrontEnd::RunLine(const std::string& line, bool echo) {
  if (droppedBytes_ > 0) {
    Say(fmt::format("a line of {} bytes is too long\n{}\n", droppedBytes_, kTerminalCommandHelp));
    return;
  }
  ParsedCommand parsed = ParseTerminalCommand(line);
  if (!parsed.command) {
    if (!parsed.error.empty()) Say(parsed.error + "\n" + kTerminalCommandHelp + "\n");
    return;
  }
  if (echo) Say("> " + Printable(TrimEcho(line), kMaxLineBytes) + "\n");
  Execute(*parsed.command);
}

void TerminalFrontEnd::Say(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), options_.output);
  std::fflush(options_.output);
}

// [SECTION] Commands

std::optional<glm::vec2> TerminalFrontEnd::PointOf(const std::string& name, std::string& error) const {
  return ScreenPointOf(engine_.scenes, name, error);
}

void TerminalFrontEnd::Execute(const TerminalCommand& command) {
  sinceCommand_ = 0.0;
  stableFor_ = 0.0;
  auto& application = platform::Application::Instance();
  std::visit(Overloaded{
                 [&](const TapCommand& tap) {
                   const ReportButton* button = printed_.Button(tap.button);
                   if (!button) {
                     Say(fmt::format("there is no button {} on this screen\n", tap.button));
                     return;
                   }
                   gestures_.Tap(button->tapPoint);
                 },
                 [&](const DragCommand& drag) {
                   std::string error;
                   const std::optional<glm::vec2> from = PointOf(drag.from, error);
                   const std::optional<glm::vec2> to = from ? PointOf(drag.to, error) : std::nullopt;
                   if (!from || !to) {
                     Say("cannot drag: " + error + "\n");
                     return;
                   }
                   gestures_.Drag(*from, *to, 0.5, drag.holdSeconds);
                 },
                 [&](const ScrubCommand& scrub) {
                   std::string error;
                   const std::optional<glm::vec2> press = PointOf(scrub.from, error);
                   const std::optional<platform::Rect> over =
                       press ? ScreenRectOf(engine_.scenes, scrub.over, error) : std::nullopt;
                   if (!press || !over) {
                     Say("cannot scrub: " + error + "\n");
                     return;
                   }
                   // Something drawn as a point is carried by that point.
                   std::string ignored;
                   const platform::Rect carried = ScreenRectOf(engine_.scenes, scrub.from, ignored)
                                                      .value_or(platform::Rect{press->x, press->y, 0.0F, 0.0F});
                   gestures_.Trace(ScrubPath(*press, carried, *over), scrub.seconds);
                 },
                 [&](const PourCommand& pour) {
                   // The pour step's area, else the mixing step's.
                   std::string error;
                   std::optional<platform::Rect> area;
                   for (const char* name : {"PourArea", "MixArea"}) {
                     if (!ShownOnScreen(engine_.scenes, name)) continue;
                     area = ScreenRectOf(engine_.scenes, name, error);
                     if (!area) continue;
                     pourArea_ = name;
                     framesSincePourLook_ = 0;
                     break;
                   }
                   if (!area) {
                     Say("cannot pour: nothing is being poured or mixed now\n");
                     return;
                   }
                   gestures_.Trace(PourPath(*area, pour.seconds), pour.seconds);
                 },
                 [&](const TextCommand& text) {
                   if (!platform::InputField::Focused()) {
                     // Typing where there is one field to type into focuses it,
                     // as a tap on it would.
                     const ScreenReport now = BuildScreenReport(engine_.scenes, status_);
                     for (const ReportField& field : now.fields) {
                       if (platform::GameObject* object = field.object.Get()) {
                         if (auto* input = object->GetComponent<platform::InputField>()) input->ActivateInputField();
                         break;
                       }
                     }
                   }
                   if (!TypeIntoFocusedField(text.text)) Say("there is no text field to type into\n");
                 },
                 [&](const BackCommand&) {
                   if (!PressBackKey()) Say("nothing takes the back key now\n");
                 },
                 [&](const WaitCommand& wait) { waitLeft_ = wait.seconds; },
                 [&](const LaterCommand& later) {
                   if (!options_.clock) {
                     Say("the clock moves only in a play piped in from a file\n");
                     return;
                   }
                   options_.clock->Advance(std::chrono::duration<double>(later.hours * 3600.0));
                 },
                 // As on a phone: the focus goes before the pause and comes back after it.
                 [&](const PauseCommand&) {
                   application.ReportFocus(false);
                   application.ReportPause(true);
                 },
                 [&](const ResumeCommand&) {
                   application.ReportPause(false);
                   application.ReportFocus(true);
                 },
                 [&](const QuitCommand&) { quit_ = true; },
             },
             command);
}

}  // namespace frontend
