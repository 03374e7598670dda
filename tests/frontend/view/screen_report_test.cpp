/*
 * Builds small canvases and worlds from real components, takes a ScreenReport of them and compares
 * its printed form line for line. The fixture holds the scenes and a canvas, the tests hang
 * screens below that canvas, and BuildScreenReport reads the result. The expected strings pin down
 * order as well as wording, so the order in which a test creates its objects matters. Buttons are
 * numbered through all listed screens, and those numbers are the handles that Button() looks up.
 * The IGameStatus argument may be null, and when given it supplies the status line and names for
 * pictures.
 */
#include "frontend/view/screen_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace frontend {
namespace {

using platform::testing::UiFixture;

// The two pairs come out as the closing line "status: level 3 | coins 120". PictureName is not
// overridden here, so the report prints the picture by its key, "icon_coin".
class FixedStatus final : public IGameStatus {
 public:
  std::vector<StatusField> Fields() const override { return {{"level", "3"}, {"coins", "120"}}; }
};

// Sprite and texture share one name, because that name is the key the report prints or passes to
// PictureName.
std::shared_ptr<platform::Sprite> Picture(const std::string& name) {
  return std::make_shared<platform::Sprite>(name, std::make_shared<platform::Texture>(name, 4, 4));
}

// Places a 200 by 50 label with x and y as the offset of its lower left corner from the parent's.
// The component belongs to the object made for it, and the returned reference lets a test wire it
// into a field or change its raycast setting.
platform::Text& ScreenLabel(platform::Transform& parent, const std::string& name, float x, float y, const std::string& text) {
  auto& label = UiFixture::MakeRect(name, parent, x, y, 200, 50).GetGameObject().AddComponent<platform::Text>();
  label.SetText(text);
  return label;
}

// Members are initialised in declaration order, so the UI fixture exists before the canvas is
// made. Keep ui first.
struct ScreenReportTest : ::testing::Test {
  UiFixture ui;
  platform::Canvas& canvas = UiFixture::MakeCanvas("RootUICanvas");

  // A screen (a canvas group) filling the canvas.
  platform::GameObject& Screen(const std::string& name, float alpha = 1.0F) {
    // Each screen starts at the canvas origin and measures 1000 by 1000, so positions given to a
    // screen's direct children are canvas positions too.
    auto& rect = UiFixture::MakeRect(name, canvas.GetTransform(), 0, 0, 1000, 1000);
    rect.GetGameObject().AddComponent<platform::CanvasGroup>().SetAlpha(alpha);
    return rect.GetGameObject();
  }
  // The image and the button share one object, so a test can reach the button's own picture
  // through GetComponent and set a sprite on it.
  platform::Button& MakeButton(platform::Transform& parent, const std::string& name, float x, float y) {
    platform::GameObject& object = UiFixture::MakeImage(name, parent, x, y, 200, 100).GetGameObject();
    return object.AddComponent<platform::Button>();
  }
};

TEST_F(ScreenReportTest, ListsEachVisibleScreenWithItsTextsPicturesBarsAndNumberedButtons) {
  platform::GameObject& home = Screen("HomeScreenView(Clone)");
  // The colour tags must vanish and the line break must turn into " / ", which keeps a text of
  // several lines on one report line.
  ScreenLabel(home.GetTransform(), "Title", 0, 900, "<color=#FF0000>Level</color> 3\nof 10");
  UiFixture::MakeImage("Coin", home.GetTransform(), 0, 800, 50, 50).SetSprite(Picture("icon_coin"));
  // A fill of 0.4 gives 4 of the 10 cells and "40%".
  UiFixture::MakeImage("Progress", home.GetTransform(), 0, 700, 300, 20).SetFillAmount(0.4F);
  UiFixture::MakeImage("Backdrop", home.GetTransform(), 0, 0, 10, 10);  // a plain panel says nothing
  // This button takes its words from the Caption child, and that text is not listed a second time
  // as a line of its own.
  platform::Button& play = MakeButton(home.GetTransform(), "BtnPlay", 100, 100);
  ScreenLabel(play.GetTransform(), "Caption", 0, 0, "Play");
  // With no text below it, the button is named from its object: "BtnOpenShop" becomes "Open Shop".
  // Being switched off adds "(disabled)" but does not take its number away.
  MakeButton(home.GetTransform(), "BtnOpenShop", 400, 100).SetInteractable(false);
  // An alpha of zero hides the whole screen, so neither its heading nor the text in it may appear.
  platform::GameObject& hidden = Screen("ClosedPopup", 0.0F);
  ScreenLabel(hidden.GetTransform(), "Gone", 0, 0, "not shown");
  platform::GameObject& popup = Screen("NoticePopup");
  ScreenLabel(popup.GetTransform(), "Text", 300, 500, "Saved!");
  // The popup's button continues the count at 3 rather than starting again. It spans x 700 to 900,
  // clear of the centres of the two home buttons at x 200 and 500.
  MakeButton(popup.GetTransform(), "btn_close", 700, 100);

  FixedStatus status;
  const ScreenReport report = BuildScreenReport(ui.scenes, &status);
  EXPECT_EQ(report.Format(),
            "== Untitled ==\n"
            "HomeScreenView\n"
            "  \"Level 3 / of 10\"\n"
            "  image icon_coin\n"
            "  bar Progress [####------] 40%\n"
            "  [1] Play\n"
            "  [2] Open Shop (disabled)\n"
            "NoticePopup\n"
            "  \"Saved!\"\n"
            "  [3] Close\n"
            "status: level 3 | coins 120\n");
  ASSERT_NE(report.Button(1), nullptr);
  // The tap point is the centre of the button: 100 + 200 / 2 = 200 across and 100 + 100 / 2 = 150
  // up.
  EXPECT_EQ(report.Button(1)->tapPoint, glm::vec2(200, 150));
  // Numbers run from 1 to 3 here, so both 4 and 0 must give null instead of reaching past the
  // list.
  EXPECT_EQ(report.Button(4), nullptr);
  EXPECT_EQ(report.Button(0), nullptr);
}

// The first half checks which object a press would meet, the second the three things a field line
// can carry: its value, its placeholder and whether it is being typed into.
TEST_F(ScreenReportTest, AButtonCoveredAtItsCentreIsNotOfferedAndAFieldShowsWhatIsTyped) {
  platform::GameObject& screen = Screen("NameScreen");
  MakeButton(screen.GetTransform(), "BtnUnder", 0, 0);
  // The cover is made after the button and spans 0 to 300 both ways, so it lies over the button's
  // centre at (100, 50). Having no sprite, it prints no line either.
  UiFixture::MakeImage("Cover", screen.GetTransform(), 0, 0, 300, 300);
  auto& fieldRect = UiFixture::MakeRect("NameField", screen.GetTransform(), 500, 500, 300, 80);
  fieldRect.GetGameObject().AddComponent<platform::Image>();
  auto& field = fieldRect.GetGameObject().AddComponent<platform::InputField>();
  // Both labels are handed to the field, which makes them part of the field's line. Neither shows
  // up as a separate text.
  field.SetPlaceholder(&ScreenLabel(fieldRect, "Placeholder", 0, 0, "Milo"));
  field.SetTextComponent(&ScreenLabel(fieldRect, "Typed", 0, 0, ""));

  ScreenReport report = BuildScreenReport(ui.scenes, nullptr);
  EXPECT_EQ(report.Format(), "== Untitled ==\nNameScreen\n  field (empty) placeholder \"Milo\"\n");
  ASSERT_EQ(report.fields.size(), 1U);
  // Centre of the field: 500 + 300 / 2 = 650 and 500 + 80 / 2 = 540.
  EXPECT_EQ(report.fields[0].tapPoint, glm::vec2(650, 540));

  // The field is activated before the typing and stays active, which is why the second report ends
  // in "[typing]". A report is a snapshot, so it has to be built anew to show the change.
  field.ActivateInputField();
  field.Type("bob");
  report = BuildScreenReport(ui.scenes, nullptr);
  EXPECT_EQ(report.Format(), "== Untitled ==\nNameScreen\n  field \"bob\" placeholder \"Milo\" [typing]\n");
}

// An open dropdown: its caption is its own button, each option of the list
// a button of its own that a tap reaches. The caption reads as its chosen
// option, and neither is renamed after the popup's other texts.
TEST_F(ScreenReportTest, AnOpenDropdownListsItsCaptionAndEachOptionAsButtons) {
  platform::GameObject& screen = Screen("SettingPopupView");
  auto& panel = UiFixture::MakeRect("Panel", screen.GetTransform(), 0, 0, 1000, 1000);
  ScreenLabel(panel, "Title", 0, 900, "Settings");
  platform::GameObject& language = UiFixture::MakeImage("LanguageDropdown", panel, 300, 600, 400, 100).GetGameObject();
  auto& dropdown = language.AddComponent<platform::Dropdown>();
  // The label starts empty, yet the first button reads "English": the caption has to come from the
  // chosen option.
  ScreenLabel(language.GetTransform(), "Label", 0, 0, "");
  dropdown.SetItemHeight(100);
  dropdown.AddOptions(std::vector<std::string>{"English", "Francais"});
  // Opens the list by calling the handler directly, without an event system or a pointer position.
  dropdown.OnPointerClick({});

  const ScreenReport report = BuildScreenReport(ui.scenes, nullptr);
  // "English" appears twice on purpose, once as the caption and once as the first option in the
  // list.
  EXPECT_EQ(report.Format(),
            "== Untitled ==\n"
            "SettingPopupView\n"
            "  \"Settings\"\n"
            "  [1] English\n"
            "  [2] English\n"
            "  [3] Francais\n");
  ASSERT_NE(report.Button(3), nullptr);
  // The list hangs from the dropdown's lower edge at y 600 in rows of 100, so the second option
  // covers 400 to 500 and its centre is 450. Across, the centre is 300 + 400 / 2 = 500.
  EXPECT_EQ(report.Button(3)->tapPoint, glm::vec2(500, 450));
}

// Names the game gives its pictures.
class NamingStatus final : public IGameStatus {
 public:
  // With no fields to show, the report has no status line at all.
  std::vector<StatusField> Fields() const override { return {}; }
  // An empty answer means the game has no name for the key, and the report then falls back to the
  // key itself, as with "icon_unknown".
  std::string PictureName(const std::string& key) const override {
    if (key == "icon_diy_melon") return "Melon";
    if (key == "feature_diy") return "Cooking";
    return {};
  }
};

TEST_F(ScreenReportTest, BarsShowTheirValuesAndPicturesAreNamedByTheGame) {
  platform::GameObject& screen = Screen("FeedScreen");
  // A bar as the game builds one: a named object holding a background and
  // a "Slider" without pictures of its own.
  auto& hunger = UiFixture::MakeRect("HungerBar", screen.GetTransform(), 0, 900, 400, 40);
  UiFixture::MakeImage("Background", hunger, 0, 0, 400, 40);
  auto& slider = UiFixture::MakeRect("Slider", hunger, 0, 0, 400, 40).GetGameObject().AddComponent<platform::Slider>();
  // On a range of 0 to 50 the bar prints its value as "15/50", and 15 / 50 = 0.3 fills 3 cells.
  slider.SetRange(0.0F, 50.0F);
  slider.SetValue(15.0F);
  auto& life = UiFixture::MakeRect("HeavenLifePoint", screen.GetTransform(), 0, 800, 400, 40);
  auto& lifeSlider = UiFixture::MakeRect("Slider", life, 0, 0, 400, 40);
  UiFixture::MakeImage("Fill", lifeSlider, 0, 0, 400, 40);
  // No range is set here and the value prints as a percentage. A quarter is 2.5 cells, which the
  // expected line rounds up to 3.
  lifeSlider.GetGameObject().AddComponent<platform::Slider>().SetValue(0.25F);
  // Buttons that show only a picture: one the game names, one it does not;
  // a picture with a text says both.
  MakeButton(screen.GetTransform(), "Ingredient", 0, 500).GetComponent<platform::Image>()->SetSprite(
      Picture("icon_diy_melon"));
  MakeButton(screen.GetTransform(), "Ingredient", 250, 500).GetComponent<platform::Image>()->SetSprite(
      Picture("icon_unknown"));
  // The third "Ingredient" has both a picture and a text, so its caption joins the two as "Melon
  // Ordered".
  platform::Button& ordered = MakeButton(screen.GetTransform(), "Ingredient", 500, 500);
  ordered.GetComponent<platform::Image>()->SetSprite(Picture("icon_diy_melon"));
  ScreenLabel(ordered.GetTransform(), "Tag", 0, 0, "Ordered");
  // An item whose bare button lies under its picture and its badge.
  auto& item = UiFixture::MakeRect("Ingredient", screen.GetTransform(), 750, 500, 200, 100);
  MakeButton(item, "IngredientButton", 0, 0);
  UiFixture::MakeImage("Picture", item, 50, 50, 10, 10).SetSprite(Picture("icon_diy_melon"));
  // Relative to the item, the button's centre is (100, 50). The picture covers only 50 to 60
  // across and the badge starts at 150, so neither is in the way, yet both lend their words to the
  // caption "Melon AD".
  ScreenLabel(item, "AdBadge", 150, 80, "AD").SetRaycastTarget(false);
  // A picture object made for a key, its sprite not set.
  UiFixture::MakeImage("feature_diy(Clone)", screen.GetTransform(), 0, 300, 90, 90);

  NamingStatus status;
  // Both bars are named after the object around the "Slider", split into words. The last line
  // shows that an object's name, less "(Clone)", can serve as a picture key when no sprite is set.
  EXPECT_EQ(BuildScreenReport(ui.scenes, &status).Format(),
            "== Untitled ==\n"
            "FeedScreen\n"
            "  bar Hunger Bar [###-------] 15/50\n"
            "  bar Heaven Life Point [###-------] 25%\n"
            "  [1] Melon\n"
            "  [2] icon_unknown\n"
            "  [3] Melon Ordered\n"
            "  [4] Melon AD\n"
            "  image Cooking\n");
}

// A bar inside an item whose other parts are texts and a button (the story
// ending's multiplier bar): the texts beside the bar are what the player
// reads off it, so they are listed with it; the bar's own fill is not.
TEST_F(ScreenReportTest, TextsBesideABarAreListedWithTheBar) {
  platform::GameObject& screen = Screen("EndScreen");
  // The slider sits on an object called "Bar", but the report names the bar after this enclosing
  // item.
  auto& item = UiFixture::MakeRect("CurrencySlider", screen.GetTransform(), 0, 500, 1000, 300);
  auto& bar = UiFixture::MakeRect("Bar", item, 0, 200, 1000, 100);
  UiFixture::MakeImage("Fill", bar, 0, 0, 1000, 100);
  bar.GetGameObject().AddComponent<platform::Slider>().SetValue(0.5F);
  ScreenLabel(item, "Multiplier", 0, 100, "x5");
  ScreenLabel(item, "CoinReward", 300, 100, "250");
  // An empty text must not leave a line of empty quotes behind.
  ScreenLabel(item, "Empty", 500, 100, "");
  // The button stands in the same item as the bar but keeps its own numbered line, and its caption
  // is not listed among the texts beside the bar.
  platform::Button& claim = MakeButton(item, "AdsRewardButton", 700, 0);
  ScreenLabel(claim.GetTransform(), "Caption", 0, 0, "Claim (ad)");

  EXPECT_EQ(BuildScreenReport(ui.scenes, nullptr).Format(),
            "== Untitled ==\n"
            "EndScreen\n"
            "  bar Currency Slider [#####-----] 50%\n"
            "  \"x5\"\n"
            "  \"250\"\n"
            "  [1] Claim (ad)\n");
}

TEST_F(ScreenReportTest, ButtonsThatReadAlikeAreToldApartByWhatTheirRowShows) {
  platform::GameObject& shop = Screen("ShopScreen");
  // Builds one shop row. An empty picture name leaves the image out, so the row has only its text
  // to be known by.
  const auto row = [&](const std::string& name, float y, const std::string& picture) {
    auto& item = UiFixture::MakeRect("ShopItem", shop.GetTransform(), 0, y, 1000, 100);
    if (!picture.empty()) UiFixture::MakeImage("Picture", item, 0, 0, 100, 100).SetSprite(Picture(picture));
    ScreenLabel(item, "Name", 100, 0, name);
    // The button sits one level deeper than the row's picture and name, so its direct parent says
    // nothing about it and the search has to climb to the item.
    auto& buyable = UiFixture::MakeRect("Buyable", item, 600, 0, 400, 100);
    MakeButton(buyable, "BuyButton", 0, 0);
  };
  row("Melon", 800, "icon_diy_melon");  // named by its picture
  row("Pear", 600, "");                 // by its text
  MakeButton(shop.GetTransform(), "BuyButton", 0, 100);  // alone in no row: as it is

  NamingStatus status;
  // The two buttons in rows get the row's name in brackets, while the third stays a bare "Buy". A
  // named picture that stands by itself prints both its key and its name.
  EXPECT_EQ(BuildScreenReport(ui.scenes, &status).Format(),
            "== Untitled ==\n"
            "ShopScreen\n"
            "  image icon_diy_melon (Melon)\n"
            "  \"Melon\"\n"
            "  [1] Buy (Melon)\n"
            "  \"Pear\"\n"
            "  [2] Buy (Pear)\n"
            "  [3] Buy\n");
}

// Each object below differs from a listed one in some respect, such as its body, its drawing or
// its place, so a wrong entry in the result points to the rule that failed.
TEST_F(ScreenReportTest, TheWorldListsWhatAFingerCanPressWhereTheCameraShowsIt) {
  platform::GameObject& cameraObject = platform::GameObject::Create("Main Camera");
  cameraObject.GetTransform().SetPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<platform::Camera>();
  camera.SetOrthographic(true);
  camera.SetMainCamera(true);
  // Every object gets a box collider, and only a drawn one gets a sprite. The reference is
  // returned so that a case can add a body or change the collider.
  const auto thing = [](const std::string& name, glm::vec3 at, bool drawn) -> platform::GameObject& {
    platform::GameObject& object = platform::GameObject::Create(name);
    object.GetTransform().SetPosition(at);
    if (drawn) object.AddComponent<platform::SpriteRenderer>().SetSprite(Picture(name));
    object.AddComponent<platform::BoxCollider>();
    return object;
  };
  thing("Bowl(Clone)", {1, -1, 0}, true);
  // A kinematic body is not moved by physics, so this object counts as pressable, unlike "Piece"
  // below, whose body is left as created.
  thing("Fish", {-1, -1, 0}, true).AddComponent<platform::Rigidbody>().SetIsKinematic(true);
  thing("Fish", {-2, -1, 0}, true);                                       // listed once
  thing("Piece", {0, 1, 0}, true).AddComponent<platform::Rigidbody>();    // moved by physics
  thing("Floor", {0, -2, 0}, false);                                      // draws nothing
  // Placed to be pressed, drawn or not.
  thing("Poop", {1, 1, 0}, false).AddComponent<platform::Rigidbody>().SetIsKinematic(true);
  thing("FarAway", {500, 0, 0}, true);                                    // out of the view
  // A trigger collider keeps an object off the list even when it is drawn in the middle of the
  // view.
  thing("Sensor", {0, 0, 0}, true).GetComponent<platform::BoxCollider>()->SetIsTrigger(true);
  platform::GameObject& hidden = thing("Hidden", {0, 0, 0}, true);
  hidden.SetActive(false);
  // Under a popup a press reaches the popup, not the world.
  thing("UnderPopup", {0, -3, 0}, true);
  // The world point is turned into a screen point so that the popup can be laid exactly over it.
  // The margin of 20 checked next keeps the whole 40 by 40 popup on the canvas.
  const glm::vec3 under = camera.WorldToScreenPoint({0, -3, 0});
  ASSERT_TRUE(under.x > 20 && under.x < 980 && under.y > 20 && under.y < 980) << "on the canvas";
  UiFixture::MakeImage("Popup", canvas.GetTransform(), under.x - 20, under.y - 20, 40, 40);

  const ScreenReport report = BuildScreenReport(ui.scenes, nullptr);
  EXPECT_EQ(report.world, (std::vector<std::string>{"Bowl", "Fish", "Poop"}));
  EXPECT_NE(report.Format().find("world: Bowl, Fish, Poop\n"), std::string::npos) << report.Format();
}

// A leading or trailing button word is dropped, "(Clone)" goes, and the rest is split at capitals,
// underscores and hyphens into capitalised words. "Btn" alone stays as it is, since dropping it
// would leave an empty caption.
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
