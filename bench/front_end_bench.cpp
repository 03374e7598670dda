// The front ends' cost per frame, under an X server of the bench's own:
//   - one frame of the window front end with the software renderer (events,
//     drawing, present) at 540 x 960, on the home hub of a player at level
//     3 (goal: under 2 ms), on the game's main scene as it stands after a
//     new player's boot and on a busy screen of 150 pictures, 40 panels and
//     50 texts; and a frame of the busy screen at rest, which the window
//     does not draw again;
//   - one redraw of the terminal front end (the screen report built and
//     formatted) on the same two screens.
// The game's own frame (the loop's step) is not in these figures.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "frontend/support/xvfb_display.h"
#include "frontend/view/screen_report.h"
#include "frontend/window/window_front_end.h"
#include "pellucor/boot/game_boot.h"
#include "pellucor/main/gameplay/home/home_screen_presenter.h"
#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/core/application.h"
#include "platform/core/log_console.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"
#include "platform/tasks/thread_switch.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

constexpr double kFrame = 1.0 / 60;

frontend::testing::XvfbDisplay& Display() {
  static frontend::testing::XvfbDisplay display;
  return display;
}

platform::RectTransform& Rect(platform::Transform& parent, float x, float y, float w, float h) {
  platform::GameObject& object = platform::GameObject::Create<platform::RectTransform>("Widget");
  auto& rect = static_cast<platform::RectTransform&>(object.GetTransform());
  rect.SetParent(&parent, false);
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta({w, h});
  rect.SetAnchoredPosition({x, y});
  return rect;
}

// A busy screen: a grid of panels with a picture, a caption and a button each.
void BuildBusyScreen() {
  platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
  platform::GameObject& root = platform::GameObject::Create<platform::RectTransform>("Canvas");
  root.AddComponent<platform::Canvas>();
  auto& screen = Rect(root.GetTransform(), 0, 0, 1080, 1920);
  screen.GetGameObject().AddComponent<platform::CanvasGroup>();
  auto texture = std::make_shared<platform::Texture>("icon", 128, 128);
  for (std::size_t i = 0; i < texture->MutablePixels().size(); ++i) texture->MutablePixels()[i] = static_cast<std::uint8_t>(i * 7);
  auto sprite = std::make_shared<platform::Sprite>("icon", texture);
  for (int i = 0; i < 40; ++i) {
    auto& panel = Rect(screen, static_cast<float>(i % 4) * 270.0F, static_cast<float>(i / 4) * 190.0F, 260, 180);
    panel.GetGameObject().AddComponent<platform::Image>();
    for (int k = 0; k < 4; ++k) {
      if (i * 4 + k >= 150) break;
      Rect(panel, 10.0F + static_cast<float>(k) * 60.0F, 100, 56, 56).GetGameObject().AddComponent<platform::Image>().SetSprite(sprite);
    }
    auto& caption = Rect(panel, 10, 60, 240, 36).GetGameObject().AddComponent<platform::Text>();
    caption.SetText("Item " + std::to_string(i));
    if (i < 10) {
      auto& button = Rect(panel, 60, 8, 140, 44);
      button.GetGameObject().AddComponent<platform::Image>();
      button.GetGameObject().AddComponent<platform::Button>();
      Rect(button, 0, 0, 140, 44).GetGameObject().AddComponent<platform::Text>().SetText("Buy");
    }
  }
}

enum class Screen { NewPlayer, Hub, Busy };

// The game booted to its main scene (a new player's, or the hub of a player
// at level 3), or a busy screen, in a window.
struct Scene {
  explicit Scene(Screen screen) {
    if (!Display().Available()) throw std::runtime_error(Display().Why());
    platform::Application::Instance().ResetForTests();
    if (screen != Screen::Busy) {
      auto prefs = std::make_shared<platform::PreferenceStore>(data.Path());
      if (screen == Screen::Hub) {
        prefs->SetString("LD-HalvaneUserLevelData", R"({"CurrentLevel":3})");
        prefs->SetString("LD-CatLocalData",
                         R"({"CharacterIdToCatData":{"Mochi":{"Id":"Mochi","FamilyData":{"Id":1,"Name":"Luna"},)"
                         R"("CatStat":{"Months":6,"Skin":"","HellPoint":0,"HeavenPoint":0},"CatState":0}}})");
      }
      boot = std::make_unique<pellucor::GameBoot>(engine, prefs, pellucor::GameBootOptions{true});
      boot->Start();
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      const auto ready = [&] {
        if (!engine.scenes.GetSceneByName("1.MainScene")) return false;
        if (screen != Screen::Hub) return true;
        const auto* home = engine.scenes.FindFirstObjectOfType<pellucor::HomeScreenView>();
        return home && home->PlayButton() && home->PlayButton()->IsActiveAndEnabled();
      };
      while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the screen never came");
        while (platform::WorkerThreadsBusy() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        Step();
      }
      // The screen's entrance plays out.
      for (int i = 0; i < (screen == Screen::Hub ? 120 : 30); ++i) Step();
    } else {
      BuildBusyScreen();
      Step();
    }
    frontend::WindowOptions options;
    options.width = 540;
    options.height = 960;
    options.softwareRenderer = true;
    window = std::make_unique<frontend::WindowFrontEnd>(engine, options);
  }
  ~Scene() {
    window.reset();
    boot.reset();
  }
  void Step() {
    clock->Advance(std::chrono::duration<double>(kFrame));
    engine.loop.Step(kFrame);
  }

  platform::TempDir data;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock, "Boot"};
  std::unique_ptr<pellucor::GameBoot> boot;
  std::unique_ptr<frontend::WindowFrontEnd> window;
};

// A frame drawn in full: events, drawing, present.
void WindowFrame(benchmark::State& state, Screen game) {
  try {
    Scene scene(game);
    for (auto _ : state) {
      scene.window->PumpEvents();
      scene.window->Draw();
      scene.window->Present();
    }
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

// A frame of a screen at rest: events, and the check that nothing changed.
void WindowFrameAtRest(benchmark::State& state, Screen game) {
  try {
    Scene scene(game);
    scene.window->DrawIfChanged();
    for (auto _ : state) {
      scene.window->PumpEvents();
      benchmark::DoNotOptimize(scene.window->DrawIfChanged());
    }
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

void TerminalRedraw(benchmark::State& state, Screen game) {
  try {
    Scene scene(game);
    for (auto _ : state) {
      std::string text = frontend::BuildScreenReport(scene.engine.scenes, nullptr).Format();
      benchmark::DoNotOptimize(text);
    }
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

void DrawOnly(benchmark::State& state, Screen game) {
  Scene scene(game);
  for (auto _ : state) scene.window->Draw();
}
void PresentOnly(benchmark::State& state, Screen game) {
  Scene scene(game);
  for (auto _ : state) scene.window->Present();
}
void BM_DrawMain(benchmark::State& state) { DrawOnly(state, Screen::NewPlayer); }
void BM_DrawBusy(benchmark::State& state) { DrawOnly(state, Screen::Busy); }
void BM_DrawHub(benchmark::State& state) { DrawOnly(state, Screen::Hub); }

void BM_PresentHub(benchmark::State& state) { PresentOnly(state, Screen::Hub); }
void BM_PresentMain(benchmark::State& state) { PresentOnly(state, Screen::NewPlayer); }
BENCHMARK(BM_DrawMain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawBusy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawHub)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresentHub)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresentMain)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_WindowFrameHub(benchmark::State& state) { WindowFrame(state, Screen::Hub); }
void BM_WindowFrameMainScene(benchmark::State& state) { WindowFrame(state, Screen::NewPlayer); }
void BM_WindowFrameBusyScreen(benchmark::State& state) { WindowFrame(state, Screen::Busy); }
void BM_WindowFrameAtRestBusyScreen(benchmark::State& state) { WindowFrameAtRest(state, Screen::Busy); }
void BM_TerminalRedrawHub(benchmark::State& state) { TerminalRedraw(state, Screen::Hub); }
void BM_TerminalRedrawMainScene(benchmark::State& state) { TerminalRedraw(state, Screen::NewPlayer); }
void BM_TerminalRedrawBusyScreen(benchmark::State& state) { TerminalRedraw(state, Screen::Busy); }

BENCHMARK(BM_WindowFrameHub)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowFrameMainScene)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowFrameBusyScreen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowFrameAtRestBusyScreen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TerminalRedrawHub)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TerminalRedrawMainScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TerminalRedrawBusyScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
