// The template's rating, item-unlock and suggestion popups.

#include "halvane/scenes/popups/halvane_template_popups.h"

#include <vector>

#include <gmock/gmock.h>

#include "halvane/models/controllers/halvane_setting_data_controller.h"
#include "halvane/scenes/popups/halvane_setting_popup_presenter.h"
#include "halvane/support/template_scene_world.h"

namespace halvane {
namespace {

// Starts the template's scene world once per test and adds helpers for the rating popup. Store
// visits are observed through the log, where the opened link appears.
class TemplatePopupsTest : public testing::TemplateSceneWorld {
 protected:
  TemplatePopupsTest() {
    // Set before the boot, so the whole world starts with it; the store link carries this same
    // identifier.
    platform::Application::Instance().SetIdentifier("com.example.zephly");
    Boot();
  }
  std::shared_ptr<HalvaneRateGameScreenPresenter> OpenRating() {
    auto popup = Open<HalvaneRateGameScreenPresenter>();
    // Gives the popup time to finish opening before a test presses anything in it.
    Frames(30);
    return popup;
  }
  // Store pages opened so far.
  static int StoreOpens() {
    // The log keeps growing during a test, so callers compare this total with one taken earlier
    // instead of expecting an absolute number.
    int opens = 0;
    for (const platform::LogEntry& entry : platform::LogConsole::Instance().Entries())
      if (entry.text.find("market://details?id=com.example.zephly") != std::string::npos) ++opens;
    return opens;
  }
  static bool IsOpen(const std::shared_ptr<corbelin::IScreenPresenter>& popup) {
    return popup->ScreenStatus() == corbelin::ScreenStatus::Opened;
  }
};

// Every press toggles one setting and redraws all three switches from what
// is stored, so a setting changed elsewhere shows at the next press.
TEST_F(TemplatePopupsTest, TheSettingsSwitchesToggleTheirSettingAndAreRedrawnFromTheStore) {
  auto settings = Resolve<HalvaneSettingDataController>();
  // One setting that differs from the others makes the first comparison meaningful: switches all
  // drawn alike would not match the store.
  settings->SetVibrationOnOff();  // off, unlike the others
  auto popup = Open<HalvaneSettingPopupPresenter>();
  Frames(30);
  HalvaneSettingPopupView& view = *popup->View();
  auto drawn = [&] {
    // The order of sound, music and vibration is shared with `stored` and the `switches` array
    // below, since one index is used for all of them.
    return std::vector<bool>{view.SoundButton->isOn, view.MusicButton->isOn, view.VibrationButton->isOn};
  };
  auto stored = [&] {
    return std::vector<bool>{settings->IsSoundOn(), settings->IsMusicOn(), settings->IsVibrationOn()};
  };
  EXPECT_EQ(drawn(), stored());
  EXPECT_FALSE(view.VibrationButton->isOn);

  const platform::ObjectRef<HalvaneOnOffButton> switches[] = {view.SoundButton, view.MusicButton, view.VibrationButton};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Taken before the outside change, so the expected values are worked out from a known start.
    const std::vector<bool> before = stored();
    settings->SetMusicOnOff();  // changed behind the popup's back
    Click(platform::ObjectRef<platform::Button>(switches[i]->Button()));
    std::vector<bool> expected = before;
    expected[1] = !expected[1];
    // When i is 1 both lines flip music, so it ends where it began: switched once behind the popup
    // and once by the press. Otherwise two different settings change.
    expected[i] = !expected[i];
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(drawn(), stored()) << "all three redrawn";
  }
}

TEST_F(TemplatePopupsTest, RatingOpensTheStoreOnlyWithEveryStar) {
  struct Case {
    int stars;  // 0: none chosen
    int opens;
  };
  for (const Case& c : {Case{0, 0}, {4, 0}, {5, 1}}) {
    // Earlier rows have left their entries in the log, so only the difference counts.
    const int before = StoreOpens();
    auto rating = OpenRating();
    ASSERT_EQ(rating->View()->StarButtons.size(), 5U);
    // Buttons are indexed from 0, so four stars means index 3. The row with 0 skips the click and
    // presses yes with nothing chosen.
    if (c.stars > 0) Click(rating->View()->StarButtons[static_cast<std::size_t>(c.stars - 1)]);
    Click(rating->View()->YesButton);
    Frames(30);
    EXPECT_EQ(StoreOpens() - before, c.opens) << c.stars << " stars";
    EXPECT_FALSE(IsOpen(rating)) << "yes closes the popup";
  }
  EXPECT_EQ(OpenRating()->StoreUrl(), "market://details?id=com.example.zephly");
}

TEST_F(TemplatePopupsTest, ChoosingFewerStarsShrinksTheOnesAbove) {
  auto rating = OpenRating();
  for (const auto& star : rating->View()->StarImages) EXPECT_EQ(star->GetTransform().LocalScale(), glm::vec3(0));
  rating->OnClickStar(5);
  // Lets the change of scale run to its end; the checks below allow a difference of 0.001.
  Seconds(0.6);
  rating->OnClickStar(2);
  Seconds(0.6);
  EXPECT_EQ(rating->LastStarCount(), 2);
  for (std::size_t i = 0; i < 5; ++i) {
    const float scale = rating->View()->StarImages[i]->GetTransform().LocalScale().x;
    // After choosing 2, indexes 0 and 1 stay at full size while 2, 3 and 4 shrink back to 0.
    EXPECT_NEAR(scale, i < 2 ? 1.0F : 0.0F, 1e-3) << "star " << i + 1;
  }
  rating->OnClickStar(9);
  // There are five stars, so 9 is out of range and the earlier choice of 2 remains.
  EXPECT_EQ(rating->LastStarCount(), 2) << "a count beyond the stars is ignored";
}

TEST_F(TemplatePopupsTest, ItemUnlockGivesTheItemForAnAdOfTheDefaultPlacement) {
  auto inventory = Resolve<HalvaneInventoryDataController>();
  // Takes whichever item comes first in the blueprint, so the test does not depend on a particular
  // id.
  const std::string item = Resolve<HalvaneItemBlueprint>()->begin()->first;
  auto popup = Await(Resolve<corbelin::IScreenManager>()->OpenScreen<HalvaneItemUnlockPopupPresenter>(
      HalvaneItemUnlockPopupModel(item)));
  Frames(30);
  ASSERT_NE(popup->View()->ImgItem->GetSprite(), nullptr);
  ads->rewardedReady = false;
  popup->OnClickGet();
  // The popup stays usable after this refused press, as the same one is pressed again below.
  EXPECT_TRUE(ads->shown.empty()) << "nothing without a ready ad";
  ads->rewardedReady = true;
  popup->OnClickGet();
  Frames(30);
  // Exactly one ad is recorded for two presses, because the first found none ready.
  EXPECT_THAT(ads->shown, ::testing::ElementsAre(""));
  EXPECT_EQ(inventory->GetItemData(item)->CurrentStatus, Status::Owned);
  EXPECT_FALSE(IsOpen(popup));
}

TEST_F(TemplatePopupsTest, SuggestionShowsTheItemAndAsksForASuggestAd) {
  // The icon is a real address from the blueprint, while the id and name are free text that the
  // popup has to carry unchanged.
  const std::string icon = Resolve<HalvaneItemBlueprint>()->begin()->second.ImageAddress;
  HalvaneSuggestPopupModel model{"any", icon, "Tabby"};
  auto popup = Await(Resolve<corbelin::IScreenManager>()->OpenScreen<HalvaneSuggestPopupPresenter>(model));
  Frames(30);
  EXPECT_EQ(popup->View()->ItemName(), "Tabby");
  EXPECT_EQ(popup->PopupModel->ItemID, "any");
  Click(popup->View()->ButtonClaim);
  // Claiming asks for one ad under this placement name; closing is tested separately with its own
  // button.
  EXPECT_THAT(ads->shown, ::testing::ElementsAre("Suggest"));
  Click(popup->View()->ButtonClose);
  Frames(30);
  EXPECT_FALSE(IsOpen(popup));
}

}  // namespace
}  // namespace halvane
