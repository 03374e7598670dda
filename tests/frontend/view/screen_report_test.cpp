#include "frontend/view/screen_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace frontend {
namespace {

using platform::testing::UiFixture;

class FixedStatus final : public IGameStatus {
 public:
  std::vector<StatusField> Fields() const override { return {{"level", "3"}, {"coins", "120"}}; }
};

std::shared_ptr<platform::Sprite> Picture(const std::string& name) {
  return std::make_shared<platform::Sprite>(name, std::make_shared<platform::Texture>(name, 4, 4));
}

platform::Text& ScreenLabel(platform::Transform& parent, const std::string& name, float x, float y, const std::string& text) {
  auto& label = UiFixture::MakeRect(name, parent, x, y, 200, 50).GetGameObject().AddComponent<platform::Text>();
  label.SetText(text);
  return label;
}

struct ScreenReportTest : ::testing::Test {
  UiFixture ui;
  platform::Canvas& canvas = UiFixture::MakeCanvas("RootUICanvas");

  // A screen (a canvas group) filling the canvas.
  platform::GameObject& Screen(const std::string& name, float alpha = 1.0F) {
    auto& rect = UiFixture::MakeRect(name, canvas.GetTransform(), 0, 0, 1000, 1000);
    rect.GetGameObject().AddComponent<platform::CanvasGroup>().SetAlpha(alpha);
    return rect.GetGameObject();
  }
  platform::Button& MakeButton(platform::Transform& parent, const std::string& name, float x, float y) {
    platform::GameObject& object = UiFixture::MakeImage(name, parent, x, y, 200, 100).GetGameObject();
    return object.AddComponent<platform::Button>();
  }
};

TEST_F(ScreenReportTest, ListsEachVisibleScreenWithItsTextsPicturesBarsAndNumberedButtons) {
  platform::GameObject& home = Screen("HomeScreenView(Clone)");
  ScreenLabel(home.GetTransform(), "Title", 0, 900, "<color=#FF0000>Level</color> 3\nof 10");
  UiFixture::MakeImage("Coin", home.GetTransform(), 0, 800, 50, 50).SetSprite(Picture("icon_coin"));
  UiFixture::MakeImage("Progress", home.GetTransform(), 0, 700, 300, 20).SetFillAmount(0.4F);
  UiFixture::MakeImage("Backdrop", home.GetTransform(), 0, 0, 10, 10);  // a plain panel says nothing
  platform::Button& play = MakeButton(home.GetTransform(), "BtnPlay", 100, 100);
  ScreenLabel(play.GetTransform(), "Caption", 0, 0, "Play");
  MakeButton(home.GetTransform(), "BtnOpenShop", 400, 100).SetInteractable(false);
  platform::GameObject& hidden = Screen("ClosedPopup", 0.0F);
  ScreenLabel(hidden.GetTransform(), "Gone", 0, 0, "not shown");
  platform::GameObject& popup = Screen("NoticePopup");
  ScreenLabel(popup.GetTransform(), "Text", 300, 500, "Saved!");
  MakeButton(popup.GetTransform(), "btn_close", 700, 100);

  FixedStatus status;
  const ScreenReport report = BuildScreenReport(ui.scenes, &status);
  EXPECT_EQ(report.Format(),
            "== Untitled ==\n"
            "HomeScreenView\n"
            "  \"Level 3 / of 10\"\n"
            "  image icon_coin\n"
            "  bar Progress 40%\n"
            "  [1] Play\n"
            "  [2] Open Shop (disabled)\n"
            "NoticePopup\n"
            "  \"Saved!\"\n"
            "  [3] Close\n"
            "status: level 3 | coins 120\n");
  ASSERT_NE(report.Button(1), nullptr);
  EXPECT_EQ(report.Button(1)->tapPoint, glm::vec2(200, 150));
  EXPECT_EQ(report.Button(4), nullptr);
  EXPECT_EQ(report.Button(0), nullptr);
}

TEST_F(ScreenReportTest, AButtonCoveredAtItsCentreIsNotOfferedAndAFieldShowsWhatIsTyped) {
  platform::GameObject& screen = Screen("NameScreen");
  MakeButton(screen.GetTransform(), "BtnUnder", 0, 0);
  UiFixture::MakeImage("Cover", screen.GetTransform(), 0, 0, 300, 300);
  auto& fieldRect = UiFixture::MakeRect("NameField", screen.GetTransform(), 500, 500, 300, 80);
  fieldRect.GetGameObject().AddComponent<platform::Image>();
  auto& field = fieldRect.GetGameObject().AddComponent<platform::InputField>();
  field.SetPlaceholder(&ScreenLabel(fieldRect, "Placeholder", 0, 0, "Milo"));
  field.SetTextComponent(&ScreenLabel(fieldRect, "Typed", 0, 0, ""));

  ScreenReport report = BuildScreenReport(ui.scenes, nullptr);
  EXPECT_EQ(report.Format(), "== Untitled ==\nNameScreen\n  field (empty) placeholder \"Milo\"\n");
  ASSERT_EQ(report.fields.size(), 1U);
  EXPECT_EQ(report.fields[0].tapPoint, glm::vec2(650, 540));

  field.ActivateInputField();
  field.Type("bob");
  report = BuildScreenReport(ui.scenes, nullptr);
  EXPECT_EQ(report.Format(), "== Untitled ==\nNameScreen\n  field \"bob\" placeholder \"Milo\" [typing]\n");
}

// An open dropdown: its caption is its own button, each option of the list
// a button of its own that a tap reaches.
TEST_F(ScreenReportTest, AnOpenDropdownListsItsCaptionAndEachOptionAsButtons) {
  platform::GameObject& screen = Screen("SettingPopupView");
  platform::GameObject& language = UiFixture::MakeImage("LanguageDropdown", screen.GetTransform(), 300, 600, 400, 100).GetGameObject();
  auto& dropdown = language.AddComponent<platform::Dropdown>();
  ScreenLabel(language.GetTransform(), "Label", 0, 0, "");
  dropdown.SetItemHeight(100);
  dropdown.AddOptions(std::vector<std::string>{"English", "Francais"});
  dropdown.OnPointerClick({});

  const ScreenReport report = BuildScreenReport(ui.scenes, nullptr);
  EXPECT_EQ(report.Format(),
            "== Untitled ==\n"
            "SettingPopupView\n"
            "  [1] English\n"
            "  [2] English\n"
            "  [3] Francais\n");
  ASSERT_NE(report.Button(3), nullptr);
  EXPECT_EQ(report.Button(3)->tapPoint, glm::vec2(500, 450));
}

TEST(CaptionFromNameTest, ObjectNamesReadAsCaptions) {
  const std::pair<const char*, const char*> cases[] = {
      {"BtnOkNotice", "Ok Notice"}, {"btn_play", "Play"},       {"ButtonClose(Clone)", "Close"},
      {"SkipButton", "Skip"},       {"Btn", "Btn"},             {"Next", "Next"},
      {"btnBuy_food-pack", "Buy Food Pack"},
  };
  for (const auto& [name, caption] : cases) EXPECT_EQ(CaptionFromName(name), caption) << name;
}

}  // namespace
}  // namespace frontend
