// The window's drawing of what the UI shows beyond images and texts: a
// camera's render texture shown by a raw image, and an open dropdown list
// over the widgets below it.

#include "frontend/window/camera_target_painter.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/support/ui_test_rect.h"
#include "frontend/support/xvfb_display.h"
#include "frontend/window/window_front_end.h"
#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/core/application.h"
#include "platform/engine.h"
#include "platform/rendering/material.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace frontend {
namespace {

// Fills an opaque texture with one colour. Pixels are four bytes each in the order red, green,
// blue, alpha, hence the step of 4.
std::shared_ptr<platform::Texture> OneColour(const std::string& name, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  auto texture = std::make_shared<platform::Texture>(name, 100, 100);
  std::vector<std::uint8_t>& pixels = texture->MutablePixels();
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = r;
    pixels[i + 1] = g;
    pixels[i + 2] = b;
    pixels[i + 3] = 255;
  }
  return texture;
}

// Declaration order matters: the engine is built from the clock, and destruction runs in reverse,
// so the window goes before the engine and the virtual display goes last of all.
struct CameraTargetWindowTest : ::testing::Test {
  testing::XvfbDisplay display;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock};
  std::unique_ptr<WindowFrontEnd> window;
  platform::Transform* top = nullptr;

  void SetUp() override {
    // Without a display the test is skipped, and SetUp returns here with window and top still
    // null.
    if (!display.Available()) GTEST_SKIP() << display.Why();
    // The application is a single shared instance, so it is reset before this test creates any
    // objects.
    platform::Application::Instance().ResetForTests();
    platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
    platform::GameObject& root = platform::GameObject::Create<platform::RectTransform>("Canvas");
    root.AddComponent<platform::Canvas>();
    top = &root.GetTransform();
    WindowOptions options;
    options.width = 540;
    options.height = 960;
    options.softwareRenderer = true;
    window = std::make_unique<WindowFrontEnd>(engine, options);
  }
  // Runs one game frame. Events are pumped first so that whatever a test has just pushed is seen
  // by this step, and the clock moves only when told to, which keeps timing repeatable.
  void Frame() {
    window->PumpEvents();
    clock->Advance(std::chrono::milliseconds(16));
    engine.loop.Step(1.0 / 60);
  }
  // Takes a position in game screen coordinates, converts it to a window pixel and forces the
  // alpha byte to 255, so comparisons depend on colour alone.
  std::uint32_t PixelAt(const Screenshot& shot, const glm::vec2& screen) const {
    const glm::vec2 at = window->ToWindow(screen);
    return shot.At(static_cast<int>(at.x), static_cast<int>(at.y)) | 0xFF000000U;
  }
};

// A blue cat far from the main camera's view, seen only by a camera that
// draws into a texture; a raw image on the UI shows that texture.
TEST_F(CameraTargetWindowTest, ARawImageShowsWhatTheCameraOfItsTextureSees) {
  platform::GameObject& mainCamera = platform::GameObject::Create("Main Camera");
  mainCamera.GetTransform().SetPosition({0, 0, -10});
  auto& main = mainCamera.AddComponent<platform::Camera>();
  main.SetOrthographic(true);
  main.SetMainCamera(true);

  platform::GameObject& cat = platform::GameObject::Create("PreviewCat");
  // The main camera looks at the origin, so at (1000, 1000) the cat can reach the window only by
  // way of the texture.
  cat.GetTransform().SetPosition({1000, 1000, 0});
  auto& body = cat.AddComponent<platform::SpriteRenderer>();
  // The cat has no sprite; its colour comes from the material's main texture. The material is set
  // first because the next line fetches it back from the renderer.
  body.SetSharedMaterial(std::make_shared<platform::Material>("cat_skin"));
  body.SharedMaterial()->SetMainTexture(OneColour("skin_blue", 0, 0, 255));
  auto target = std::make_shared<platform::Texture>("PreviewRenderTexture", 64, 64);
  platform::GameObject& eye = platform::GameObject::Create("PreviewCamera");
  eye.GetTransform().SetPosition({1000, 1000, -10});
  auto& camera = eye.AddComponent<platform::Camera>();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(0.4F);  // the 1-unit cat fills the texture
  // Camera and raw image are linked only by holding the same texture object, so both must be given
  // this pointer.
  camera.SetTargetTexture(target);

  auto& shown = testing::LowerLeftRect("Preview", *top, {400, 800}, {300, 300}).GetGameObject().AddComponent<platform::RawImage>();
  shown.SetTexture(target);
  window->Draw();
  const Screenshot shot = window->Capture();
  // (550, 950) is the centre of the raw image, 400 + 150 across and 800 + 150 up. The second
  // sample, at x 200, lies left of the image's edge at 400.
  EXPECT_EQ(PixelAt(shot, {550, 950}), 0xFF0000FFU) << "the cat, through its camera";
  EXPECT_NE(PixelAt(shot, {200, 950}), 0xFF0000FFU) << "not on the main view";
}

// The open list hangs over the button below the dropdown and is drawn over
// it; a tap on an item reaches the item, not the button.
TEST_F(CameraTargetWindowTest, AnOpenDropdownListIsDrawnOverWhatIsBelowIt) {
  platform::GameObject& below = testing::LowerLeftRect("Below", *top, {240, 700}, {600, 300}).GetGameObject();
  below.AddComponent<platform::Image>().SetColor(platform::Color::Red());
  int belowClicks = 0;
  below.AddComponent<platform::Button>().OnClick().AddListener([&] { ++belowClicks; });
  auto& field = testing::LowerLeftRect("Language", *top, {240, 1000}, {600, 120});
  field.GetGameObject().AddComponent<platform::Image>();
  auto& dropdown = field.GetGameObject().AddComponent<platform::Dropdown>();
  testing::LowerLeftRect("Label", field, {0, 0}, {600, 120}).GetGameObject().AddComponent<platform::Text>();
  // The dropdown's lower edge is at y 1000, so with rows of 120 the first item covers 880 to 1000
  // and the second 760 to 880. Both overlap the button, which covers 700 to 1000.
  dropdown.SetItemHeight(120);
  dropdown.AddOptions(std::vector<std::string>{"English", "Francais"});
  window->Draw();
  // (300, 900) is inside both the button and the place of the first item, so the same pixel tells
  // closed from open.
  EXPECT_EQ(PixelAt(window->Capture(), {300, 900}), 0xFFFF0000U) << "closed: the button shows";

  dropdown.OnPointerClick({});
  Frame();
  window->Draw();
  EXPECT_NE(PixelAt(window->Capture(), {300, 900}), 0xFFFF0000U) << "the first item covers the button";
  // The centre of the second item: 240 + 300 = 540 across, and halfway between 760 and 880 up.
  const glm::vec2 secondItem = window->ToWindow({540, 820});
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.windowID = SDL_GetWindowID(window->Window());
  press.button.button = SDL_BUTTON_LEFT;
  press.button.state = SDL_PRESSED;
  press.button.clicks = 1;
  press.button.x = static_cast<int>(secondItem.x);
  press.button.y = static_cast<int>(secondItem.y);
  SDL_PushEvent(&press);
  // The press gets a frame of its own before the release is pushed, so the two arrive in separate
  // steps as they would from a real mouse.
  Frame();
  SDL_Event release = press;
  release.type = SDL_MOUSEBUTTONUP;
  release.button.state = SDL_RELEASED;
  SDL_PushEvent(&release);
  Frame();
  // Options count from zero, so 1 is "Francais". The click counter shows that the same tap did not
  // pass through to the button underneath.
  EXPECT_EQ(dropdown.Value(), 1);
  EXPECT_EQ(belowClicks, 0);
  Frame();
  window->Draw();
  EXPECT_EQ(PixelAt(window->Capture(), {300, 900}), 0xFFFF0000U) << "closed again";
}

}  // namespace
}  // namespace frontend
