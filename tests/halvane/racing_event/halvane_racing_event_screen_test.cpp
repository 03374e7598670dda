// The race popup in the template's scene, with the event switched on: the
// player's bars and score tween from what was shown last, the rivals
// advance, the chest animates once the race is complete, and closing stops
// the tweens.

#include "halvane/racing_event/halvane_racing_event_screen_presenter.h"

#include <chrono>
#include <string>

#include <gmock/gmock.h>

#include "corbelin/utilities/application/application_signals.h"
#include "halvane/configs/game_events/game_features_setting.h"
#include "halvane/support/template_scene_world.h"

namespace halvane {
namespace {

using namespace std::chrono_literals;

// A game's race popup: it counts what the chest hook was asked.
class CountingRacingPopup final : public HalvaneRacingEventScreenPresenter {
 public:
  static constexpr corbelin::PopupInfo<CountingRacingPopup> kPopupInfo{"HalvaneRacingEventScreenView", true, true,
                                                                       false};
  CountingRacingPopup(std::shared_ptr<platform::SignalBus> signalBus,
                      std::shared_ptr<HalvaneEventRacingDataController> racingController,
                      std::shared_ptr<corbelin::IFactory<corbelin::AutoCooldownTimer>> timerFactory,
                      platform::DiContainer& container)
      : HalvaneRacingEventScreenPresenter(std::move(signalBus), std::move(racingController), std::move(timerFactory),
                                          container) {}
  // Counts first and then forwards to the base, so the real chest logic still runs and the count
  // covers every call, whether it comes from the opening or from a click.
  void CheckRacingEventComplete() override {
    ++chestChecks;
    HalvaneRacingEventScreenPresenter::CheckRacingEventComplete();
  }
  int chestChecks = 0;
};

class RacingEventScreenTest : public testing::TemplateSceneWorld {
 protected:
  // The settings are filled here but bound only when the hook runs, while each test calls Boot()
  // itself. The hook reads the member through this, so the fixture must outlive it. Coin is named
  // as the race currency, so the coin balance set by SetCoins serves as the player's score.
  RacingEventScreenTest() {
    settings->enableRacingEvent = true;
    settings->racingConfig.RacingCurrency = "Coin";
    beforeInstall = [this](platform::DiContainer& c) {
      c.Bind<GameFeaturesSetting>().FromInstance(settings).AsSingle();
      // The count-down hears the time spent in the background.
      platform::DeclareSignal<corbelin::UpdateTimeAfterFocusSignal>(c);
    };
  }
  std::shared_ptr<HalvaneEventRacingDataController> Racing() { return Resolve<HalvaneEventRacingDataController>(); }
  void SetCoins(int coins) { Resolve<HalvaneInventoryDataController>()->UpdateCurrency(coins, "Coin"); }
  // A missing label reads as "?", so a comparison with the expected text fails instead of
  // dereferencing null.
  static std::string TextOf(const platform::ObjectRef<platform::Text>& text) { return text ? text->GetText() : "?"; }
  // A missing slider reads as -1, outside the 0 to 1 range the bars use here.
  static float ValueOf(const platform::ObjectRef<platform::Slider>& slider) { return slider ? slider->Value() : -1; }

  std::shared_ptr<GameFeaturesSetting> settings = std::make_shared<GameFeaturesSetting>();
};

TEST_F(RacingEventScreenTest, OpeningTweensThePlayersProgressAndAdvancesTheRivals) {
  Boot();
  auto racing = Racing();
  const int you = racing->YourIndex();
  SetCoins(300);
  auto popup = Open<CountingRacingPopup>();
  ASSERT_NE(popup, nullptr);
  HalvaneRacingEventScreenView& view = *popup->View();
  ASSERT_EQ(view.playerSliders.size(), 5U);
  EXPECT_EQ(TextOf(view.userCurrentAmountText), "300/1000");
  // The stored score equals the balance right after opening, although the bars have yet to finish
  // their tweens.
  EXPECT_EQ(racing->YourOldShowScore(), 300) << "what is shown now";
  EXPECT_FALSE(TextOf(view.countDownText).empty());
  EXPECT_THAT(TextOf(view.countDownText), ::testing::MatchesRegex("[0-9]+ days?")) << "days left, largest unit only";

  std::map<int, int> rivalScores;
  for (int slot = 0; slot < 5; ++slot) {
    HalvaneRacingRowView& row = *view.playerSliders[static_cast<std::size_t>(slot)];
    EXPECT_EQ(row.IsPlayer, slot == you);
    EXPECT_EQ(row.buttonChest->Enabled(), slot == you) << "the chest is on the player's row only";
    ASSERT_NE(row.flagImage->GetSprite(), nullptr);
    if (slot == you) {
      EXPECT_EQ(TextOf(row.nameText), "You");
    } else {
      // Rival scores are noted at opening and compared after the tweens, because labels and bars
      // are still on their way to them.
      rivalScores[slot] = racing->GetPlayerData(slot).Score;
      EXPECT_GT(rivalScores[slot], 0) << "a day and more has passed since the race started";
    }
  }
  // Long enough for the opening tweens to end. The player's 300 of 1000 then stands at 0.3 on the
  // screen's own bar and on the player's row.
  Seconds(1.2);
  EXPECT_FLOAT_EQ(ValueOf(view.progressSlider), 0.3F);
  EXPECT_FLOAT_EQ(ValueOf(view.playerSliders[static_cast<std::size_t>(you)]->progressSlider), 0.3F);
  EXPECT_EQ(TextOf(view.playerSliders[static_cast<std::size_t>(you)]->scoreText), "300");
  for (const auto& [slot, score] : rivalScores) {
    const HalvaneRacingRowView& row = *view.playerSliders[static_cast<std::size_t>(slot)];
    EXPECT_EQ(TextOf(row.scoreText), std::to_string(score));
    // A rival's bar is capped while its label is not: a score of 500 fills 0.5, but 900 would stop
    // at 0.8 and still read "900".
    EXPECT_NEAR(ValueOf(row.progressSlider), std::min(score / 1000.0F, 0.8F), 1e-5);
  }
  // The hook ran once over the opening and the tweens. With 300 of 1000 the race is not complete,
  // so the chest's animator stays off.
  EXPECT_EQ(popup->chestChecks, 1);
  EXPECT_FALSE(view.playerSliders[static_cast<std::size_t>(you)]->animatorButtonChest->Enabled());
}

TEST_F(RacingEventScreenTest, ACompleteRaceAnimatesThePlayersChestAndTheBarOpensCapped) {
  Boot();
  auto racing = Racing();
  const int you = racing->YourIndex();
  // Shown at 1200 before, 1100 now: nothing of the player's tweens.
  SetCoins(1200);
  // Stores the current 1200 as the score shown last, so it has to run before the balance drops to
  // 1100.
  racing->UpdateUserOldShowScore();
  SetCoins(1100);
  auto popup = Open<CountingRacingPopup>();
  ASSERT_NE(popup, nullptr);
  HalvaneRacingEventScreenView& view = *popup->View();
  HalvaneRacingRowView& yours = *view.playerSliders[static_cast<std::size_t>(you)];
  // No time has been stepped since the opening. 1100/1000 is 1.1, which the row's bar holds to 0.8
  // and the screen's bar to 1.0, while the text keeps the full 1100.
  EXPECT_NEAR(ValueOf(yours.progressSlider), 0.8F, 1e-5) << "held to the rivals' cap at opening";
  EXPECT_FLOAT_EQ(ValueOf(view.progressSlider), 1.0F);
  EXPECT_EQ(TextOf(view.userCurrentAmountText), "1100/1000");
  EXPECT_TRUE(racing->RacingEventComplete());
  for (int slot = 0; slot < 5; ++slot) {
    EXPECT_EQ(view.playerSliders[static_cast<std::size_t>(slot)]->animatorButtonChest->Enabled(), slot == you);
  }
  // The opening may already have called the hook, so only the increase caused by the click is
  // checked.
  const int checks = popup->chestChecks;
  Click(yours.buttonChest);
  EXPECT_EQ(popup->chestChecks, checks + 1) << "the chest runs the hook";
  // The modulo wraps the last slot to the first (4 gives 0), so this row is never the player's.
  const int rival = (you + 1) % 5;

  // Closing mid-tween kills the rivals' tweens where they are.
  ASSERT_FALSE(popup->Tweens().empty());
  const platform::ObjectRef<platform::Slider> bar = view.playerSliders[static_cast<std::size_t>(rival)]->progressSlider;
  const float final = std::min(racing->GetPlayerData(rival).Score / 1000.0F, 0.8F);
  const float midway = ValueOf(bar);
  // Proves the bar is still moving. Had it already arrived, the check after closing could not tell
  // a stopped tween from a finished one.
  EXPECT_LT(midway, final - 0.01F);
  Click(view.closeButton);
  // Longer than the 1.2 seconds in which the opening tweens finish, so a tween left running would
  // have carried the bar to its end value.
  Seconds(1.5);
  EXPECT_TRUE(popup->Tweens().empty());
  // The view may be gone after closing, so the reference is tested before the slider is read.
  if (bar) {
    EXPECT_LT(ValueOf(bar), final - 0.01F);
  }
}

}  // namespace
}  // namespace halvane
