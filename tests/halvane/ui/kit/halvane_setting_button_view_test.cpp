// The settings widget of the template home screens, in a scene of the
// template's own flow: as a button that opens the settings popup, and as a
// column of sound, music and vibration switches that folds and unfolds.

#include "halvane/ui/kit/halvane_setting_button_view.h"

#include <gmock/gmock.h>

#include "halvane/models/controllers/halvane_setting_data_controller.h"
#include "halvane/scenes/popups/halvane_setting_popup_presenter.h"
#include "halvane/support/template_scene_world.h"

namespace halvane {
namespace {

// Every test runs on a booted scene world, since the constructor calls Boot before a test body
// starts. MakeWidget relies on that: it resolves the container to inject the widget.
class SettingButtonViewTest : public testing::TemplateSceneWorld {
 protected:
  SettingButtonViewTest() { Boot(); }

  // The widget as a view asset would carry it, injected like the home
  // screens inject theirs.
  HalvaneSettingButtonView& MakeWidget(bool dropdown) {
    // The order here matters. The root is switched off before the widget is added and its
    // references are filled in, then switched on, so whatever runs on activation finds the button,
    // the background and the three switches in place. Injection comes last, on the active widget.
    // IsDropdown is also set before activation, because it decides which of the two behaviours the
    // tests see.
    platform::GameObject& root = platform::GameObject::Create<platform::RectTransform>("SettingWidget");
    root.SetActive(false);
    auto& widget = root.AddComponent<HalvaneSettingButtonView>();
    widget.IsDropdown = dropdown;
    widget.SettingButton = &Child(root, "SettingButton").AddComponent<platform::Button>();
    widget.BG = static_cast<platform::RectTransform*>(&Child(root, "BG").GetTransform());
    widget.SoundButton = &Switch(root, "Sound", widget);
    widget.MusicButton = &Switch(root, "Music", widget);
    widget.VibrateButton = &Switch(root, "Vibrate", widget);
    root.SetActive(true);
    Resolve<platform::DiContainer>()->Inject(widget);
    return widget;
  }
  static platform::GameObject& Child(platform::GameObject& parent, const std::string& name) {
    platform::GameObject& child = platform::GameObject::Create<platform::RectTransform>(name);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
  }
  // Besides building a switch with its On and Off children, this appends the switch's rect to
  // widget.ButtonList. The three calls in MakeWidget therefore fill the list in the order sound,
  // music, vibration, and the folding test walks that list to check the scales.
  static HalvaneOnOffButton& Switch(platform::GameObject& parent, const std::string& name,
                                    HalvaneSettingButtonView& widget) {
    platform::GameObject& object = Child(parent, name);
    object.AddComponent<platform::Button>();
    auto& onOff = object.AddComponent<HalvaneOnOffButton>();
    onOff.onObjects = &Child(object, "On");
    onOff.offObjects = &Child(object, "Off");
    widget.ButtonList.emplace_back(static_cast<platform::RectTransform*>(&object.GetTransform()));
    return onOff;
  }
  static float ScaleY(const platform::ObjectRef<platform::RectTransform>& rect) { return rect->LocalScale().y; }
};

TEST_F(SettingButtonViewTest, AsAButtonItOpensTheSettingsPopup) {
  HalvaneSettingButtonView& widget = MakeWidget(false);
  Click(widget.SettingButton);
  Frames(60);
  // The popup needs some frames to open, so the presenter is looked up after 60 of them. IsDropped
  // must stay false, because the click in this mode does not touch the column.
  EXPECT_NE(Current<HalvaneSettingPopupPresenter>(), nullptr);
  EXPECT_FALSE(widget.IsDropped);
}

TEST_F(SettingButtonViewTest, AsADropdownItUnfoldsAndFoldsItsColumn) {
  HalvaneSettingButtonView& widget = MakeWidget(true);
  EXPECT_FALSE(widget.IsDropped);
  EXPECT_EQ(ScaleY(widget.BG), 0.0F) << "folded from the start";
  // Folded buttons are zero on all three axes, while the background is checked on its y axis
  // alone.
  for (const auto& rect : widget.ButtonList) EXPECT_EQ(rect->LocalScale(), glm::vec3(0));

  Click(widget.SettingButton);
  Seconds(0.05);
  // This looks 0.05 seconds into the unfolding, early enough that the run has not ended. The
  // following full second is more than it needs.
  EXPECT_FALSE(widget.IsDropped) << "the state flips when the run ends";
  Seconds(1);
  EXPECT_TRUE(widget.IsDropped);
  EXPECT_NEAR(ScaleY(widget.BG), 1.0F, 1e-3);
  for (const auto& rect : widget.ButtonList) EXPECT_NEAR(rect->LocalScale().x, 1.0F, 1e-3);
  EXPECT_EQ(Current<HalvaneSettingPopupPresenter>(), nullptr) << "a dropdown opens no popup";

  // The same button folds the column again, so the direction of the run depends on the IsDropped
  // value the previous run left behind.
  Click(widget.SettingButton);
  Seconds(1);
  EXPECT_FALSE(widget.IsDropped);
  EXPECT_NEAR(ScaleY(widget.BG), 0.0F, 1e-3);
  for (const auto& rect : widget.ButtonList) EXPECT_NEAR(rect->LocalScale().x, 0.0F, 1e-3);
}

TEST_F(SettingButtonViewTest, EachSwitchTogglesItsSettingAndShowsTheStoredState) {
  auto settings = Resolve<HalvaneSettingDataController>();
  HalvaneSettingButtonView& widget = MakeWidget(true);
  struct Case {
    const char* name;
    // The reference is copied into the case when the array is built, so MakeWidget must have
    // filled the switches by then. The stored lambda instead reads the controller at the time of
    // the call.
    platform::ObjectRef<HalvaneOnOffButton> onOff;
    std::function<bool()> stored;
  };
  const Case cases[] = {{"sound", widget.SoundButton, [&] { return settings->IsSoundOn(); }},
                        {"music", widget.MusicButton, [&] { return settings->IsMusicOn(); }},
                        {"vibration", widget.VibrateButton, [&] { return settings->IsVibrationOn(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The starting value is read and not assumed, so the checks hold whether a setting starts on
    // or off. With before true, the click must store false, hide On and show Off.
    const bool before = c.stored();
    EXPECT_EQ(c.onOff->isOn, before) << "drawn from the stored setting";
    Click(platform::ObjectRef<platform::Button>(c.onOff->Button()));
    EXPECT_EQ(c.stored(), !before);
    EXPECT_EQ(c.onOff->isOn, !before);
    EXPECT_EQ(c.onOff->onObjects->ActiveSelf(), !before);
    EXPECT_EQ(c.onOff->offObjects->ActiveSelf(), before);
  }
}

}  // namespace
}  // namespace halvane
