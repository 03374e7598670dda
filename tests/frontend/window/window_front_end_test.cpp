/*
 * Drives the SDL window front end from outside: synthetic mouse, key and text events go into SDL's
 * queue, a frame runs, and widget state or captured pixels are read back. The fixture builds a
 * small UI for a 1080 x 1920 screen and shows it in a window half that size. Test points are
 * mostly given in screen coordinates and pass through ToWindow for both input and pixel reads, so
 * clicking and drawing are held to the same mapping. Pushed events wait until Frame pumps them,
 * and a test that reads pixels calls Draw before Capture.
 */
#include "frontend/window/window_front_end.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/support/ui_test_rect.h"
#include "frontend/support/xvfb_display.h"
#include "platform/core/application.h"
#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/engine.h"
#include "platform/rendering/material.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/camera.h"
#include "platform/storage/temp_dir.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace frontend {
namespace {

// Opaque red as alpha, red, green, blue from the high byte down. PixelAt forces the alpha byte to
// FF, so comparing with this value tests the colour alone.
constexpr std::uint32_t kRed = 0xFFFF0000;

// Remembers where presses and releases reached it, in screen pixels.
class PointerLog : public platform::Cloneable<PointerLog>,
                   public platform::IPointerDownHandler,
                   public platform::IPointerUpHandler {
 public:
  // A later press overwrites an earlier one. The optional stays empty until the first press, which
  // lets a test tell "never reached" from a press at (0, 0).
  void OnPointerDown(const platform::PointerEventData& data) override { down = data.position; }
  void OnPointerUp(const platform::PointerEventData& data) override { up = data.position; }
  std::optional<glm::vec2> down;
  std::optional<glm::vec2> up;
};

// A 1080 x 1920 screen: a red square, a button, a drag pad, a name field.
struct WindowFixture : ::testing::Test {
  // Members are destroyed in reverse order, so the window goes first, then the engine it refers
  // to, and the display last. Keep this order when adding members.
  testing::XvfbDisplay display;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock};
  std::unique_ptr<WindowFrontEnd> window;
  platform::Canvas* canvas = nullptr;
  platform::Image* red = nullptr;
  platform::Button* button = nullptr;
  PointerLog* pad = nullptr;
  platform::InputField* field = nullptr;
  int clicks = 0;
  int backKeys = 0;
  platform::Subscription backKey;

  void SetUp() override {
    // A skip returns from SetUp here, leaving the window and the widget pointers null; GoogleTest
    // then does not run the test body.
    if (!display.Available()) GTEST_SKIP() << display.Why();
    platform::Application::Instance().ResetForTests();
    auto& events = platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
    backKey = events.BackKeyPressed().Subscribe([this](platform::BackKeyEvent) { ++backKeys; });
    platform::GameObject& root = platform::GameObject::Create<platform::RectTransform>("Canvas");
    canvas = &root.AddComponent<platform::Canvas>();
    platform::Transform& top = root.GetTransform();
    red = &testing::LowerLeftRect("Red", top, {100, 1500}, {200, 200}).GetGameObject().AddComponent<platform::Image>();
    red->SetColor(platform::Color::Red());
    // Covers x 340 to 740 and y 200 to 360 on the screen, so the tests' click at (540, 280) is its
    // exact centre.
    platform::GameObject& play = testing::LowerLeftRect("BtnPlay", top, {340, 200}, {400, 160}).GetGameObject();
    play.AddComponent<platform::Image>();
    button = &play.AddComponent<platform::Button>();
    button->OnClick().AddListener([this] { ++clicks; });
    // Covers the full width from y 600 to 1200, clear of the button below and the name field
    // above, so a drag within it touches neither.
    platform::GameObject& padObject = testing::LowerLeftRect("Pad", top, {0, 600}, {1080, 600}).GetGameObject();
    padObject.AddComponent<platform::Image>().SetColor({0.2F, 0.6F, 0.2F, 1.0F});
    pad = &padObject.AddComponent<PointerLog>();
    auto& fieldRect = testing::LowerLeftRect("Name", top, {240, 1300}, {600, 120});
    fieldRect.GetGameObject().AddComponent<platform::Image>();
    field = &fieldRect.GetGameObject().AddComponent<platform::InputField>();
    field->SetTextComponent(&testing::LowerLeftRect("Typed", fieldRect, {0, 0}, {600, 120}).GetGameObject().AddComponent<platform::Text>());
    WindowOptions options;
    // Half the screen in each direction: one window pixel stands for two screen units.
    options.width = 540;
    options.height = 960;
    options.softwareRenderer = true;
    window = std::make_unique<WindowFrontEnd>(engine, options);
  }

  void Frame() {
    // Pumping comes before the step so that input queued by a test is handled in this frame and
    // not in the next one.
    window->PumpEvents();
    clock->Advance(std::chrono::milliseconds(16));
    engine.loop.Step(1.0 / 60);
  }

  // Pushes a mouse event at a game screen point, as the window system would.
  void Mouse(Uint32 type, const glm::vec2& screen) {
    const glm::vec2 at = window->ToWindow(screen);
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.windowID = SDL_GetWindowID(window->Window());
      event.motion.x = static_cast<int>(at.x);
      event.motion.y = static_cast<int>(at.y);
      // Marks the left button as held during the move, which makes the motion a drag and not a
      // hover.
      event.motion.state = SDL_BUTTON_LMASK;
    } else {
      event.button.windowID = SDL_GetWindowID(window->Window());
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button.clicks = 1;
      event.button.x = static_cast<int>(at.x);
      event.button.y = static_cast<int>(at.y);
    }
    // SDL copies the event into its queue, so the local may go out of scope. Nothing reacts until
    // the next Frame.
    SDL_PushEvent(&event);
  }

  std::uint32_t PixelAt(const Screenshot& shot, const glm::vec2& screen) const {
    const glm::vec2 at = window->ToWindow(screen);
    return shot.At(static_cast<int>(at.x), static_cast<int>(at.y)) | 0xFF000000U;
  }
};

TEST_F(WindowFixture, DrawsTheUiWhereItsRectanglesSayAndSavesTheScreenshot) {
  window->Draw();
  const Screenshot shot = window->Capture();
  ASSERT_EQ(shot.width, 540);
  ASSERT_EQ(shot.height, 960);
  EXPECT_EQ(PixelAt(shot, {200, 1600}), kRed);  // the red square's centre
  EXPECT_NE(PixelAt(shot, {400, 1600}), kRed);  // beside it
  EXPECT_NE(PixelAt(shot, {200, 1400}), kRed);  // below it
  // The button is drawn over its rectangle, in the button colour.
  const std::uint32_t buttonColour = PixelAt(shot, {540, 220});
  // (400, 250) lies inside the button near its left side, while (540, 100) is 100 units under its
  // lower edge.
  EXPECT_EQ(PixelAt(shot, {400, 250}), buttonColour);
  EXPECT_NE(PixelAt(shot, {540, 100}), buttonColour);
  // Its caption (its name, as it shows no text) darkens some of its pixels.
  int captionPixels = 0;
  // Walks 190 points across the button at mid-height. The step of 2 screen units is one window
  // pixel, so thin letter strokes are not stepped over.
  for (float x = 350; x < 730; x += 2) captionPixels += PixelAt(shot, {x, 280}) != buttonColour ? 1 : 0;
  EXPECT_GT(captionPixels, 3);

  platform::TempDir folder;
  const auto path = folder.Path() / "frame.png";
  std::string error;
  ASSERT_TRUE(shot.SavePng(path, &error)) << error;
  // Reading the file back with SDL_image shows that it is a real picture of the right size. The
  // surface belongs to the test, which frees it below.
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, 540);
  EXPECT_EQ(loaded->h, 960);
  SDL_FreeSurface(loaded);
}

// A plain picture of one colour, 100 pixels a side.
std::shared_ptr<platform::Texture> Plain(const std::string& name, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  // Pixels are four bytes each, in the order red, green, blue, alpha, so the loop moves on by 4
  // and makes each pixel opaque.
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

TEST_F(WindowFixture, ASkinOnASpritesMaterialIsDrawnInPlaceOfItsPicture) {
  platform::GameObject& cameraObject = platform::GameObject::Create("Camera");
  cameraObject.GetTransform().SetPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<platform::Camera>();
  camera.SetOrthographic(true);
  camera.SetMainCamera(true);
  // Right of the red square, above the name field: no widget covers it.
  platform::GameObject& cat = platform::GameObject::Create("Cat");
  cat.GetTransform().SetPosition({1.6F, 3.3F, 0});
  auto& body = cat.AddComponent<platform::SpriteRenderer>();
  body.SetSprite(std::make_shared<platform::Sprite>("cat", Plain("cat", 255, 0, 0)));
  // The material starts without a main texture, which is the case where the sprite's own picture
  // has to show.
  body.SetSharedMaterial(std::make_shared<platform::Material>("cat_skin"));
  const glm::vec3 at = camera.WorldToScreenPoint(cat.GetTransform().Position());
  const glm::vec2 centre(at.x, at.y);

  window->Draw();
  EXPECT_EQ(PixelAt(window->Capture(), centre), kRed);  // no skin: the sprite's own picture

  // The texture is set on the material the renderer already holds; the next Draw must pick it up
  // without the sprite or material being assigned again.
  body.SharedMaterial()->SetMainTexture(Plain("skin_calico", 0, 0, 255));
  window->Draw();
  EXPECT_EQ(PixelAt(window->Capture(), centre), 0xFF0000FFU);  // the skin over the sprite's rectangle

  // Without a sprite the skin still shows, around the object.
  body.SetSprite(nullptr);
  window->Draw();
  EXPECT_EQ(PixelAt(window->Capture(), centre), 0xFF0000FFU);
}

TEST_F(WindowFixture, TheMouseIsTheFingerForClicksAndDrags) {
  // Press and release are both queued before one frame, so a click that starts and ends within a
  // single frame still has to count.
  Mouse(SDL_MOUSEBUTTONDOWN, {540, 280});
  Mouse(SDL_MOUSEBUTTONUP, {540, 280});
  Frame();
  EXPECT_EQ(clicks, 1);

  Mouse(SDL_MOUSEBUTTONDOWN, {100, 700});
  Frame();
  Mouse(SDL_MOUSEMOTION, {600, 900});
  Frame();
  // The release is at a point no motion event visited: the last move went to (600, 900). The
  // logged position must therefore come from the release itself.
  Mouse(SDL_MOUSEBUTTONUP, {900, 1000});
  Frame();
  ASSERT_TRUE(pad->down && pad->up);
  // Mouse cuts window coordinates to whole pixels, and one pixel is two screen units here, hence
  // the tolerance of 2.
  EXPECT_NEAR(pad->down->x, 100, 2);
  EXPECT_NEAR(pad->down->y, 700, 2);
  EXPECT_NEAR(pad->up->x, 900, 2);
  EXPECT_NEAR(pad->up->y, 1000, 2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowFixture, KeysTypeIntoTheFocusedFieldAndEscapeIsTheBackKey) {
  // The middle of the name field, which spans x 240 to 840 and y 1300 to 1420. The field needs
  // focus before it can take the text below.
  Mouse(SDL_MOUSEBUTTONDOWN, {540, 1360});
  Mouse(SDL_MOUSEBUTTONUP, {540, 1360});
  Frame();
  ASSERT_TRUE(field->IsFocused());
  SDL_Event text{};
  // Characters arrive as text events and editing keys as key events. Queue order matters: "Milo"
  // followed by one backspace leaves "Mil".
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "Milo", sizeof text.text.text);
  SDL_PushEvent(&text);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_BACKSPACE;
  SDL_PushEvent(&key);
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  Frame();
  EXPECT_EQ(field->GetText(), "Mil");
  EXPECT_EQ(backKeys, 1);
  // Return gets a frame of its own, after the text was checked, because it ends the field's focus.
  key.key.keysym.sym = SDLK_RETURN;
  SDL_PushEvent(&key);
  Frame();
  EXPECT_FALSE(field->IsFocused());
}

TEST_F(WindowFixture, AResizedWindowKeepsTheScreenAndItsProportions) {
  // Height is the limit in a square window: 800 / 1920 is about 0.417, against 800 / 1080 or 0.741
  // for the width. The picture is then 450 pixels wide, with a bar of 175 on either side.
  SDL_SetWindowSize(window->Window(), 800, 800);
  Frame();
  const Viewport& viewport = window->GetViewport();
  EXPECT_FLOAT_EQ(viewport.scale, 800.0F / 1920.0F);
  EXPECT_NEAR(viewport.offset.x, (800.0F - 1080.0F * viewport.scale) / 2, 0.01);
  window->Draw();
  const Screenshot shot = window->Capture();
  ASSERT_EQ(shot.width, 800);
  EXPECT_EQ(PixelAt(shot, {200, 1600}), kRed);
  // (2, 400) is a raw window pixel inside the left bar, so it bypasses ToWindow. (540, 1000) is a
  // screen point on the drag pad.
  EXPECT_NE(shot.At(2, 400) | 0xFF000000U, PixelAt(shot, {540, 1000}));  // the bars are not the game
  // Clicks still land where the button is drawn.
  Mouse(SDL_MOUSEBUTTONDOWN, {540, 280});
  Mouse(SDL_MOUSEBUTTONUP, {540, 280});
  Frame();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace frontend
