// The template's game-flow screens in a scene installed by
// HalvaneMainSceneInstaller: the simple home starts by itself, the
// tap-to-play home leads to the heads-up screen and the collection, the end
// screens' item-unlock progress, sounds and ads, and the level cells.

#include <gmock/gmock.h>

#include "halvane/scenes/collection/halvane_new_collection_screen_presenter.h"
#include "halvane/scenes/game_flow/halvane_end_screen_presenters.h"
#include "halvane/scenes/game_flow/halvane_gameplay_screen_presenter.h"
#include "halvane/scenes/game_flow/halvane_home_screen_presenters.h"
#include "halvane/scenes/game_flow/halvane_level_select_screen_presenter.h"
#include "halvane/support/template_scene_world.h"

namespace halvane {
namespace {

// Boots with the default tables, after which the simple home is already the current screen without
// a test opening it.
class GameFlowScreensTest : public testing::TemplateSceneWorld {
 protected:
  GameFlowScreensTest() { Boot(); }
};

TEST_F(GameFlowScreensTest, SimpleHomeStartsFromTheSceneAndTapToPlayShowsTheLevel) {
  auto home = Current<HalvaneHomeSimpleScreenPresenter>();
  ASSERT_NE(home, nullptr) << "the placed simple home is started by the scene installer";
  // Compares addresses, so the view must hang under that very root object and not merely under one
  // like it.
  EXPECT_EQ(&home->View()->GetGameObject().GetTransform().Parent()->GetGameObject(),
            &rootCanvas->rootUIShowTransform->GetGameObject());

  // The level is selected before any screen that shows it is opened; the heads-up label is later
  // expected to read "Level 12".
  Resolve<HalvaneLevelDataController>()->SelectLevel(12);
  auto tapToPlay = Open<HalvaneHomeTapToPlayScreenPresenter>();
  Frames(30);
  ASSERT_NE(tapToPlay->View(), nullptr);
  EXPECT_TRUE(tapToPlay->View()->CoinText->IsInjected()) << "the coin label shows the live balance";
  Click(tapToPlay->View()->TaptoplayButton);
  Frames(30);
  auto headsUp = Current<HalvaneGameplayScreenPresenter>();
  ASSERT_NE(headsUp, nullptr);
  EXPECT_EQ(headsUp->View()->levelText->GetText(), "Level 12");
  EXPECT_TRUE(headsUp->View()->btnSkip->Interactable()) << "a rewarded ad is ready for skip_level";

  Click(headsUp->View()->btnHome);
  Frames(30);
  EXPECT_NE(Current<HalvaneHomeTapToPlayScreenPresenter>(), nullptr);
  Click(Current<HalvaneHomeTapToPlayScreenPresenter>()->View()->ShopButton);
  Frames(30);
  auto shop = Current<HalvaneNewCollectionScreenPresenter>();
  ASSERT_NE(shop, nullptr);
  Click(shop->View()->btnHome);
  Frames(30);
  EXPECT_NE(Current<HalvaneHomeTapToPlayScreenPresenter>(), nullptr) << "the collection's home goes back";
  // Covers the whole route, so an error logged by any of the screens on the way fails the test.
  EXPECT_THAT(platform::LogConsole::Instance().Unhandled(), ::testing::IsEmpty());
}

TEST_F(GameFlowScreensTest, WinProgressSetsTheItemInProgressOrOwnedAtTheEnd) {
  auto inventory = Resolve<HalvaneInventoryDataController>();
  // Takes whichever item comes first, so the test does not depend on a particular id in the
  // default tables.
  const std::string item = Resolve<HalvaneItemBlueprint>()->begin()->first;
  struct Case {
    float newValue;
    Status atOnce;
    Status atEnd;
    const char* text;
  };
  // At 0.4 the item is InProgress at once and stays so. At 1.0 it keeps its Locked status while
  // the progress runs and becomes Owned only at the end.
  for (const Case& c : {Case{0.4F, Status::InProgress, Status::InProgress, "40%"}, {1.0F, Status::Locked, Status::Owned, "100%"}}) {
    // Erasing and creating the record anew puts the item back to Locked. Without this the second
    // case would start from the InProgress left by the first, and its first check would fail.
    inventory->Record()->IDToItemData.erase(item);
    inventory->GetItemData(item, Status::Locked);
    auto win = Await(Resolve<corbelin::IScreenManager>()->OpenScreen<HalvaneWinScreenPresenter>(
        HalvaneWinScreenModel(item, 0.2F, c.newValue, 2)));
    EXPECT_EQ(inventory->GetItemData(item)->CurrentStatus, c.atOnce) << c.newValue;
    // Gives the progress time to reach its end value, at which the label and the final status are
    // read.
    Seconds(1.5);
    EXPECT_EQ(inventory->GetItemData(item)->CurrentStatus, c.atEnd) << c.newValue;
    EXPECT_EQ(win->View()->txtItemUnlockProgress->GetText(), c.text);
  }
  EXPECT_THAT(audio->sounds, ::testing::Contains("victory"));
}

TEST_F(GameFlowScreensTest, AlternativeWinHidesTheBannerAndAsksForItAgainOnClose) {
  // Drops the banner requests made before this screen, so that the exact match below sees only its
  // own.
  ads->banners.clear();
  auto win = Open<HalVaneWinOp2ScreenPresenter>();
  EXPECT_EQ(ads->mrecShows, 1);
  EXPECT_THAT(ads->banners, ::testing::ElementsAre("hide")) << "no banner beside the MREC";
  EXPECT_FALSE(Resolve<HalvaneAdServiceWrapper>()->IsShowBannerAd);
  EXPECT_THAT(audio->sounds, ::testing::Contains("victory"));
  Click(win->View()->btnX2Reward);
  EXPECT_THAT(ads->shown, ::testing::ElementsAre("x2Reward"));

  // Waits for the close to finish before looking at its effects: the MREC hidden, the banner flag
  // raised again and a banner requested.
  Await(win->CloseViewAsync());
  Frames(2);
  EXPECT_EQ(ads->mrecHides, 1);
  EXPECT_TRUE(Resolve<HalvaneAdServiceWrapper>()->IsShowBannerAd);
  EXPECT_THAT(ads->banners, ::testing::Contains("show 320x50"))
      << "a banner is asked for although none showed before the screen";
}

TEST_F(GameFlowScreensTest, TheLoseScreensPlayTheLoseSoundAndOfferTheirAds) {
  auto lose = Open<HalvaneLoseScreenPresenter>();
  EXPECT_THAT(audio->sounds, ::testing::Contains("lose"));
  // The readiness of the replay ad is looked up only after a couple of frames have run.
  Frames(2);
  EXPECT_TRUE(ads->readinessAsked.contains("replay")) << "the skip button offers the replay ad";
  EXPECT_TRUE(lose->View()->SkipButton->Interactable());
  Click(lose->View()->HomeButton);
  Frames(30);
  EXPECT_NE(Current<HalvaneHomeSimpleScreenPresenter>(), nullptr);

  // Clears the first screen's sound, so the "lose" found below must come from the alternative
  // screen.
  audio->sounds.clear();
  auto alternative = Open<HalvaneLoseOp2Presenter>();
  EXPECT_EQ(ads->mrecShows, 1) << "a centred MREC";
  EXPECT_THAT(audio->sounds, ::testing::Contains("lose"));
  Click(alternative->View()->btnContinue);
  // The list of shown ads was not cleared, so the exact match also shows that the first lose
  // screen played none.
  EXPECT_THAT(ads->shown, ::testing::ElementsAre("Lose_Continue"));
  Await(alternative->CloseViewAsync());
  EXPECT_EQ(ads->mrecHides, 1);
}

TEST_F(GameFlowScreensTest, LevelCellsShowStatusStarsAndPassTheCurrentLevel) {
  auto levels = Resolve<HalvaneLevelDataController>();
  levels->SelectLevel(3);
  // The vector holds shared pointers, so the edits below reach the controller's own level data.
  // Levels count from 1 and the vector from 0: all[0] is level 1.
  std::vector<std::shared_ptr<LevelData>> all = levels->GetAllLevels();
  ASSERT_GE(all.size(), 4U);
  all[0]->LevelStatus = LevelData::Status::Skipped;
  // Stars on a skipped level are a state the screen has to correct; they are expected to be 0 once
  // its cell is bound.
  all[0]->StarCount = 2;
  all[1]->LevelStatus = LevelData::Status::Passed;
  all[1]->StarCount = 3;
  auto select = Open<HalvaneLevelSelectScreenPresenter>();
  Frames(90);
  std::vector<HalvaneLevelItemWithStarView*> cells =
      select->View()->GetGameObject().GetComponentsInChildren<HalvaneLevelItemWithStarView>();
  // Finds a cell by its visible number among those collected above, and returns null for a level
  // that has no cell on screen.
  auto cellOf = [&](int level) -> HalvaneLevelItemWithStarView* {
    for (auto* cell : cells)
      if (cell->LevelText->GetText() == std::to_string(level)) return cell;
    return nullptr;
  };
  HalvaneLevelItemWithStarView* skipped = cellOf(1);
  ASSERT_NE(skipped, nullptr);
  EXPECT_EQ(all[0]->StarCount, 0) << "a level not passed keeps no stars";
  // The label's lower anchor tells the two layouts apart: 0 when it spans the cell from the
  // bottom, 0.5 when it starts halfway up to leave room for the stars.
  auto anchorOf = [](HalvaneLevelItemWithStarView* cell) {
    return static_cast<platform::RectTransform&>(cell->LevelText->GetTransform()).AnchorMin().y;
  };
  EXPECT_EQ(anchorOf(skipped), 0.0F) << "centred on the cell";
  HalvaneLevelItemWithStarView* passed = cellOf(2);
  EXPECT_TRUE(passed->StarList[2]->ActiveSelf());
  EXPECT_EQ(anchorOf(passed), 0.5F) << "in the top half, above the stars";
  EXPECT_EQ(passed->BackgroundImage->GetSprite(), passed->PassedSprite);
  HalvaneLevelItemWithStarView* current = cellOf(3);
  EXPECT_EQ(current->BackgroundImage->GetSprite(), current->NowSprite);
  EXPECT_FALSE(cellOf(4)->LevelButton->Interactable()) << "locked";

  // Clicks level 2 while level 3 is the current one. The number of stars awarded is not fixed, so
  // only its range of 1 to 3 is checked.
  Click(passed->LevelButton);
  EXPECT_EQ(levels->GetCurrentLevelData()->LevelStatus, LevelData::Status::Passed) << "the current level, not the cell's";
  EXPECT_GE(levels->GetCurrentLevelData()->StarCount, 1);
  EXPECT_LE(levels->GetCurrentLevelData()->StarCount, 3);
}

// The open waits for the grid; then the grid scrolls to the cell whose index
// is the current level number (the cell after the current level's own).
TEST_F(GameFlowScreensTest, LevelSelectOpensWithItsGridFilledAndScrollsToTheCurrentLevelsIndex) {
  auto levels = Resolve<HalvaneLevelDataController>();
  // Twelve levels make three rows of four, so there are rows below the first to scroll to.
  ASSERT_GE(levels->GetAllLevels().size(), 12U);
  levels->SelectLevel(4);
  // The screen is announced once its data is bound, before its intro plays.
  int cellsWhenShown = -1;
  // Subscribed before the opening, because the signal fires during it. The cast ignores signals of
  // other screens, and the initial -1, which no cell count can equal, remains if this screen is
  // never announced.
  auto shown = Resolve<platform::SignalBus>()->Subscribe<corbelin::ScreenShowSignal>(
      [&](const corbelin::ScreenShowSignal& signal) {
        auto* select = dynamic_cast<HalvaneLevelSelectScreenPresenter*>(signal.ScreenPresenter.get());
        if (select) cellsWhenShown = select->View()->LevelGridAdapter->GetItemsCount();
      });
  auto select = Open<HalvaneLevelSelectScreenPresenter>();
  EXPECT_EQ(cellsWhenShown, static_cast<int>(levels->GetAllLevels().size())) << "filled before the screen shows";
  HalvaneLevelGridAdapter& grid = *select->View()->LevelGridAdapter;
  EXPECT_GT(grid.VisibleItemsCount(), 0);

  Seconds(1.5);
  const float scrolled = grid.GetScrollRect()->ContentOffset().y;
  EXPECT_GT(scrolled, 0.0F) << "index 4 is on the second row of four; level 4's own cell is on the first";
  // Scrolls to index 4 explicitly and expects no movement, which shows that the opening had
  // already stopped at exactly that place without the test having to know the row height.
  grid.ScrollTo(4);
  EXPECT_EQ(grid.GetScrollRect()->ContentOffset().y, scrolled);
}

TEST_F(GameFlowScreensTest, LevelSelectAtTheLastLevelStillOpens) {
  auto levels = Resolve<HalvaneLevelDataController>();
  // The grid is asked for the index equal to the level number, which here lies one past the end:
  // with 12 levels the cells are 0 to 11 and the index is 12. The opening must get through this
  // without an error.
  levels->SelectLevel(levels->MaxLevel());
  auto select = Open<HalvaneLevelSelectScreenPresenter>();
  Seconds(1.5);
  EXPECT_NE(Current<HalvaneLevelSelectScreenPresenter>(), nullptr);
  EXPECT_THAT(platform::LogConsole::Instance().Unhandled(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace halvane
