#include "app/game_app.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>
#include <string>

#include "app/console_output.h"
#include "app/game_status.h"
#include "app/zephly_boot.h"
#include "frontend/terminal/terminal_front_end.h"
#include "frontend/window/display.h"
#include "frontend/window/window_front_end.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/others/state_machine/state_signals.h"
#include "halvane/scenes/loading/progress_slider.h"
#include "pellucor/main/game_state/i_game_state.h"
#include "pellucor/main/game_state/states/evaluate_next_game_state.h"
#include "pellucor/main/game_state/states/pre_process_evaluate_next_game_state.h"
#include "platform/core/application.h"
#include "platform/core/log_console.h"
#include "platform/core/random.h"
#include "platform/di/project_context.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "platform/tasks/thread_switch.h"

namespace app {
namespace {

std::atomic<bool> gInterrupted{false};

void OnInterrupt(int) { gInterrupted = true; }

// Where a seeded replay's clock starts: 2024-01-01 00:00 UTC.
constexpr std::chrono::seconds kReplayStart{1'704'067'200};

// True when standard input is a file or a pipe: commands to be played as a
// script, not typed by a person.
bool InputIsScript() {
  struct stat info {};
  if (fstat(STDIN_FILENO, &info) != 0) return false;
  return S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode);
}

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

// Prints each main game state the level loop routes to, with the level (the
// two evaluation states only pass on).
class GameStateReport {
 public:
  explicit GameStateReport(platform::DiContainer& project)
      : levels_(project.Resolve<halvane::HalvaneLevelDataController>()),
        entered_(project.Resolve<platform::SignalBus>()->Subscribe<halvane::OnStateEnterSignal>(
            [this](const halvane::OnStateEnterSignal& signal) { Report(signal); })) {}

 private:
  void Report(const halvane::OnStateEnterSignal& signal) {
    // A state entered from inside another's entry is announced twice.
    const halvane::IState* entered = signal.State.get();
    const bool same = !last_.owner_before(signal.State) && !signal.State.owner_before(last_);
    if (same || !dynamic_cast<const pellucor::IGameState*>(entered) ||
        dynamic_cast<const pellucor::EvaluateNextGameState*>(entered) ||
        dynamic_cast<const pellucor::PreProcessEvaluateNextGameState*>(entered)) {
      return;
    }
    last_ = signal.State;
    const halvane::IState& state = *signal.State;
    platform::LogConsole::Instance().Info("Game state: " + platform::ShortTypeName(typeid(state)) + " (level " +
                                          std::to_string(levels_->CurrentLevel()) + ")");
  }

  std::shared_ptr<halvane::HalvaneLevelDataController> levels_;
  std::weak_ptr<halvane::IState> last_;  // the scene owns its states
  platform::SignalSubscription entered_;
};

}  // namespace

int RunGame(const AppOptions& options) {
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  const std::filesystem::path dataFolder = platform::PrepareDataFolder(
      options.dataDir ? std::optional<std::filesystem::path>(*options.dataDir) : std::nullopt);
  RouteLog(dataFolder, options.verbose);

  // The front end is chosen before the engine is made: a scripted play runs
  // the engine on a clock that moves with the frames it steps.
  bool window = false;
  if (!options.terminal) {
    try {
      window = frontend::DisplayAvailable();
    } catch (const frontend::WindowUnavailable& e) {
      platform::LogConsole::Instance().Warning(std::string(e.what()) + "; playing in the terminal");
    }
  }
  const bool scripted = !window && InputIsScript();
  std::shared_ptr<platform::ManualClock> manualClock;
  if (options.seed) {
    platform::Random::Global().Seed(*options.seed);
    platform::GuidSource::Global().Seed(*options.seed);
  }
  if (scripted) {
    const platform::SystemTime start =
        options.seed ? platform::SystemTime(kReplayStart) : platform::SystemClock().UtcNow();
    manualClock = std::make_shared<platform::ManualClock>(start);
  }

  platform::Engine engine(manualClock);
  bool reachedUntilScene = false;
  platform::Subscription sceneLog = engine.scenes.SceneLoaded().Subscribe([&](platform::Scene* scene) {
    platform::LogConsole::Instance().Info("Scene: " + scene->Name());
    if (options.untilScene && scene->Name() == *options.untilScene) reachedUntilScene = true;
  });
  std::shared_ptr<platform::PreferenceStore> prefs = platform::OpenPreferenceStore(dataFolder);

  std::unique_ptr<pellucor::GameBoot> game =
      BootZephly(engine, prefs, pellucor::GameBootOptions{options.noAppOpenWait, options.simulatedSdks});
  GameStateReport gameStates(game->Container());
  GameStatus status(game->Container());
  LoadingBarReport loadingBar(engine.scenes);
  game->Start();

  long frames = 0;
  bool stopAfterThisFrame = false;
  // After each frame: the bar's report, and whether a bounded run is over.
  const auto afterFrame = [&] {
    loadingBar.Report();
    ++frames;
    if (gInterrupted || stopAfterThisFrame) return true;
    if (options.frames && frames >= *options.frames) return true;
    // The frame after the scene's load is its first frame.
    stopAfterThisFrame = reachedUntilScene;
    return false;
  };
  // A run bounded by --frames or --until-scene ends by itself, input or not.
  const bool bounded = options.frames || options.untilScene;
  bool played = false;
  if (window) {
    try {
      frontend::WindowFrontEnd front(engine);
      played = true;
      front.Run(afterFrame);
    } catch (const frontend::WindowUnavailable& e) {
      platform::LogConsole::Instance().Warning(std::string(e.what()) + "; playing in the terminal");
    }
  }
  if (!played) {
    frontend::TerminalOptions terminal;
    terminal.scripted = scripted;
    terminal.quitAtEndOfInput = !bounded;
    terminal.clock = manualClock;
    frontend::TerminalFrontEnd front(engine, &status, terminal);
    front.Run(afterFrame);
  }
  auto& application = platform::Application::Instance();
  application.ReportQuit();  // fires the quit signal and saves
  engine.loop.Step(0);       // lets the last frame's work finish
  // A run that ends while the tables are still being read (a quit during
  // loading, a run bounded to the loading screen) lets the reads end first:
  // they use the type tables that the process's exit destroys.
  platform::WaitForBackgroundWork();
  return 0;
}

}  // namespace app
