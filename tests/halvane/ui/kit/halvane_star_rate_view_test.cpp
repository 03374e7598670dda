// The win screen's star rating: one position every timeDelay seconds of game
// time, each lit star (up to the rate) spinning in and growing, the others
// showing their unlit star.

#include "halvane/ui/kit/halvane_star_rate_view.h"

#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "platform/engine.h"
#include "platform/loop/clock.h"

namespace halvane {
namespace {

// Length of one simulated frame in seconds; Seconds converts times into a count of these.
constexpr double kStarRateFrame = 1.0 / 60;

class StarRateViewTest : public ::testing::Test {
 protected:
  StarRateViewTest() {
    engine.loop.SetFixedDeltaTime(0);
    view = &platform::GameObject::Create("Stars").AddComponent<HalvaneStarRateView>();
    for (int i = 0; i < 3; ++i) {
      view->StarOnList.emplace_back(&platform::GameObject::Create("On"));
      view->StarOffList.emplace_back(&platform::GameObject::Create("Off"));
    }
  }
  // Adding 0.5 before the cast rounds to the nearest whole frame instead of cutting down: 0.25
  // seconds is 15 frames, 0.1 is 6 and 0.3 is 18.
  void Seconds(double seconds) { engine.loop.StepFrames(static_cast<int>(seconds / kStarRateFrame + 0.5), kStarRateFrame); }
  // Per position: 'L' lit star shown, 'U' unlit star shown, '-' neither.
  std::string Shown() const {
    std::string shown;
    for (std::size_t i = 0; i < 3; ++i) {
      const bool lit = view->StarOnList[i]->ActiveSelf();
      const bool unlit = view->StarOffList[i]->ActiveSelf();
      // A position with both stars active gives '-' as well, so an overlap cannot pass for a lit
      // or an unlit star.
      shown += lit && !unlit ? 'L' : (!lit && unlit ? 'U' : '-');
    }
    return shown;
  }

  // Members are built before the constructor body runs, so the engine already exists when that
  // body creates the game objects.
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  HalvaneStarRateView* view = nullptr;
};

TEST_F(StarRateViewTest, TwoStarsOfThreeAppearOnePositionEveryThreeTenthsOfASecond) {
  platform::Task<> rating = view->SetStarRate(2);
  EXPECT_EQ(Shown(), "UUU") << "every lit star hidden at the start";
  EXPECT_EQ(view->StarOnList[0]->GetTransform().LocalScale(), glm::vec3(0));
  Seconds(0.25);
  EXPECT_EQ(Shown(), "UUU") << "the first position waits too";
  Seconds(0.1);
  // 0.35 seconds have passed and the first position came at 0.3, so its star has been growing for
  // about 0.05 seconds and is still between the two scales.
  EXPECT_EQ(Shown(), "LUU");
  const float growing = view->StarOnList[0]->GetTransform().LocalScale().x;
  EXPECT_GT(growing, 0.0F);
  EXPECT_LT(growing, 1.0F) << "grows over timeAnimStar";
  Seconds(0.3);
  // At 0.65 seconds the second position, due at 0.6, is lit. The third is due at 0.9, so the task
  // is still running.
  EXPECT_EQ(Shown(), "LLU");
  EXPECT_FALSE(rating.IsDone());
  Seconds(0.3);
  EXPECT_EQ(Shown(), "LLU") << "the third position keeps its unlit star";
  EXPECT_TRUE(rating.IsDone()) << "ends with the last position, not its tweens";
  Seconds(2);
  // The task ended before the growth did, so the extra two seconds let the second star reach full
  // size.
  EXPECT_NEAR(view->StarOnList[1]->GetTransform().LocalScale().x, 1.0F, 1e-4);
}

TEST_F(StarRateViewTest, ARateOfZeroShowsOnlyUnlitStars) {
  platform::Task<> rating = view->SetStarRate(0);
  for (int position = 0; position < 3; ++position) {
    Seconds(0.3);
    EXPECT_EQ(Shown(), "UUU") << "after position " << position;
  }
  // The loop stops right at the nominal end, 0.9 seconds; a little more time keeps the check off
  // that boundary.
  Seconds(0.1);
  EXPECT_TRUE(rating.IsDone());
}

}  // namespace
}  // namespace halvane
