// The typing of a dialog line: letter by letter on scaled game time, then
// held for the closing delay.

#include <gtest/gtest.h>

#include <memory>

#include "pellucor/main/systems/dialog/dialog_animator.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace pellucor {
namespace {

class DialogAnimatorTest : public ::testing::Test {
 protected:
  DialogAnimatorTest() {
    platform::GameObject& bubble = platform::GameObject::Create<platform::RectTransform>("dialog");
    text = &bubble.AddComponent<platform::Text>();
    animator = &bubble.AddComponent<DialogAnimator>();
  }
  // Moves the clock and the loop together in 10 ms steps. Adding 0.5 before the cast rounds to the
  // nearest step, so a product such as 0.47 * 100 landing just under 47 still gives 47 steps.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) {
      clock->Advance(std::chrono::milliseconds(10));
      engine.loop.Step(0.01);
    }
  }

  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  // Declared after the clock because members are built in declaration order and the engine takes
  // the clock.
  platform::Engine engine{clock, "Dialog"};
  platform::Text* text = nullptr;
  DialogAnimator* animator = nullptr;
};

TEST_F(DialogAnimatorTest, ATenLetterLineIsWholeAfterNineTenthsAndDoneAfterTwoSeconds) {
  platform::Task<> typing = animator->ShowDialog("abcdefghij", 0.1F, 1.0F);
  EXPECT_EQ(text->GetText(), "a") << "the first letter at once";
  // Letters land at 0, 0.1, 0.2, 0.3 and 0.4 s; 0.45 stops between two of them, clear of a
  // boundary.
  Run(0.45);
  EXPECT_EQ(text->GetText(), "abcde");
  Run(0.47);
  EXPECT_EQ(text->GetText(), "abcdefghij");
  // Now at 1.95 s. Ten pauses of 0.1 s, one after the last letter too, plus the 1 s delay end at
  // 2.0 s.
  Run(1.03);
  EXPECT_FALSE(typing.IsCompleted());
  Run(0.1);
  EXPECT_TRUE(typing.IsCompleted());
}

TEST_F(DialogAnimatorTest, TheTypingFollowsTheGameSpeedAndCountsALetterOfSeveralBytesOnce) {
  engine.loop.SetTimeScale(2.0);
  platform::Task<> typing = animator->ShowDialog("h\xC3\xA9llo", 0.1F, 1.0F);
  // Gives 0.24 s of game time, so three letters; counting bytes would stop at the two-byte second
  // letter.
  Run(0.12);
  EXPECT_EQ(text->GetText(), "h\xC3\xA9l") << "two pauses in 0.1 s at double speed";
  Run(0.7);
  EXPECT_TRUE(typing.IsCompleted()) << "5 x 0.1 + 1 s at double speed";
}

}  // namespace
}  // namespace pellucor
