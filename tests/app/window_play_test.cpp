// The game in the window under an X server of its own: the boot drawn as the
// player sees it. Set ZEPHLY_SCREENSHOT_DIR to keep the screenshots.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "frontend/support/xvfb_display.h"
#include "frontend/window/window_front_end.h"
#include "halvane/scenes/loading/progress_slider.h"
#include "pellucor/boot/game_boot.h"
#include "platform/core/application.h"
#include "platform/core/log_console.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"
#include "platform/tasks/thread_switch.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr auto kMaxBootTime = std::chrono::seconds(60);

// The game booting on a stepped clock, drawn in a 540 x 960 window.
class WindowPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!display.Available()) GTEST_SKIP() << display.Why();
    platform::Application::Instance().ResetForTests();
    platform::LogConsole::Instance().Clear();
    game = std::make_unique<pellucor::GameBoot>(engine, std::make_shared<platform::PreferenceStore>(data.Path()),
                                                pellucor::GameBootOptions{true});
    frontend::WindowOptions options;
    options.width = 540;
    options.height = 960;
    options.softwareRenderer = true;
    window = std::make_unique<frontend::WindowFrontEnd>(engine, options);
    game->Start();
  }
  void TearDown() override {
    window.reset();
    game.reset();
  }

  // One frame: events, the loop (after the worker threads' work is back),
  // the drawing.
  void Frame() {
    while (platform::WorkerThreadsBusy() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    window->PumpEvents();
    clock->Advance(std::chrono::duration<double>(kFrame));
    engine.loop.Step(kFrame);
  }
  template <class F>
  bool RunUntil(F&& done) {
    const auto deadline = std::chrono::steady_clock::now() + kMaxBootTime;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frame();
    }
    return true;
  }
  frontend::Screenshot Shoot(const std::string& name) {
    window->Draw();
    frontend::Screenshot shot = window->Capture();
    window->Present();
    if (const char* keep = std::getenv("ZEPHLY_SCREENSHOT_DIR")) shot.SavePng(std::filesystem::path(keep) / name);
    return shot;
  }
  std::uint32_t PixelAt(const frontend::Screenshot& shot, glm::vec2 screen) const {
    const glm::vec2 at = window->ToWindow(screen);
    return shot.At(static_cast<int>(at.x), static_cast<int>(at.y)) | 0xFF000000U;
  }

  frontend::testing::XvfbDisplay display;
  platform::TempDir data;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock, "Boot"};
  std::unique_ptr<pellucor::GameBoot> game;
  std::unique_ptr<frontend::WindowFrontEnd> window;
};

TEST_F(WindowPlay, TheLoadingBarIsDrawnAsItFillsAndTheMainSceneFollows) {
  halvane::ProgressSlider* bar = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    bar = engine.scenes.FindFirstObjectOfType<halvane::ProgressSlider>();
    return bar && bar->Value() >= 0.3F && bar->Value() <= 0.7F;
  })) << "the loading bar never got half way";
  const frontend::Screenshot shot = Shoot("loading.png");
  const platform::Rect fill = dynamic_cast<platform::RectTransform&>(bar->FillImage()->GetTransform()).WorldRect();
  const float filled = fill.x + fill.width * bar->FillImage()->FillAmount();
  const std::uint32_t inside = PixelAt(shot, {fill.x + 30, fill.y + fill.height / 2});
  const std::uint32_t beyond = PixelAt(shot, {filled + 30, fill.y + fill.height / 2});
  EXPECT_EQ(inside, 0xFFF7A340U) << std::hex << inside;  // the fill's colour
  EXPECT_NE(beyond, inside) << "the bar shows more than its fill";
  EXPECT_EQ(PixelAt(shot, {fill.x + 30, fill.y + fill.height + 80}), 0xFFE2EEF6U);  // the screen around it

  ASSERT_TRUE(RunUntil([&] { return engine.scenes.GetSceneByName("1.MainScene") != nullptr; }));
  Frame();
  Shoot("main.png");
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

}  // namespace
