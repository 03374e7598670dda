/*
 * Checks a dropdown from the outside, by injected taps and by its value functions. A tap on the
 * dropdown opens a list of items laid over the rest of the canvas, and a tap on an item sets the
 * value, updates the caption, notifies subscribers and closes the list. The fixture places a
 * button where the open list will hang, so that the button's click count shows which of the two
 * took a tap. Reported values collect in a vector for the whole test unless it clears them.
 */
#include "platform/ui/dropdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace platform {
namespace {

using testing::UiFixture;

// A dropdown 300 x 100 at (100, 600) with a caption, and a button just below
// it that the open list covers.
struct DropdownTest : ::testing::Test {
  UiFixture f;
  Canvas& canvas = UiFixture::MakeCanvas("canvas");
  // Must stay declared above the dropdown: that member's initializer assigns the caption, and a
  // later initialization to nullptr would wipe it out. The same order rule puts the canvas before
  // both widgets.
  Text* caption = nullptr;
  int belowClicks = 0;
  Dropdown& dropdown = [this]() -> Dropdown& {
    Image& image = UiFixture::MakeImage("Language", canvas.GetTransform(), 100, 600, 300, 100);
    Dropdown& made = image.GetGameObject().AddComponent<Dropdown>();
    made.SetItemHeight(80);
    caption = &UiFixture::MakeRect("Label", image.GetTransform(), 0, 0, 300, 100).GetGameObject().AddComponent<Text>();
    return made;
  }();
  Button& below = [this]() -> Button& {
    Image& image = UiFixture::MakeImage("Below", canvas.GetTransform(), 100, 450, 300, 100);
    Button& button = image.GetGameObject().AddComponent<Button>();
    button.OnClick().AddListener([this] { ++belowClicks; });
    return button;
  }();
  std::vector<int> reported;
  // Holds the subscription for the fixture's life. It comes after the vector it writes to, so it
  // is ended first on teardown.
  Subscription changes = dropdown.OnValueChanged().Subscribe([this](const int& value) { reported.push_back(value); });

  void Click(float x, float y) {
    f.events->InjectClick(x, y);
    f.Frame();
  }
  std::vector<std::string> ItemTexts() const {
    std::vector<std::string> texts;
    // A closed dropdown has no list, which reads here as an empty vector.
    if (GameObject* list = dropdown.List()) {
      for (const Text* text : list->GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
    }
    return texts;
  }
};

TEST_F(DropdownTest, TheValueStaysInsideTheOptionsAndOnlyAChangeIsReported) {
  EXPECT_EQ(dropdown.Value(), 0);
  dropdown.AddOptions(std::vector<std::string>{"English", "Deutsch", "Français"});
  EXPECT_EQ(caption->GetText(), "English");
  // Of these five calls two report: 2 is new, the second 2 changes nothing, 7 is clamped to the
  // last index 2 and so changes nothing, -3 is clamped to 0 and reports, and the last sets 1
  // silently.
  dropdown.SetValue(2);
  dropdown.SetValue(2);
  dropdown.SetValue(7);
  dropdown.SetValue(-3);
  dropdown.SetValueWithoutNotify(1);
  EXPECT_EQ(reported, (std::vector<int>{2, 0}));
  EXPECT_EQ(dropdown.Value(), 1);
  EXPECT_EQ(caption->GetText(), "Deutsch");

  dropdown.ClearOptions();
  EXPECT_EQ(dropdown.Value(), 0);
  EXPECT_EQ(caption->GetText(), "");
  EXPECT_EQ(reported.size(), 2U) << "clearing reports nothing";
}

TEST_F(DropdownTest, ATapOpensTheListOverWhatIsBelowAndAnItemChoosesItsOption) {
  dropdown.AddOptions(std::vector<std::string>{"English", "Deutsch"});
  Click(250, 650);
  ASSERT_TRUE(dropdown.IsExpanded());
  EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"English", "Deutsch"}));
  EXPECT_EQ(caption->GetText(), "English") << "the caption is not one of the items";

  // The second item hangs over the button below (rows of 80 from y 600).
  Click(250, 480);
  // The tap at y 480 lies in the second row (440 to 520) and also in the button (450 to 550), so a
  // count of 0 shows that the list was in front.
  EXPECT_EQ(belowClicks, 0) << "the list takes the tap";
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(dropdown.Value(), 1);
  EXPECT_EQ(reported, std::vector<int>{1});
  EXPECT_EQ(caption->GetText(), "Deutsch");

  // Open and closed again by the dropdown itself; then the button is free.
  Click(250, 650);
  Click(250, 650);
  EXPECT_FALSE(dropdown.IsExpanded());
  Click(250, 480);
  EXPECT_EQ(belowClicks, 1);
  EXPECT_EQ(reported, std::vector<int>{1});
}

TEST_F(DropdownTest, NoListOpensWithoutOptionsOrInteractionAndSwitchingOffClosesIt) {
  Click(250, 650);
  EXPECT_FALSE(dropdown.IsExpanded()) << "no options";
  dropdown.AddOptions(std::vector<std::string>{"English"});
  dropdown.SetInteractable(false);
  Click(250, 650);
  EXPECT_FALSE(dropdown.IsExpanded()) << "not interactable";
  dropdown.SetInteractable(true);
  Click(250, 650);
  ASSERT_TRUE(dropdown.IsExpanded());
  // Deactivating must close the list at once, before any frame runs; the child count further down
  // is read after a frame.
  dropdown.GetGameObject().SetActive(false);
  EXPECT_FALSE(dropdown.IsExpanded());
  f.Frame();
  dropdown.GetGameObject().SetActive(true);
  EXPECT_EQ(dropdown.GetTransform().ChildCount(), 1) << "only the caption: the list went";
}

TEST_F(DropdownTest, ACopyHasTheOptionsAndValueButNoObserversOrList) {
  dropdown.AddOptions(std::vector<std::string>{"English", "Deutsch"});
  dropdown.SetValue(1);
  Click(250, 650);
  ASSERT_TRUE(dropdown.IsExpanded());
  // Copied while the list is open, so the copy must leave out the open state and still take the
  // options and the value.
  GameObject& copy = Instantiate(dropdown.GetGameObject(), &canvas.GetTransform());
  Dropdown& copied = *copy.GetComponent<Dropdown>();
  EXPECT_FALSE(copied.IsExpanded());
  EXPECT_EQ(copied.Options().size(), 2U);
  EXPECT_EQ(copied.Value(), 1);
  // Drops the report of the original's own change to 1, so that anything recorded after this would
  // have come from the copy.
  reported.clear();
  copied.SetValue(0);
  EXPECT_TRUE(reported.empty());
}

}  // namespace
}  // namespace platform
