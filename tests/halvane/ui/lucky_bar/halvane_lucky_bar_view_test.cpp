// The lucky bar: the reward is largest at the middle of the sweep, smallest
// at its ends, in whole steps of the interval (ties to the even step), and
// the label shows it with group separators.

#include "halvane/ui/lucky_bar/halvane_lucky_bar_view.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace halvane {
namespace {

TEST(LuckyBarCoinTest, RewardFallsLinearlyFromTheMiddleInWholeSteps) {
  struct Case {
    float value, minCoin, maxCoin, interval, coin;
  };
  const Case cases[] = {
      {0.5F, 100, 500, 50, 500},  {0.0F, 100, 500, 50, 100}, {1.0F, 100, 500, 50, 100},
      {0.25F, 100, 500, 50, 300}, {0.3F, 100, 500, 50, 350},
      // raw 125 is 2.5 steps: the even step wins.
      {0.0F, 125, 125, 50, 100},  {0.0F, 175, 175, 50, 200},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(HalvaneLuckyBarView::CoinAt(c.value, {0, 1}, c.minCoin, c.maxCoin, c.interval), c.coin)
        << "value " << c.value << " between " << c.minCoin << " and " << c.maxCoin;
  }
}

class LuckyBarViewTest : public ::testing::Test {
 protected:
  LuckyBarViewTest() {
    engine.loop.SetFixedDeltaTime(0);
    platform::GameObject& root = platform::GameObject::Create<platform::RectTransform>("LuckyBar");
    bar = &root.AddComponent<HalvaneLuckyBarView>();
    slider = &platform::GameObject::Create<platform::RectTransform>("Pointer").AddComponent<platform::Slider>();
    label = &platform::GameObject::Create<platform::RectTransform>("Coin").AddComponent<platform::Text>();
    bar->pointer = slider;
    bar->txtCoin = label;
    bar->duration = 1.0F;
  }

  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  HalvaneLuckyBarView* bar = nullptr;
  platform::Slider* slider = nullptr;
  platform::Text* label = nullptr;
};

TEST_F(LuckyBarViewTest, SweepMovesThePointerAndPauseKeepsTheLastReward) {
  bar->BindData(100, 500, 50, platform::Ease::Linear);
  engine.loop.StepFrames(31, 1.0 / 60);  // half a sweep
  EXPECT_NEAR(slider->Value(), 0.5F, 0.02F);
  EXPECT_FLOAT_EQ(bar->Coin, 500);
  EXPECT_EQ(label->GetText(), "+500");

  bar->Pause();
  const float paused = slider->Value();
  engine.loop.StepFrames(20, 1.0 / 60);
  EXPECT_EQ(slider->Value(), paused);
  EXPECT_FLOAT_EQ(bar->Coin, 500);

  bar->Resume();
  engine.loop.StepFrames(45, 1.0 / 60);  // past the end: it comes back
  EXPECT_GT(slider->Value(), 0.5F);
  EXPECT_LT(slider->Value(), 1.0F);

  bar->Dispose();
  const float disposed = slider->Value();
  engine.loop.StepFrames(10, 1.0 / 60);
  EXPECT_EQ(slider->Value(), disposed);
}

TEST_F(LuckyBarViewTest, LabelGroupsThousands) {
  bar->BindData(1000, 1000, 50, platform::Ease::Linear);
  engine.loop.StepFrames(3, 1.0 / 60);
  EXPECT_EQ(label->GetText(), "+1,000");
}

}  // namespace
}  // namespace halvane
