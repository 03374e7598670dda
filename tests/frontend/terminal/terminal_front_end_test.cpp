/*
 * Runs the terminal front end on a small scene and checks what it prints and what it does to the
 * scene. The fixture builds a start screen and a hidden popup, and Play hands the commands over as
 * a file, runs the front end and returns its output. Engine and front end share one manual clock,
 * so game time passes without real waiting. Small components in the scene change a label or log
 * touches, which lets the tests see the frames between two commands. The last test calls Execute
 * directly, without a scripted play.
 */
#include "frontend/terminal/terminal_front_end.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "frontend/support/ui_test_rect.h"
#include "platform/core/application.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/camera.h"
#include "platform/loop/clock.h"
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

// The label is 300 by 60 at the parent's lower-left corner, so that it has a place on the screen
// like a real widget.
platform::Text& TerminalLabel(platform::Transform& parent, const std::string& name, const std::string& text) {
  auto& label = testing::LowerLeftRect(name, parent, {0, 0}, {300, 60}).GetGameObject().AddComponent<platform::Text>();
  label.SetText(text);
  return label;
}

// Counts up for `seconds` of game time, changing the text every frame.
class Countdown : public platform::Cloneable<Countdown> {
 public:
  platform::Text* text = nullptr;
  double seconds = 0;

 protected:
  void Update() override {
    // After the end the text is left alone, which lets the screen settle.
    if (seconds <= 0) return;
    seconds -= platform::FrameLoop::Current()->Time().deltaTime;
    // The time is taken off before the text is written, so the frame that crosses zero already
    // shows "go" and no negative number appears.
    text->SetText(seconds > 0 ? std::to_string(seconds) : "go");
  }
};

// The touches of each frame, as the world's input reads them.
class TouchLog : public platform::Cloneable<TouchLog> {
 public:
  std::vector<platform::Touch> touches;

 protected:
  void Update() override {
    if (platform::Input::TouchCount() > 0) touches.push_back(platform::Input::GetTouch(0));
  }
};

class Level final : public IGameStatus {
 public:
  int level = 1;
  // Read for the "status:" line; the tests see "level 1" become "level 2" after Next is tapped.
  std::vector<StatusField> Fields() const override { return {{"level", std::to_string(level)}}; }
};

// A start screen with a Next button that opens a name popup with a field;
// back closes the popup.
struct TerminalFixture : ::testing::Test {
  // Declared before the engine, which is built from it, and handed to the front end in Play as
  // well.
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock};
  Level status;
  platform::CanvasGroup* popup = nullptr;
  platform::InputField* field = nullptr;
  platform::Text* countdown = nullptr;
  platform::Subscription back;
  std::FILE* output = std::tmpfile();

  TerminalFixture() {
    platform::Application::Instance().ResetForTests();
    auto& events = platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
    // popup is still null here. The handler reads it through this when the key is pressed, by
    // which time the constructor has set it.
    back = events.BackKeyPressed().Subscribe([this](platform::BackKeyEvent) { popup->SetAlpha(0); });
    platform::GameObject& root = platform::GameObject::Create<platform::RectTransform>("Canvas");
    root.AddComponent<platform::Canvas>();
    // The suffix "(Clone)" does not show in the printed screen, where this object appears as
    // "StartScreen"; BtnNext likewise appears as "Next".
    auto& start = testing::LowerLeftRect("StartScreen(Clone)", root.GetTransform(), {0, 0}, {1080, 1920});
    start.GetGameObject().AddComponent<platform::CanvasGroup>();
    countdown = &TerminalLabel(start, "Countdown", "ready");
    auto& next = testing::LowerLeftRect("BtnNext", start, {400, 200}, {300, 120});
    next.GetGameObject().AddComponent<platform::Image>();
    next.GetGameObject().AddComponent<platform::Button>().OnClick().AddListener([this] {
      // Opens the popup and raises the level, so a tap leaves two traces that a test can check.
      popup->SetAlpha(1);
      status.level = 2;
    });
    auto& popupRect = testing::LowerLeftRect("NamePopup", root.GetTransform(), {0, 800}, {1080, 400});
    popup = &popupRect.GetGameObject().AddComponent<platform::CanvasGroup>();
    // At alpha 0 the popup is left out of the printed screen, although its objects exist from the
    // start.
    popup->SetAlpha(0);
    auto& fieldRect = testing::LowerLeftRect("NameField", popupRect, {200, 100}, {600, 100});
    fieldRect.GetGameObject().AddComponent<platform::Image>();
    field = &fieldRect.GetGameObject().AddComponent<platform::InputField>();
    // This validation turns a typed "milo" into "Milo".
    field->SetCharacterValidation(platform::InputField::CharacterValidation::Name);
    field->SetTextComponent(&TerminalLabel(fieldRect, "Typed", ""));
  }
  ~TerminalFixture() override {
    std::fclose(output);
  }

  // Plays `commands` as a piped file and returns what was printed.
  std::string Play(const std::string& commands) {
    // A file, as a piped one would be: larger than a pipe holds.
    std::FILE* input = std::tmpfile();
    EXPECT_EQ(std::fwrite(commands.data(), 1, commands.size(), input), commands.size());
    // The front end reads through the descriptor, not through this FILE. The buffered bytes must
    // be flushed to the file and the position set back to its start, or it would find nothing to
    // read.
    std::fflush(input);
    std::rewind(input);
    TerminalOptions options;
    options.scripted = true;
    options.inputFd = fileno(input);
    options.output = output;
    options.clock = clock;
    TerminalFrontEnd terminal(engine, &status, options);
    terminal.Run();
    std::fclose(input);
    // The same stream was written and is now read, and C requires a repositioning between the two.
    // The output is not emptied, so a second Play in one test would return the earlier text as
    // well.
    std::rewind(output);
    std::string printed;
    // c is an int so that EOF differs from the byte 0xFF. NUL bytes are kept too, which lets a
    // test search for them.
    for (int c; (c = std::fgetc(output)) != EOF;) printed += static_cast<char>(c);
    return printed;
  }
};

TEST_F(TerminalFixture, APipedFilePlaysTapsTextAndTheBackKeyPrintingEachSettledScreen) {
  const std::string printed = Play("1\ntext milo\n# the popup closes on back\nback\n7\nquit\n");
  EXPECT_EQ(printed,
            "== Boot ==\n"
            "StartScreen\n"
            "  \"ready\"\n"
            "  [1] Next\n"
            "status: level 1\n"
            "> 1\n"
            "== Boot ==\n"
            "StartScreen\n"
            "  \"ready\"\n"
            "  [1] Next\n"
            "NamePopup\n"
            "  field (empty)\n"
            "status: level 2\n"
            "> text milo\n"
            "== Boot ==\n"
            "StartScreen\n"
            "  \"ready\"\n"
            "  [1] Next\n"
            "NamePopup\n"
            "  field \"Milo\" [typing]\n"
            "status: level 2\n"
            "> back\n"
            "== Boot ==\n"
            "StartScreen\n"
            "  \"ready\"\n"
            "  [1] Next\n"
            "status: level 2\n"
            "> 7\n"
            "there is no button 7 on this screen\n"
            "> quit\n");
  // The capital is in the field itself, not just in what was printed.
  EXPECT_EQ(field->GetText(), "Milo");
}

TEST_F(TerminalFixture, AScreenThatKeepsChangingIsPrintedOnceItSettlesAndWaitPassesGameTime) {
  auto& timer = countdown->GetGameObject().AddComponent<Countdown>();
  timer.text = countdown;
  timer.seconds = 2.0;
  const double before = engine.loop.Time().time;
  const auto wallBefore = clock->UtcNow();
  // There is no quit here: the play ends when the input does.
  const std::string printed = Play("wait 5\ndance\n");
  // The countdown is never printed mid-way: the first screen shows its end.
  EXPECT_EQ(printed.find("\"1."), std::string::npos) << printed;
  // Position 0 means that the very first screen already shows the finished countdown.
  EXPECT_EQ(printed.find("== Boot ==\nStartScreen\n  \"go\"\n"), 0U) << printed;
  EXPECT_NE(printed.find("unknown command 'dance'"), std::string::npos);
  const double passed = engine.loop.Time().time - before;
  // 2 seconds of countdown and 5 of waiting make at least 7. The bound below allows up to 2 more
  // for the frames in which screens settle.
  EXPECT_GE(passed, 2.0 + 5.0);
  EXPECT_LT(passed, 2.0 + 5.0 + 2.0);
  // The clock moved with the frames.
  EXPECT_NEAR(std::chrono::duration<double>(clock->UtcNow() - wallBefore).count(), passed, 1e-3);
}


TEST_F(TerminalFixture, DragMovesAFingerFromOneWorldObjectToAnotherThroughTheMainCamera) {
  platform::Input::ResetForTests();
  platform::GameObject& cameraObject = platform::GameObject::Create("Camera");
  cameraObject.GetTransform().SetPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<platform::Camera>();
  camera.SetOrthographic(true);
  camera.SetMainCamera(true);
  // The drag names this object exactly, while "bowl" has to find "Bowl(Clone)" despite the capital
  // and the suffix. Nothing is called "sofa", so the second drag is refused.
  platform::GameObject::Create("food_fish").GetTransform().SetPosition({-2, -1, 0});
  platform::GameObject::Create("Bowl(Clone)").GetTransform().SetPosition({2, 1, 0});
  auto& log = platform::GameObject::Create("Log").AddComponent<TouchLog>();

  const std::string printed = Play("drag food_fish bowl 0.5\ndrag food_fish sofa\n");
  EXPECT_NE(printed.find("cannot drag: nothing named 'sofa' is on the screen"), std::string::npos) << printed;
  ASSERT_GE(log.touches.size(), 10U);
  // The expected points come from the same camera, so they hold for any screen size. The touch
  // must begin at the first and end at the second.
  const glm::vec3 food = camera.WorldToScreenPoint({-2, -1, 0});
  const glm::vec3 bowl = camera.WorldToScreenPoint({2, 1, 0});
  EXPECT_EQ(log.touches.front().phase, platform::TouchPhase::Began);
  EXPECT_EQ(log.touches.front().position, glm::vec2(food.x, food.y));
  EXPECT_EQ(log.touches.back().phase, platform::TouchPhase::Ended);
  EXPECT_EQ(log.touches.back().position, glm::vec2(bowl.x, bowl.y));
  // Held over the bowl for half a second of frames before the release.
  int held = 0;
  for (const platform::Touch& touch : log.touches) {
    // Only resting frames exactly over the bowl count, so the travel towards it adds nothing.
    held += touch.phase == platform::TouchPhase::Stationary && touch.position == glm::vec2(bowl.x, bowl.y) ? 1 : 0;
  }
  // Half a second is 30 frames at 60 a second; 29 leaves room for one.
  EXPECT_GE(held, 29);
  platform::Input::ResetForTests();
}

TEST_F(TerminalFixture, LinesOutOfRangeTooLongOrOfJunkAreRefusedBrieflyAndThePlayGoesOn) {
  const std::string huge(200 * 1024, 'y');
  std::string junk = "\xff\xfe";
  // i % 32 runs through the control bytes 0 to 31 again and again, NUL and escape among them.
  for (int i = 0; i < 2000; ++i) junk += static_cast<char>(i % 32);
  // A newline would split the junk into many lines. Removing the 63 of them leaves one line of 2 +
  // 2000 - 63 = 1939 bytes.
  junk.erase(std::remove(junk.begin(), junk.end(), '\n'), junk.end());
  // The explicit length 6 keeps the text after the NUL and the closing newline. The tap comes
  // last, to show that the refused lines did not stop the play.
  const std::string printed = Play("wait 1e300\ndrag Fish Bowl 1e300\n" + huge + "\n" + junk + "\n" +
                                   std::string("no\0pe\n", 6) + "1\nquit\n");
  EXPECT_NE(printed.find("wait: '1e300' is not a number of seconds from 0 to 3600"), std::string::npos) << printed;
  EXPECT_NE(printed.find("drag: '1e300' is not a number of seconds from 0 to 600"), std::string::npos) << printed;
  EXPECT_NE(printed.find("a line of 204800 bytes is too long"), std::string::npos);
  EXPECT_NE(printed.find("'no\\x00pe' holds a NUL byte"), std::string::npos) << printed;
  // Nothing is echoed whole, nothing raw reaches the terminal.
  EXPECT_LT(printed.size(), 4000U);
  EXPECT_EQ(printed.find('\x01'), std::string::npos);
  EXPECT_EQ(printed.find('\0'), std::string::npos);
  // The play went on to the tap after them.
  EXPECT_NE(printed.find("> 1\n"), std::string::npos);
  // The level rises only in the Next button's listener, so the tap really reached the button.
  EXPECT_EQ(status.level, 2);
}

TEST_F(TerminalFixture, LaterMovesTheClocksByHoursAndPourMovesTheFingerToAndFroOverThePourArea) {
  // Touches left over from another test would end up in the log.
  platform::Input::ResetForTests();
  platform::GameObject* canvas = nullptr;
  // The fixture made one canvas and kept no pointer to it, so it is looked up here. The check
  // below stops the test if none is awake.
  for (platform::Canvas* c : platform::Canvas::AwakeCanvases()) canvas = &c->GetGameObject();
  ASSERT_NE(canvas, nullptr);
  // The area spans x from 100 to 900 and y from 1000 to 1400. The checks below use these edges and
  // the middle height, 1200.
  auto& area = testing::LowerLeftRect("PourArea", canvas->GetTransform(), {100, 1000}, {800, 400});
  area.GetGameObject().AddComponent<platform::Image>();
  auto& log = platform::GameObject::Create("Log").AddComponent<TouchLog>();
  const auto before = clock->UtcNow();
  const double monotonicBefore = clock->MonotonicSeconds();

  const std::string printed = Play("later 24\npour 2\nquit\n");
  const double moved = std::chrono::duration<double>(clock->UtcNow() - before).count();
  EXPECT_GE(moved, 24 * 3600.0);
  // The 60 seconds above the day cover the 2 of pouring and the frames around it.
  EXPECT_LT(moved, 24 * 3600.0 + 60.0) << "a day, plus the frames played";
  // The monotonic clock must jump along with the calendar time, not only one of them.
  EXPECT_GE(clock->MonotonicSeconds() - monotonicBefore, 24 * 3600.0);
  // The finger stays on the area and changes direction at every sweep, so
  // it moves in every frame of the pour.
  ASSERT_GE(log.touches.size(), 100U) << printed;
  int turns = 0;
  float lastDx = 0.0F;
  for (const platform::Touch& touch : log.touches) {
    EXPECT_GE(touch.position.x, 100.0F);
    EXPECT_LE(touch.position.x, 900.0F);
    EXPECT_EQ(touch.position.y, 1200.0F);
    if (touch.phase == platform::TouchPhase::Moved) {
      // A turn is a change of sign against the last move: steps of 5, 5, -5 count one. lastDx is 0
      // until the first move, which therefore cannot count as a turn.
      if (lastDx != 0.0F && (touch.deltaPosition.x > 0) != (lastDx > 0)) ++turns;
      lastDx = touch.deltaPosition.x;
    }
  }
  EXPECT_GE(turns, 3);
  platform::Input::ResetForTests();
}

// Runs without the fixture, so there is no pour area, and the status passed in is null. scripted
// is not set, and later is then answered with a message instead of moving the clock.
TEST(TerminalFrontEndLiveTest, LaterNeedsAScriptedPlaysClock) {
  platform::Application::Instance().ResetForTests();
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  std::FILE* output = std::tmpfile();
  TerminalOptions options;
  options.output = output;
  TerminalFrontEnd terminal(engine, nullptr, options);
  // Execute is called without Run, so the output holds just the two messages, with no screen and
  // no echoed command.
  terminal.Execute(LaterCommand{2.0});
  terminal.Execute(PourCommand{1.0});
  std::rewind(output);
  std::string printed;
  for (int c; (c = std::fgetc(output)) != EOF;) printed += static_cast<char>(c);
  std::fclose(output);
  EXPECT_EQ(printed,
            "the clock moves only in a play piped in from a file\n"
            "cannot pour: nothing is being poured or mixed now\n");
}

}  // namespace
}  // namespace frontend
