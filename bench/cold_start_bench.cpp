// Cold start to the first frame of "1.MainScene" with the shipped data, the
// app-open wait left out (no ad is simulated to open):
//   - the game process, from spawn to exit right after that frame, against
//     spawning a trivial process (the floor); the game's frames are paced
//     at 60 per second and the loading bar's last fill animates for 0.5 s,
//     so this is bounded below by about 0.55 s whatever the work;
//   - the same start in this process with simulated frame time (no pacing,
//     no animation waits): the work the start costs.
//   - the game process from spawn to exit right after the loading screen's
//     first frame, against the same trivial process: what the player waits
//     for before seeing anything.
// Every iteration starts on an empty data folder (a first run).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "corbelin/screenflow/current_scene.h"
#include "pellucor/boot/game_boot.h"
#include "platform/core/application.h"
#include "platform/core/log_console.h"
#include "platform/loop/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/temp_dir.h"

extern char** environ;

namespace {

// Spawns `argv` with its output thrown away and waits for it.
void RunProcess(std::vector<std::string> argv) {
  std::vector<char*> args;
  for (std::string& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(argv[0] + " failed");
}

void BM_TrivialProcess(benchmark::State& state) {
  for (auto _ : state) RunProcess({"/bin/true"});
}
BENCHMARK(BM_TrivialProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GameProcessToFirstMainSceneFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto data = std::make_unique<platform::TempDir>();
    state.ResumeTiming();
    RunProcess({ZEPHLY_APP_PATH, "--data-dir", data->Path().string(), "--until-scene", "1.MainScene",
                "--no-app-open-wait"});
    state.PauseTiming();
    data.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GameProcessToFirstMainSceneFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_GameProcessToFirstLoadingScreenFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto data = std::make_unique<platform::TempDir>();
    state.ResumeTiming();
    RunProcess({ZEPHLY_APP_PATH, "--data-dir", data->Path().string(), "--until-scene", "0.LoadingScene",
                "--no-app-open-wait"});
    state.PauseTiming();
    data.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GameProcessToFirstLoadingScreenFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_InProcessStartToFirstMainSceneFrame(benchmark::State& state) {
  constexpr double kFrame = 1.0 / 60;
  for (auto _ : state) {
    state.PauseTiming();
    platform::Application::Instance().ResetForTests();
    platform::LogConsole::Instance().Clear();
    corbelin::CurrentScene::Name.clear();
    auto data = std::make_unique<platform::TempDir>();
    state.ResumeTiming();
    {
      auto clock = std::make_shared<platform::ManualClock>();
      platform::Engine engine(clock, "Boot");
      engine.loop.SetFixedDeltaTime(0);
      pellucor::GameBoot game(engine, std::make_shared<platform::PreferenceStore>(data->Path()),
                              pellucor::GameBootOptions{true});
      game.Start();
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      bool mainFrame = false;
      while (!mainFrame) {
        mainFrame = engine.scenes.GetSceneByName("1.MainScene") != nullptr;
        clock->Advance(std::chrono::duration<double>(kFrame));
        engine.loop.StepFrames(1, kFrame);
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the main scene never came");
      }
      state.PauseTiming();
    }
    data.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InProcessStartToFirstMainSceneFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
