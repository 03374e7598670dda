// Creative recording tools: the triple tap that hides and shows the whole
// interface, and the developer view that jumps to a typed level.

#include "halvane/creative/new_creative_service.h"

#include <memory>

#include <gtest/gtest.h>

#include "corbelin/screenflow/ui_roots/root_ui_canvas.h"
#include "halvane/support/template_world.h"
#include "platform/di/container_locator.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/loop/clock.h"
#include "platform/storage/temp_dir.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"

namespace halvane {
namespace {

class TripleTapTest : public ::testing::Test {
 protected:
  TripleTapTest() {
    // Three physics steps a frame: a press must still count once.
    engine.loop.SetFixedDeltaTime(0.02);
    platform::GameObject& root = platform::GameObject::Create<platform::RectTransform>("RootUICanvas");
    root.AddComponent<corbelin::RootUICanvas>();
    platform::GameObject& child = platform::GameObject::Create<platform::RectTransform>("Canvas");
    child.GetTransform().SetParent(&root.GetTransform(), false);
    canvas = &child.AddComponent<platform::Canvas>();
    service.Initialize();
    engine.loop.Step(kFrame);
  }
  void Tap() {
    platform::Input::InjectMouseDown(0, {10, 10});
    engine.loop.Step(kFrame);
    platform::Input::InjectMouseUp(0, {10, 10});
    engine.loop.Step(kFrame);
  }
  void Wait(double seconds) { engine.loop.StepFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

  static constexpr double kFrame = 0.06;
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  NewCreativeService service;
  platform::Canvas* canvas = nullptr;
};

TEST_F(TripleTapTest, ThreeOrMoreTapsInOneGroupToggleTheInterfaceOnce) {
  struct Case {
    int taps;
    bool hidden;
  };
  for (const Case& c : {Case{2, false}, {3, true}, {4, true}, {1, false}}) {
    canvas->SetEnabled(true);
    for (int i = 0; i < c.taps; ++i) Tap();  // 0.12 s apart
    Wait(0.5);
    EXPECT_EQ(!canvas->Enabled(), c.hidden) << c.taps << " taps";
  }
  canvas->SetEnabled(true);
  for (int i = 0; i < 3; ++i) {
    Tap();
    Wait(0.3);  // each press closes its own group
  }
  EXPECT_TRUE(canvas->Enabled()) << "three taps too far apart";
}

TEST_F(TripleTapTest, DisabledServiceNeverTogglesAgain) {
  for (int i = 0; i < 3; ++i) Tap();
  Wait(0.5);
  ASSERT_FALSE(canvas->Enabled());
  service.DisableTripleTapAction();
  for (int i = 0; i < 3; ++i) Tap();
  Wait(0.5);
  EXPECT_FALSE(canvas->Enabled());
}

class CreativeSelectLevelViewTest : public ::testing::Test {
 protected:
  CreativeSelectLevelViewTest() {
    world.Start();
    world.LoadTables();
    platform::DeclareSignal<ChangeLevelCreativeSignal>(*world.container);
    platform::ContainerLocator::RegisterProject(*world.container);
    platform::GameObject& object = platform::GameObject::Create<platform::RectTransform>("SelectLevel");
    object.SetActive(false);
    view = &object.AddComponent<CreativeSelectLevelView>();
    field = &platform::GameObject::Create<platform::RectTransform>("Field").AddComponent<platform::InputField>();
    submit = &platform::GameObject::Create<platform::RectTransform>("Submit").AddComponent<platform::Button>();
    view->inputField = field;
    view->btnSubmit = submit;
    object.SetActive(true);
  }
  ~CreativeSelectLevelViewTest() override { platform::ContainerLocator::UnregisterProject(*world.container); }

  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  platform::TempDir dir{"creative-level"};
  testing::TemplateWorld world{dir.Path()};
  CreativeSelectLevelView* view = nullptr;
  platform::InputField* field = nullptr;
  platform::Button* submit = nullptr;
};

TEST_F(CreativeSelectLevelViewTest, SwitchesItselfOffAndSelectsOnlyWholeNumbers) {
  EXPECT_FALSE(view->GetGameObject().ActiveSelf()) << "switched off as soon as it is switched on";
  testing::SignalRecorder<ChangeLevelCreativeSignal> changes(*world.Bus());
  const int before = world.Levels()->CurrentLevel();
  for (const char* text : {"", " ", "abc", "12x", "1.5", "+", "+-3", "1 2"}) {
    field->SetText(text);
    submit->OnClick().Invoke();
    EXPECT_EQ(world.Levels()->CurrentLevel(), before) << "'" << text << "'";
  }
  EXPECT_TRUE(changes.fired.empty());

  // As a number field reads them: blanks around it and a sign are allowed.
  const std::pair<const char*, int> accepted[] = {{"12", 12}, {"+7", 7}, {" 9 ", 9}, {"\t13\n", 13}};
  for (const auto& [text, level] : accepted) {
    field->SetText(text);
    submit->OnClick().Invoke();
    EXPECT_EQ(world.Levels()->CurrentLevel(), level) << "'" << text << "'";
    ASSERT_FALSE(changes.fired.empty());
    EXPECT_EQ(changes.fired.back().Level(), level);
  }
  EXPECT_EQ(changes.fired.size(), std::size(accepted));
}

}  // namespace
}  // namespace halvane
