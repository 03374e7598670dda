// The simulated leaderboard: the rank curve, the "better than" line, the
// rows built around the player's ranks, the climb of the floating row and
// what closing the popup mid-climb stops.

#include "halvane/ui/leaderboard/halvane_leader_board_popup_presenter.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "halvane/support/template_scene_world.h"
#include "halvane/ui/leaderboard/halvane_leaderboard_assets.h"

namespace halvane {
namespace {

using ::testing::HasSubstr;

class LeaderboardPopupTest : public testing::TemplateSceneWorld {
 protected:
  // The level is written to the record before the popup opens, because the ranks and rows are
  // built from it during opening.
  std::shared_ptr<HalvaneLeaderBoardPopupPresenter> OpenAtLevel(int level) {
    Resolve<HalvaneLevelDataController>()->Record()->CurrentLevel = level;
    return Open<HalvaneLeaderBoardPopupPresenter>();
  }
  // An empty reference, or one whose object is gone, reads as "?", so a check fails on the text
  // instead of dereferencing null.
  static std::string TextOf(const platform::ObjectRef<platform::Text>& text) { return text ? text->GetText() : "?"; }
};

TEST_F(LeaderboardPopupTest, RankFollowsTheLevelCurveHeldToTheLevelRange) {
  Boot();
  HalvaneLevelDataController& levels = *Resolve<HalvaneLevelDataController>();
  levels.Record()->CurrentLevel = 0;  // no climb: the popup stays quiet
  auto popup = Open<HalvaneLeaderBoardPopupPresenter>();
  ASSERT_NE(popup, nullptr);
  struct Case {
    int level;
    int rank;
  };
  // Levels outside 0 to 200 take the rank of the nearer end: -4 gives 68365 like level 0, and 201
  // and 500 give 156 like level 200.
  for (const Case& c : std::vector<Case>{{0, 68365}, {1, 50227}, {2, 46795}, {10, 36110}, {100, 11008}, {199, 241},
                                         {200, 156}, {201, 156}, {500, 156}, {-4, 68365}}) {
    EXPECT_EQ(popup->GetRankWithLevel(c.level), c.rank) << "level " << c.level;
  }
  struct Line {
    int rank;
    const char* percent;
  };
  // The three percentages fit 100 * (1 - rank / (1.5 * 68365)). For rank 50227 that is 1 - 50227 /
  // 102547.5 = 0.5102, shown as 51.02.
  for (const Line& l : std::vector<Line>{{68365, "33.33"}, {50227, "51.02"}, {156, "99.85"}}) {
    EXPECT_EQ(popup->GetBetterThanText(l.rank), "you are better than <color=#2DF2FF><size=120%>" +
                                                    std::string(l.percent) + "%</size ></color > of people");
  }
}

TEST_F(LeaderboardPopupTest, AtLevelOneTheFloatingRowClimbsFromTheFirstRankAndThePopupCloses) {
  Boot();
  // Sounds made while booting are dropped, so the sound found below comes from opening the popup.
  audio->sounds.clear();
  auto popup = OpenAtLevel(1);
  ASSERT_NE(popup, nullptr);
  Frames(3);
  HalvaneLeaderboardPopupView& view = *popup->View();
  const std::vector<HalvaneLeaderboardItemModelPtr>& rows = popup->Rows();
  // The rows run from four ranks above the new rank to three below the old one: 50227 - 4 = 50223
  // and 68365 + 3 = 68368, which makes 68368 - 50223 + 1 = 18146 rows. A row's index is its rank
  // minus 50223, so the new rank sits at 4 and the old one at 68365 - 50223 = 18142. Both are
  // marked as the player.
  ASSERT_EQ(rows.size(), 18146U);
  EXPECT_EQ(rows.front()->Rank, 50223);
  EXPECT_EQ(rows.back()->Rank, 68368);
  EXPECT_TRUE(rows[4]->IsYou);
  const HalvaneLeaderboardItemModel& start = *rows[18142];
  EXPECT_EQ(start.Rank, 68365);
  EXPECT_TRUE(start.IsYou);
  EXPECT_EQ(start.Name, "You");
  EXPECT_FALSE(rows[5]->IsYou);
  EXPECT_FALSE(rows[5]->Name.empty());
  ASSERT_NE(rows[5]->CountryFlag, nullptr);
  EXPECT_THAT(audio->sounds, ::testing::Contains("sfx_leaderboard"));

  // The player's row in the list is invisible; the floating copy shows it.
  HalvaneLeaderboardAdapter& list = *view.Adapter;
  // A holder exists just for rows in sight, so finding one for 18142 also shows that the list
  // starts scrolled to the old rank. The neighbouring row may be out of sight, hence the condition
  // on it.
  corbelin::MyListItemViewsHolder* holder = list.GetItemViewsHolderIfVisible(18142);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->Root()->GetGameObject().GetComponent<platform::CanvasGroup>()->Alpha(), 0.0F);
  if (corbelin::MyListItemViewsHolder* other = list.GetItemViewsHolderIfVisible(18141)) {
    EXPECT_EQ(other->Root()->GetGameObject().GetComponent<platform::CanvasGroup>()->Alpha(), 1.0F);
  }
  platform::GameObject* clone = popup->YourClone();
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetComponent<platform::CanvasGroup>()->Alpha(), 1.0F);
  EXPECT_EQ(clone->GetTransform().Parent(), view.YourRankerParentTransform.Get());
  HalvaneLeaderboardItemView& floating = *clone->GetComponent<HalvaneLeaderboardItemView>();
  EXPECT_EQ(TextOf(floating.RankText), "#68365");
  EXPECT_EQ(TextOf(floating.NameText), "You");
  EXPECT_FLOAT_EQ(floating.NameText->FontSize(), 50.0F);
  EXPECT_THAT(TextOf(view.BetterThanText), HasSubstr(">33.33%<"));

  // The climb: a second of growing, three of counting and scrolling.
  Seconds(2.5);
  // After 2.5 seconds the growing is over and the counting is under way, so the copy is still
  // enlarged.
  EXPECT_GT(clone->GetTransform().LocalScale().x, 1.05F);
  Seconds(1.7);
  EXPECT_EQ(TextOf(floating.RankText), "#50227");
  // The number of ranks gained: 68365 - 50227 = 18138.
  EXPECT_EQ(TextOf(floating.RankUpText), "18138");
  EXPECT_THAT(TextOf(view.BetterThanText), HasSubstr(">51.02%<"));
  EXPECT_FLOAT_EQ(list.GetScrollRect()->ContentOffset().y, 0.0F) << "the new rank is fifth from the top";
  EXPECT_FALSE(list.IsAnimating());

  // Back to size, then the popup closes itself and the copy goes.
  Seconds(4.5);
  // The copy's end and the popup's closing are checked after the whole run, with no click on the
  // close button.
  EXPECT_EQ(popup->YourClone(), nullptr);
  EXPECT_NE(popup->ScreenStatus(), corbelin::ScreenStatus::Opened);
}

TEST_F(LeaderboardPopupTest, AtTheLastLevelTheListHoldsTheLastClimb) {
  Boot();
  auto popup = OpenAtLevel(200);
  ASSERT_NE(popup, nullptr);
  Frames(3);
  // Same layout as at level one, with ranks 241 and 156: the rows go from 152 to 244, which is 93,
  // and the old rank is at 241 - 152 = 89.
  ASSERT_EQ(popup->Rows().size(), 93U);
  EXPECT_EQ(popup->Rows()[89]->Rank, 241);
  EXPECT_TRUE(popup->Rows()[89]->IsYou);
  EXPECT_EQ(popup->Rows()[4]->Rank, 156);
}

TEST_F(LeaderboardPopupTest, ClosingDuringTheClimbStopsItAtOnce) {
  Boot();
  auto popup = OpenAtLevel(10);
  ASSERT_NE(popup, nullptr);
  // Two seconds in, the first second of growing is past and the list is scrolling, which the
  // IsAnimating check below confirms.
  Seconds(2.0);
  HalvaneLeaderboardPopupView& view = *popup->View();
  // These references are copied out before the close, because the view may be destroyed with the
  // popup. An ObjectRef can be tested afterwards, as done for the list below, where a plain
  // reference could not.
  const platform::ObjectRef<HalvaneLeaderboardAdapter> list = view.Adapter;
  const platform::ObjectRef<platform::Text> betterThan = view.BetterThanText;
  ASSERT_TRUE(list->IsAnimating());
  ASSERT_NE(popup->YourClone(), nullptr);
  Click(view.CloseButton);
  Seconds(1.0);
  EXPECT_EQ(popup->YourClone(), nullptr) << "the copy is destroyed";
  EXPECT_TRUE(popup->Tweens().empty());
  EXPECT_THAT(audio->stopped, ::testing::Contains("sfx_leaderboard"));
  if (list) {
    EXPECT_FALSE(list->IsAnimating());
  }
  const std::string shown = TextOf(betterThan);
  Seconds(6.0);
  // Six seconds is longer than what was left of the climb, so a count that was still running would
  // have changed the text. If the text object is gone, both readings are "?".
  EXPECT_EQ(TextOf(betterThan), shown) << "nothing moves after the close";
}

}  // namespace
}  // namespace halvane
