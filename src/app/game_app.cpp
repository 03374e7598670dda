#include "app/game_app.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>

#include "halvane/scenes/loading/progress_slider.h"
#include "pellucor/boot/game_boot.h"
#include "platform/core/application.h"
#include "platform/core/log_console.h"
#include "platform/di/project_context.h"
#include "platform/di/signal_bus.h"
#include "platform/engine.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"

namespace app {
namespace {

std::atomic<bool> gInterrupted{false};

void OnInterrupt(int) { gInterrupted = true; }

// Lines typed by the player, read without blocking the frame loop.
class TerminalInput {
 public:
  enum class Command { None, Pause, Resume, Quit };

  // `quitAtEnd`: the end of input quits (an interactive run).
  explicit TerminalInput(bool quitAtEnd) : quitAtEnd_(quitAtEnd) {}

  Command Poll() {
    if (closed_) return Command::None;
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    while (poll(&fd, 1, 0) > 0) {
      char buffer[256];
      const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
      if (n <= 0) {
        closed_ = true;
        return quitAtEnd_ ? Command::Quit : Command::None;
      }
      pending_.append(buffer, static_cast<std::size_t>(n));
      if (auto eol = pending_.find('\n'); eol != std::string::npos) {
        const std::string line = Trim(pending_.substr(0, eol));
        pending_.erase(0, eol + 1);
        if (line == "pause") return Command::Pause;
        if (line == "resume") return Command::Resume;
        if (line == "quit" || line == "q") return Command::Quit;
        if (!line.empty()) std::printf("unknown command '%s' (pause, resume, quit)\n", line.c_str());
      }
    }
    return Command::None;
  }

 private:
  static std::string Trim(std::string s) {
    const auto first = s.find_first_not_of(" \t\r");
    const auto last = s.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
  }
  std::string pending_;
  bool quitAtEnd_ = true;
  bool closed_ = false;
};

// Prints the loading bar's value, in steps of a tenth, while it is shown.
// The bar is looked up once per scene load, not every frame.
class LoadingBarReport {
 public:
  explicit LoadingBarReport(platform::SceneManager& scenes)
      : sceneLoaded_(scenes.SceneLoaded().Subscribe([this, &scenes](platform::Scene*) {
          bar_ = scenes.FindFirstObjectOfType<halvane::ProgressSlider>();
        })) {}

  void Report() {
    const halvane::ProgressSlider* bar = bar_.Get();
    if (!bar) return;
    const int percent = static_cast<int>(bar->Value() * 10.0F) * 10;
    if (percent == lastPercent_) return;
    lastPercent_ = percent;
    platform::LogConsole::Instance().Info("Loading: " + std::to_string(percent) + "%");
  }

 private:
  platform::ObjectRef<halvane::ProgressSlider> bar_;
  platform::Subscription sceneLoaded_;
  int lastPercent_ = -1;
};

}  // namespace

int RunGame(const AppOptions& options) {
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  platform::Engine engine;
  platform::FrameLoop& loop = engine.loop;
  bool reachedUntilScene = false;
  platform::Subscription sceneLog = engine.scenes.SceneLoaded().Subscribe([&](platform::Scene* scene) {
    platform::LogConsole::Instance().Info("Scene: " + scene->Name());
    if (options.untilScene && scene->Name() == *options.untilScene) reachedUntilScene = true;
  });
  std::shared_ptr<platform::PreferenceStore> prefs =
      platform::OpenPreferenceStore(platform::PrepareDataFolder(options.args));

  pellucor::GameBoot game(engine, prefs, pellucor::GameBootOptions{options.noAppOpenWait});
  LoadingBarReport loadingBar(engine.scenes);
  game.Start();
  // A run bounded by --frames or --until-scene ends by itself, input or not.
  TerminalInput input(!options.frames && !options.untilScene);
  auto& application = platform::Application::Instance();
  const auto frameLength = std::chrono::microseconds(1'000'000 / loop.TargetFrameRate());
  auto last = std::chrono::steady_clock::now();
  long frames = 0;
  bool stopAfterThisFrame = false;
  while (!gInterrupted && !application.IsQuitting() && !stopAfterThisFrame) {
    if (options.frames && frames >= *options.frames) break;
    // The frame after the scene's load is its first frame.
    stopAfterThisFrame = reachedUntilScene;
    switch (input.Poll()) {
      case TerminalInput::Command::Pause: application.ReportPause(true); break;
      case TerminalInput::Command::Resume: application.ReportPause(false); break;
      case TerminalInput::Command::Quit: application.ReportQuit(); break;
      case TerminalInput::Command::None: break;
    }
    const auto now = std::chrono::steady_clock::now();
    loop.Step(std::chrono::duration<double>(now - last).count());
    last = now;
    loadingBar.Report();
    ++frames;
    std::this_thread::sleep_until(now + frameLength);
  }
  application.ReportQuit();  // fires the quit signal and saves
  loop.Step(0);              // lets the last frame's work finish
  return 0;
}

}  // namespace app
