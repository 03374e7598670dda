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

#include "corbelin/installers/corbelin_installer.h"
#include "halvane/installers/halvane_installer.h"
#include "halvane/scenes/loading/loading_scene.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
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

  Command Poll() {
    if (closed_) return Command::None;
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    while (poll(&fd, 1, 0) > 0) {
      char buffer[256];
      const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
      if (n <= 0) {
        closed_ = true;
        return Command::Quit;  // end of input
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
  bool closed_ = false;
};

}  // namespace

int RunGame(const AppOptions& options) {
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  platform::Engine engine;
  platform::FrameLoop& loop = engine.loop;
  corbelin::RegisterFoundationAssets(engine.assets);
  halvane::RegisterHalvaneLoadingScene(engine.assets, engine.scenes);
  // The main scene's content comes with the game's scene installers.
  engine.scenes.RegisterSceneBuilder("1.MainScene", [](platform::Scene&) {});
  platform::Subscription sceneLog = engine.scenes.SceneLoaded().Subscribe([](platform::Scene* scene) {
    platform::LogConsole::Instance().Info("Scene: " + scene->Name());
  });
  auto prefs = std::make_shared<platform::PreferenceStore>(platform::PrepareDataFolder(options.args));

  corbelin::RegisterFoundationTypes();
  halvane::RegisterTemplateTypes();
  auto project = std::make_unique<platform::ProjectContext>();
  project->Container().Bind<platform::PreferenceStore>().FromInstance(prefs).AsSingle();
  project->Install<corbelin::CorbelinInstaller>();
  project->Install<halvane::HalvaneInstaller>();
  project->FinishInstall();
  // The loading scene loads the game data and the player data, then moves on.
  engine.scenes.LoadScene("0.LoadingScene");

  TerminalInput input;
  auto& application = platform::Application::Instance();
  const auto frameLength = std::chrono::microseconds(1'000'000 / loop.TargetFrameRate());
  auto last = std::chrono::steady_clock::now();
  long frames = 0;
  while (!gInterrupted && !application.IsQuitting()) {
    if (options.frames && frames >= *options.frames) break;
    switch (input.Poll()) {
      case TerminalInput::Command::Pause: application.ReportPause(true); break;
      case TerminalInput::Command::Resume: application.ReportPause(false); break;
      case TerminalInput::Command::Quit: application.ReportQuit(); break;
      case TerminalInput::Command::None: break;
    }
    const auto now = std::chrono::steady_clock::now();
    loop.Step(std::chrono::duration<double>(now - last).count());
    last = now;
    ++frames;
    std::this_thread::sleep_until(now + frameLength);
  }
  application.ReportQuit();  // fires the quit signal and saves
  loop.Step(0);              // lets the last frame's work finish
  project.reset();
  return 0;
}

}  // namespace app
