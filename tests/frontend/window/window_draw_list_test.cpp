// What the window draws of the UI, read back from its draw list (and its
// pixels where the look is what matters): texts inside their rectangles and
// whole, captions only where nothing else names a button, switched-off
// buttons dimmed, a text field showing what is typed with its caret, bars
// showing their value, and stand-ins for missing pictures told apart from
// pictures.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "frontend/support/ui_test_rect.h"
#include "frontend/support/xvfb_display.h"
#include "frontend/text/text_layout.h"
#include "frontend/window/window_front_end.h"
#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/core/application.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace frontend {
namespace {

// Labels do not take presses, so one laid over a button or a field leaves the click to what lies
// below it.
platform::Text& DrawListText(const std::string& name, platform::Transform& parent, glm::vec2 lowerLeft, glm::vec2 size,
                             const std::string& text) {
  auto& label = testing::LowerLeftRect(name, parent, lowerLeft, size).GetGameObject().AddComponent<platform::Text>(text);
  label.SetRaycastTarget(false);
  return label;
}

// The image is left without a sprite, so the button has no picture of its own unless a test adds
// one below it.
platform::Button& DrawListButton(const std::string& name, platform::Transform& parent, glm::vec2 lowerLeft,
                                 glm::vec2 size) {
  platform::GameObject& object = testing::LowerLeftRect(name, parent, lowerLeft, size).GetGameObject();
  object.AddComponent<platform::Image>();
  return object.AddComponent<platform::Button>();
}

// A 1080 x 1920 screen in a 540 x 960 window (half size).
struct DrawListFixture : ::testing::Test {
  // The order of the members is also their lifetime: the engine needs the clock at construction,
  // and the window is destroyed before the engine and the display it depends on.
  testing::XvfbDisplay display;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock};
  std::unique_ptr<WindowFrontEnd> window;
  platform::Transform* screen = nullptr;

  void SetUp() override {
    // Skipping leaves window and screen null, so nothing below may run without a display.
    if (!display.Available()) GTEST_SKIP() << display.Why();
    platform::Application::Instance().ResetForTests();
    platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
    platform::GameObject& root = platform::GameObject::Create<platform::RectTransform>("Canvas");
    root.AddComponent<platform::Canvas>();
    screen = &root.GetTransform();
    WindowOptions options;
    options.width = 540;
    options.height = 960;
    options.softwareRenderer = true;
    window = std::make_unique<WindowFrontEnd>(engine, options);
    // Recording has to be switched on before the first draw, because the lookups below read only
    // what was recorded.
    window->RecordDrawList(true);
  }

  // Pumping comes before the step so that pushed events count in this frame. The clock advances 16
  // ms per call, the figure to use when working out how long a loop of frames lasts.
  void Frame() {
    window->PumpEvents();
    clock->Advance(std::chrono::milliseconds(16));
    engine.loop.Step(1.0 / 60);
  }
  // Draws without stepping the game. TextOf and ImageOf search the list of the latest draw, so
  // call this or PixelAt before them.
  const DrawList& Drawn() {
    window->Draw();
    return window->LastDrawList();
  }
  // Null means that nothing was drawn for that object, which several tests rely on. The first
  // match wins, so a text that is looked up needs a name of its own within its test.
  const DrawnText* TextOf(const std::string& object) {
    for (const DrawnText& text : window->LastDrawList().texts) {
      if (text.object == object) return &text;
    }
    return nullptr;
  }
  // For an object in the world the name to pass is its path, as in "Milk/Body".
  const DrawnImage* ImageOf(const std::string& object) {
    for (const DrawnImage& image : window->LastDrawList().images) {
      if (image.object == object) return &image;
    }
    return nullptr;
  }
  // Pushes press and release together, so a single frame handles the whole click. SDL copies an
  // event when it is pushed, which is why the same variable can be changed and sent again.
  void Click(const glm::vec2& at) {
    const glm::vec2 pixel = window->ToWindow(at);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.windowID = SDL_GetWindowID(window->Window());
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(pixel.x);
    event.button.y = static_cast<int>(pixel.y);
    SDL_PushEvent(&event);
    event.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&event);
    Frame();
  }
  // Draws afresh before capturing, so it also renews the draw list. The alpha byte is forced to
  // 255 to compare colours only.
  std::uint32_t PixelAt(const glm::vec2& at) {
    window->Draw();
    const glm::vec2 pixel = window->ToWindow(at);
    return window->Capture().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) | 0xFF000000U;
  }
};

struct FittedText {
  const char* text;
  glm::vec2 size;  // game pixels
};

TEST_F(DrawListFixture, ATextIsDrawnInsideItsRectangleInWholeWords) {
  const FittedText cases[] = {
      {"Settings", {130, 120}},                                          // a header button's label
      {"Mochi sniffs the air: fish for dinner!", {380, 110}},            // a bubble's line
      {"Your progress here will be lost. Do you want to go back home?", {860, 200}},
      {"Extraordinarily", {60, 40}},                                     // one word wider than its box
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // The labels start 300 apart and the tallest box is 200 high, so no two overlap.
    DrawListText("Label" + std::to_string(i), *screen, {40, 100 + 300.0F * static_cast<float>(i)}, cases[i].size,
                 cases[i].text);
  }
  Drawn();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const DrawnText* text = TextOf("Label" + std::to_string(i));
    ASSERT_NE(text, nullptr) << cases[i].text;
    // The drawn glyphs may stick out of the rectangle by one pixel at most, which leaves room for
    // rounding.
    EXPECT_TRUE(text->box.Contains(text->ink, 1.0F)) << cases[i].text;
    EXPECT_TRUE(KeepsEveryWord(cases[i].text, text->lines)) << cases[i].text;
    // Guards against passing by shrinking a text to almost nothing, which would satisfy the two
    // checks above.
    EXPECT_GT(text->ink.height, 4.0F) << cases[i].text;
  }
  EXPECT_EQ(TextOf("Label0")->lines, std::vector<std::string>{"Settings"});
  EXPECT_GT(TextOf("Label1")->lines.size(), 1U) << "a sentence wraps rather than shrinking to one line";
}

TEST_F(DrawListFixture, AButtonsNameIsItsCaptionOnlyWhereNothingElseSaysWhatItIs) {
  // Nothing inside or beside this button says what it is, so its name supplies the caption "Play".
  DrawListButton("BtnPlay", *screen, {100, 1600}, {400, 160});
  // A choice: its text is a sibling laid over the button.
  platform::Transform& slot = testing::LowerLeftRect("Choice", *screen, {100, 1200}, {800, 160});
  // The text that names this button is a sibling covering x 40 to 720 of its 800, not a child.
  // Looking only below the button would miss it.
  DrawListButton("GoodButton", slot, {0, 0}, {800, 160});
  DrawListText("Title", slot, {40, 0}, {680, 160}, "Wait politely");
  // A button showing a picture of its own.
  platform::Button& pictured = DrawListButton("Ingredient", *screen, {100, 800}, {300, 300});
  auto picture = std::make_shared<platform::Texture>("icon_diy_rice", 4, 4);
  // Byte 3 is the alpha of the first pixel. Changing that one pixel is enough to make the texture
  // differ within itself.
  picture->MutablePixels()[3] = 255;  // not one flat colour
  testing::LowerLeftRect("Picture", pictured.GetTransform(), {50, 50}, {200, 200})
      .GetGameObject()
      .AddComponent<platform::Image>()
      .SetSprite(std::make_shared<platform::Sprite>("icon_diy_rice", picture));

  const DrawList& drawn = Drawn();
  ASSERT_NE(TextOf("BtnPlay"), nullptr);
  EXPECT_EQ(TextOf("BtnPlay")->text, "Play");
  EXPECT_EQ(TextOf("GoodButton"), nullptr) << "\"Good\" would lie over \"Wait politely\"";
  EXPECT_EQ(TextOf("Ingredient"), nullptr);
  // The buttons are recorded in the order they were created here: BtnPlay, GoodButton, Ingredient.
  ASSERT_EQ(drawn.buttons.size(), 3U);
  EXPECT_TRUE(drawn.buttons[0].captioned);
  EXPECT_FALSE(drawn.buttons[1].captioned);
  EXPECT_FALSE(drawn.buttons[2].captioned);
}

TEST_F(DrawListFixture, ASwitchedOffButtonAndItsLabelAreDrawnDimmed) {
  platform::Button& on = DrawListButton("On", *screen, {100, 1000}, {400, 160});
  platform::Button& off = DrawListButton("Off", *screen, {580, 1000}, {400, 160});
  for (platform::Button* button : {&on, &off}) {
    DrawListText("Label", button->GetTransform(), {0, 0}, {400, 160}, "Claim (ad)");
  }
  off.SetInteractable(false);
  // Both samples are 20 in from the lower left corner of their button, so the two spots differ
  // only in whether the button is switched on.
  const std::uint32_t lit = PixelAt({120, 1020});
  const std::uint32_t dimmed = PixelAt({600, 1020});
  // Measures how colourful a pixel is as the gap between its strongest and weakest channel. Grey
  // gives 0, while (200, 100, 50) gives 150.
  const auto spread = [](std::uint32_t c) {
    const int r = static_cast<int>((c >> 16) & 0xFF);
    const int g = static_cast<int>((c >> 8) & 0xFF);
    const int b = static_cast<int>(c & 0xFF);
    return std::max({r, g, b}) - std::min({r, g, b});
  };
  EXPECT_NE(lit, dimmed);
  // A merely darker button could pass the check above, so this one asks for the colour itself to
  // fade to less than half.
  EXPECT_LT(spread(dimmed), spread(lit) / 2) << std::hex << lit << " " << dimmed << ": greyed";
  // This is the list from the second PixelAt call, which drew the same scene.
  const DrawList& drawn = window->LastDrawList();
  ASSERT_EQ(drawn.buttons.size(), 2U);
  EXPECT_TRUE(drawn.buttons[0].interactable);
  EXPECT_FALSE(drawn.buttons[1].interactable);
}

TEST_F(DrawListFixture, ATextFieldShowsWhatIsTypedAndItsCaretOnlyWhileFocused) {
  platform::RectTransform& box = testing::LowerLeftRect("NameField", *screen, {240, 1300}, {600, 120});
  box.GetGameObject().AddComponent<platform::Image>();
  auto& field = box.GetGameObject().AddComponent<platform::InputField>();
  // The labels lie over the whole field, and since they ignore presses the click further down
  // still reaches the field.
  field.SetTextComponent(&DrawListText("Typed", box, {0, 0}, {600, 120}, ""));
  field.SetPlaceholder(&DrawListText("Hint", box, {0, 0}, {600, 120}, "Simba"));
  Drawn();
  ASSERT_NE(TextOf("Hint"), nullptr);
  // An empty text leaves no entry in the list, so null is the expected result here.
  EXPECT_EQ(TextOf("Typed"), nullptr);
  EXPECT_TRUE(window->LastDrawList().caret.Empty());

  // The centre of the field: 240 + 300 across and 1300 + 60 up.
  Click({540, 1360});
  ASSERT_TRUE(field.IsFocused());
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  // The event holds its text in a fixed array, so the copy is bounded by that array's size and
  // ends in a zero.
  SDL_strlcpy(typed.text.text, "Mochi", sizeof typed.text.text);
  SDL_PushEvent(&typed);
  Frame();
  // The caret blinks on the game's clock: half a second shown, half hidden.
  bool shown = false;
  bool hidden = false;
  // 70 frames of 16 ms make 1120 ms, a little over one full blink of a second, so both states turn
  // up wherever in the blink the loop begins. The frame is stepped in the loop header so that the
  // continue below cannot skip it.
  for (int frame = 0; frame < 70; ++frame, Frame()) {
    const DrawList& drawn = Drawn();
    ASSERT_NE(TextOf("Typed"), nullptr);
    EXPECT_EQ(TextOf("Typed")->text, "Mochi");
    EXPECT_EQ(TextOf("Hint"), nullptr) << "the placeholder shows only while the field is empty";
    if (drawn.caret.Empty()) {
      hidden = true;
      continue;
    }
    shown = true;
    EXPECT_GE(drawn.caret.x, TextOf("Typed")->ink.Right() - 1.0F) << "after the text";
    // The field is recorded among the buttons, and as the only control on the screen it is the
    // first entry.
    EXPECT_TRUE(drawn.buttons.front().rect.Contains(drawn.caret)) << "inside the field";
  }
  EXPECT_TRUE(shown && hidden);
  field.DeactivateInputField();
  // Checked without stepping a frame: the caret must be gone in the first draw after the focus is
  // lost, whatever the phase of the blink.
  EXPECT_TRUE(Drawn().caret.Empty());
}

TEST_F(DrawListFixture, AStandInForAMissingPictureIsToldApartFromPicturesPanelsAndBars) {
  const auto image = [&](const std::string& name, glm::vec2 at) -> platform::Image& {
    return testing::LowerLeftRect(name, *screen, at, {200, 200}).GetGameObject().AddComponent<platform::Image>();
  };
  // A one-pixel placeholder named after its picture, and a real picture.
  image("Avatar", {40, 1600}).SetSprite(std::make_shared<platform::Sprite>(
      "portrait_skin_default", std::make_shared<platform::Texture>("portrait_skin_default", 1, 1)));
  auto picture = std::make_shared<platform::Texture>("icon_coin", 2, 2);
  picture->MutablePixels() = {255, 200, 0, 255, 200, 150, 0, 255, 255, 200, 0, 255, 200, 150, 0, 255};
  image("Coin", {300, 1600}).SetSprite(std::make_shared<platform::Sprite>("icon_coin", picture));
  // A plain leaf where a picture belongs, and a panel with a text on it.
  image("CoinIcon", {560, 1600});
  image("Panel", {800, 1600});
  // The title is a sibling of the panel, not a child, and lies wholly within it: x 820 to 980
  // inside 800 to 1000, and y 1650 to 1750 inside 1600 to 1800.
  DrawListText("PanelTitle", *screen, {820, 1650}, {160, 100}, "Hi");
  // A slider's fill, half way.
  platform::RectTransform& bar = testing::LowerLeftRect("Bar", *screen, {40, 1000}, {1000, 100});
  testing::LowerLeftRect("Fill", bar, {0, 0}, {1000, 100}).GetGameObject().AddComponent<platform::Image>();
  auto& slider = bar.GetGameObject().AddComponent<platform::Slider>();
  slider.SetRange(0.0F, 1.0F);
  slider.SetValue(0.5F);

  Drawn();
  ASSERT_NE(ImageOf("Avatar"), nullptr);
  EXPECT_TRUE(ImageOf("Avatar")->blank);
  EXPECT_EQ(ImageOf("Avatar")->key, "portrait_skin_default");
  EXPECT_FALSE(ImageOf("Coin")->blank);
  EXPECT_TRUE(ImageOf("CoinIcon")->blank);
  EXPECT_FALSE(ImageOf("Panel")->blank);
  ASSERT_NE(ImageOf("Fill"), nullptr);
  EXPECT_FALSE(ImageOf("Fill")->blank);
  // Recorded rectangles are in window pixels. The bar is 1000 wide on the screen, 500 in the
  // window at half size, and half of that is 250.
  EXPECT_NEAR(ImageOf("Fill")->rect.width, 250.0F, 2.0F) << "half of the 500-pixel bar";
  // The bar runs from x 40 to 1040 and changes over at 540, so 300 lies in the fill and 800 in the
  // track.
  EXPECT_NE(PixelAt({300, 1050}), PixelAt({800, 1050})) << "the filled half and the track";
}

TEST_F(DrawListFixture, AWorldPictureOutOfTheCamerasViewIsRecordedWhole) {
  platform::GameObject& cameraObject = platform::GameObject::Create("Camera");
  cameraObject.GetTransform().SetPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<platform::Camera>();
  camera.SetOrthographic(true);
  camera.SetMainCamera(true);
  platform::GameObject& milk = platform::GameObject::Create("Milk");
  milk.GetTransform().SetPosition({-3.2F, 0.0F, 0.0F});
  auto texture = std::make_shared<platform::Texture>("food_milk", 4, 4);
  texture->MutablePixels()[3] = 255;
  platform::GameObject& body = platform::GameObject::Create("Body");
  // Passing false keeps the local position, so Body moves to where Milk stands instead of staying
  // at the origin in full view.
  body.GetTransform().SetParent(&milk.GetTransform(), false);
  // Four pixels at 2 pixels per unit are two units wide, and the pivot is in the middle, so the
  // sprite spans -4.2 to -2.2 around x -3.2 and straddles the left edge of the view.
  body.AddComponent<platform::SpriteRenderer>().SetSprite(std::make_shared<platform::Sprite>(
      "food_milk", texture, platform::SpriteRect{0, 0, 4, 4}, glm::vec2(0.5F), 2.0F));  // two units wide
  Drawn();
  const DrawnImage* drawn = ImageOf("Milk/Body");
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->layer, DrawnLayer::World);
  // A rectangle cut off at the window would start at 0. The negative x shows that the full extent
  // is kept, and the next check that part of it is still in view.
  EXPECT_LT(drawn->rect.x, 0.0F) << "partly left of the window";
  EXPECT_GT(drawn->rect.Right(), 0.0F);
}

}  // namespace
}  // namespace frontend
