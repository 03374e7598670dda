// The suggestion screens in the real main scene: a watched ad makes the
// offered item owned and chosen, and each screen then goes its own way; a
// refusal is reported and returns to the hub; a failed ad grants nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pellucor/main/gameplay/home/home_screen_presenter.h"
#include "pellucor/main/gameplay/home_decoration/upgrade_home_decoration_screen_presenter.h"
#include "pellucor/main/ui/popups/notification_popup_presenter.h"
#include "pellucor/main/ui/screens/suggestion/decoration_suggestion_screen_presenter.h"
#include "pellucor/main/ui/screens/suggestion/skin_suggestion_screen_presenter.h"
#include "pellucor/support/hub_economy_world.h"

namespace pellucor::testing {
namespace {

class SuggestionScreensTest : public HubEconomyWorld {
 protected:
  template <class TPresenter>
  std::shared_ptr<TPresenter> Suggest(const std::string& itemId) {
    // Locked doesn't filter the lookup or overwrite the status: the claiming tests ask for the
    // item in the same way afterwards and read Owned.
    auto model = std::make_shared<SuggestionScreenModel>(Inventory().GetItemData(itemId, halvane::Status::Locked));
    Resolve<ScreenProvider>()->ShowScreen<TPresenter>(model).Forget();
    std::shared_ptr<TPresenter> screen = WaitOpen<TPresenter>();
    // WaitOpen returns as soon as the screen is open. The extra frames let it settle before a test
    // taps its buttons.
    Frame(3);
    return screen;
  }
  std::vector<std::string> Answers() { return Events("ClaimItemSuggestionEvent"); }
  // Returns false if the home screen doesn't appear in time, so the tests can expect on the result
  // directly.
  bool HomeOpens() { return RunUntil([this] { return Open<HomeScreenPresenter>() != nullptr; }); }
};

TEST_F(SuggestionScreensTest, DecliningADecorationReportsTheRefusalOnceAndGoesHome) {
  // The portrait is registered under the item's id with the prefix Portrait_, before the start, so
  // it is there when the screen asks for it. A 1 by 1 texture is enough, because the test checks
  // just that a sprite is set.
  engine.assets.RegisterAsset("Portrait_bed_cushion", std::make_shared<platform::Sprite>(
                                                          "Portrait_bed_cushion",
                                                          std::make_shared<platform::Texture>("Portrait_bed_cushion", 1, 1)));
  ASSERT_TRUE(StartAtHub());
  std::shared_ptr<DecorationSuggestionScreenPresenter> screen = Suggest<DecorationSuggestionScreenPresenter>("bed_cushion");
  ASSERT_NE(screen, nullptr);
  // The portrait of the decoration is shown.
  ASSERT_TRUE(RunUntil([&] {
    // View() gives the base view that the suggestion screens share, and the portrait belongs to
    // the decoration's view, hence the cast. The sprite arrives some frames after opening, so it
    // is polled.
    auto* view = dynamic_cast<DecorationSuggestionScreenView*>(screen->View());
    return view->ItemImg()->GetSprite() != nullptr;
  }));
  // The earlier status is remembered instead of assumed, so the final comparison means unchanged
  // whatever the tables start the item with.
  const halvane::Status before = Inventory().GetItemData("bed_cushion", halvane::Status::Locked)->CurrentStatus;
  // Cleared once the screen is open, so that events sent by the start or the opening don't count
  // as part of the answer.
  analytics->events.clear();
  Tap(*screen->View()->NoThankButton());
  EXPECT_TRUE(HomeOpens());
  // Comparing the whole list, and not searching it, is what proves that the refusal is reported
  // exactly once.
  EXPECT_EQ(Answers(), std::vector<std::string>{R"(ClaimItemSuggestionEvent {"ItemCategory":"Cat Bed","IsClaim":false})"});
  for (const std::string& event : analytics->events) EXPECT_EQ(event.find("claim_decoration_suggest"), std::string::npos);
  EXPECT_EQ(Inventory().GetItemData("bed_cushion", halvane::Status::Locked)->CurrentStatus, before);
}

TEST_F(SuggestionScreensTest, ClaimingADecorationOwnsAndChoosesItReportsTwiceAndOpensTheDecorationScreen) {
  ASSERT_TRUE(StartAtHub());
  std::shared_ptr<DecorationSuggestionScreenPresenter> screen = Suggest<DecorationSuggestionScreenPresenter>("bed_cushion");
  ASSERT_NE(screen, nullptr);
  // Both logs are emptied right before the tap, so what they hold afterwards was caused by the
  // claim.
  analytics->events.clear();
  gameStateRequests.clear();
  Tap(*screen->View()->AdsButton());
  // The ad is requested under the decoration's own placement name; the skin screen uses another
  // one.
  EXPECT_EQ(ads->shown, std::vector<std::string>{"Suggestion_Decor"});
  EXPECT_EQ(Inventory().GetItemData("bed_cushion", halvane::Status::Locked)->CurrentStatus, halvane::Status::Owned);
  EXPECT_EQ(Inventory().GetCurrentItemSelected("Cat Bed"), "bed_cushion");
  const std::vector<std::string> reported{
      R"(ClaimItemSuggestionEvent {"ItemCategory":"Cat Bed","IsClaim":true})",
      R"(CustomEvent {"EventName":"claim_decoration_suggest","EventProperties":{}})"};
  // Other events may be sent during the claim, so just the two kinds of interest are kept. They
  // stay in the order they were sent, which makes the comparison check the order as well: the
  // suggestion's answer first, then the custom event.
  std::vector<std::string> answers;
  for (const std::string& event : analytics->events) {
    // rfind with position 0 can match only at the start, so this tests for a prefix. An event that
    // merely mentions the name further on doesn't count.
    const bool claim = event.rfind("ClaimItemSuggestionEvent", 0) == 0;
    if (claim || event.find("claim_decoration_suggest") != std::string::npos) answers.push_back(event);
  }
  EXPECT_EQ(answers, reported);
  // The decoration screen is reached through a change of the game state, and it is requested once.
  EXPECT_EQ(gameStateRequests, std::vector<std::string>{"HomeDecorationState"});
  EXPECT_NE(WaitOpen<UpgradeHomeDecorationScreenPresenter>(), nullptr);
}

TEST_F(SuggestionScreensTest, ClaimingASkinPutsItOnTheCatAndThenGoesHome) {
  ASSERT_TRUE(StartAtHub());
  std::vector<std::string> worn;
  // The list is declared before the subscription whose handler fills it, so it is still alive when
  // the subscription ends.
  platform::SignalSubscription skins = InScene<platform::SignalBus>()->Subscribe<ShowSkinSignal>(
      [&](const ShowSkinSignal& signal) { worn.push_back(signal.AddressableId); });
  std::shared_ptr<SkinSuggestionScreenPresenter> screen = Suggest<SkinSuggestionScreenPresenter>("skin_calico");
  ASSERT_NE(screen, nullptr);
  auto* view = dynamic_cast<SkinSuggestionScreenView*>(screen->View());
  // The offered skin is loaded onto the screen's cat over some frames. Waiting for its texture
  // name makes sure that the tap comes after the offer is visible.
  ASSERT_TRUE(RunUntil([&] { return view->SkinMeshItem()->CurrentTextureName() == "skin_calico"; }));
  analytics->events.clear();
  Tap(*screen->View()->AdsButton());
  EXPECT_EQ(ads->shown, std::vector<std::string>{"Suggestion_Skin"});
  EXPECT_EQ(Answers(), std::vector<std::string>{R"(ClaimItemSuggestionEvent {"ItemCategory":"Cat Skin","IsClaim":true})"});
  // One entry means that the claim sends the signal once, and that showing the offer on the
  // screen's own cat didn't send it.
  EXPECT_EQ(worn, std::vector<std::string>{"skin_calico"});
  EXPECT_EQ(Inventory().GetCurrentItemSelected("Cat Skin"), "skin_calico");
  EXPECT_EQ(Inventory().GetItemData("skin_calico", halvane::Status::Locked)->CurrentStatus, halvane::Status::Owned);
  EXPECT_TRUE(HomeOpens());
}

TEST_F(SuggestionScreensTest, AnAdClosedBeforeItsRewardShowsTheNoticeGrantsNothingAndStaysOpen) {
  ASSERT_TRUE(StartAtHub());
  // Makes the ad close without a reward. It is set before the tap on the ad button, which is when
  // the ad is shown.
  ads->earns = false;
  std::shared_ptr<SkinSuggestionScreenPresenter> screen = Suggest<SkinSuggestionScreenPresenter>("skin_calico");
  ASSERT_NE(screen, nullptr);
  const halvane::Status before = Inventory().GetItemData("skin_calico", halvane::Status::Locked)->CurrentStatus;
  analytics->events.clear();
  Tap(*screen->View()->AdsButton());
  // The notice opens some frames after the ad, so it is waited for. The checks that nothing was
  // granted come after it, when the claim has run its course.
  std::shared_ptr<NotificationPopupPresenter> notice = WaitOpen<NotificationPopupPresenter>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(Inventory().GetItemData("skin_calico", halvane::Status::Locked)->CurrentStatus, before);
  EXPECT_NE(Inventory().GetCurrentItemSelected("Cat Skin"), "skin_calico");
  EXPECT_TRUE(Answers().empty());
  // A failed ad isn't a refusal: no answer is reported and the screen remains open, whereas the
  // decline button leads home.
  EXPECT_EQ(screen->ScreenStatus(), corbelin::ScreenStatus::Opened);
}

}  // namespace
}  // namespace pellucor::testing
