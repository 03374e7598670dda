// A scripted run of the coloring scene: entering it, tracing, painting,
// completing levels and pictures, and the page's requests.

#include <gtest/gtest.h>

#include <cmath>

#include "halvane/signals/level_signals.h"
#include "platform/ui/text.h"
#include "tintfold/content/coloring_content.h"
#include "tintfold/gameplay/level/level.h"
#include "tintfold/models/mirravel_level_data_controller.h"
#include "tintfold/signals/coloring_signals.h"
#include "tintfold/state_machines/game/game_states.h"
#include "tintfold/support/coloring_world.h"
#include "tintfold/ui/page/mirravel_page_screen_presenter.h"

namespace tintfold {
namespace {

using testing::ColoringWorld;

class ColoringFlowTest : public ::testing::Test, public ColoringWorld {
 protected:
  using ColoringWorld::ColoringWorld;
  std::shared_ptr<MirravelPageScreenPresenter> Page() {
    platform::Task<std::shared_ptr<MirravelPageScreenPresenter>> page =
        Resolve<corbelin::IScreenManager>()->GetScreen<MirravelPageScreenPresenter>();
    EXPECT_TRUE(page.IsDone());
    return page.Result();
  }
};

TEST_F(ColoringFlowTest, TheFirstLevelOfAVisitWaitsForTheTapThenTraces) {
  Enter();
  EXPECT_TRUE(IsIn<GameWaitingStateState>());
  ASSERT_NE(Manager().CurrentLevel(), nullptr);
  EXPECT_EQ(Page()->View()->txtLevel->GetText(), "Level 1");
  Frames(5);
  EXPECT_TRUE(IsIn<GameWaitingStateState>()) << "no tap yet";
  Page()->View()->btnTapToStart->OnClick().Invoke();
  EXPECT_TRUE(IsIn<GameDrawingState>());
  EXPECT_EQ(TheBrush().BrushType(), BrushType::Hard);
  EXPECT_TRUE(UnhandledErrors().empty()) << UnhandledErrors().front();
}

}  // namespace
}  // namespace tintfold
