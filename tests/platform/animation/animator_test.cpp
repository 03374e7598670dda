/*
 * Steps an animator through fixed 0.25 s frames and checks which state it is in and how far along.
 * Cat() builds the states and transitions, Play() and triggers choose a state, and Frames() drives
 * the loop that advances it, so the expected times follow from a frame count times 0.25 s.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_fixture.h"

namespace platform {
namespace {

struct AnimatorTest : ::testing::Test {
  testing::SceneFixture f;
  void Frames(int n, double dt = 0.25) {
    for (int i = 0; i < n; ++i) f.loop.Step(dt);
  }
  // A cat: idle loops, eating goes back to idle after 1 s, dancing stays at its end.
  Animator& Cat() {
    GameObject& object = GameObject::Create("cat");
    // Inactive while its states and transitions are added, so the animator is enabled with all of
    // them in place.
    object.SetActive(false);
    auto& animator = object.AddComponent<Animator>();
    animator.AddState("Idle", 2.0F);
    animator.AddState("Eat", 1.0F, false, "Idle");
    animator.AddState("Dance", 0.5F, false);
    animator.AddTriggerTransition("Eat", "Eat");
    animator.AddTriggerTransition("Dance", "Dance");
    object.SetActive(true);
    return animator;
  }
};

TEST_F(AnimatorTest, StatesPlayForTheirLengthsAndLoopOrMoveOn) {
  Animator& cat = Cat();
  EXPECT_EQ(cat.CurrentStateName(), "Idle") << "the first state plays once enabled";
  Frames(9);  // 2.25 s: idle wrapped once
  EXPECT_EQ(cat.CurrentStateName(), "Idle");
  EXPECT_NEAR(cat.CurrentStateTime(), 0.25F, 1e-5);
  EXPECT_NEAR(cat.NormalizedTime(), 0.125F, 1e-5);

  cat.Play("Eat");
  EXPECT_FLOAT_EQ(cat.CurrentStateLength(), 1.0F);
  // 0.75 s of eating's 1 s; the fourth frame reaches the end and hands over to idle at time 0.
  Frames(3);
  EXPECT_EQ(cat.CurrentStateName(), "Eat");
  Frames(1);
  EXPECT_EQ(cat.CurrentStateName(), "Idle") << "eating ends in idle";
  EXPECT_FLOAT_EQ(cat.CurrentStateTime(), 0.0F);

  cat.Play("Dance");
  // 1 s spent in a 0.5 s state: the normalized time stops at 1 instead of reaching 2.
  Frames(4);
  EXPECT_EQ(cat.CurrentStateName(), "Dance") << "no next state: it stays at its end";
  EXPECT_FLOAT_EQ(cat.NormalizedTime(), 1.0F);

  // An unknown name leaves a length of 0, and the normalized time must then be 0 rather than the
  // result of a division by zero.
  cat.Play("Unknown");
  EXPECT_FLOAT_EQ(cat.CurrentStateLength(), 0.0F);
  EXPECT_FLOAT_EQ(cat.NormalizedTime(), 0.0F);
}

TEST_F(AnimatorTest, ATriggerPlaysItsStateAtTheNextUpdateAndIsUsedUp) {
  Animator& cat = Cat();
  cat.SetTrigger(Animator::StringToHash("Eat"));
  EXPECT_TRUE(cat.IsTriggerSet("Eat"));
  EXPECT_EQ(cat.CurrentStateName(), "Idle") << "nothing changes before the animator updates";
  Frames(1);
  EXPECT_EQ(cat.CurrentStateName(), "Eat");
  EXPECT_FALSE(cat.IsTriggerSet("Eat"));
  EXPECT_NEAR(cat.CurrentStateTime(), 0.25F, 1e-5) << "it starts in the frame that used the trigger";

  cat.SetTrigger("Sleep");  // no transition: it stays set
  Frames(2);
  EXPECT_TRUE(cat.IsTriggerSet("Sleep"));
  cat.ResetTrigger("Sleep");
  EXPECT_FALSE(cat.IsTriggerSet("Sleep"));

  // A bool that was never set reads as false; a name and its hash reach the same parameter.
  EXPECT_FALSE(cat.GetBool("IsOpen"));
  cat.SetBool("IsOpen", true);
  EXPECT_TRUE(cat.GetBool(Animator::StringToHash("IsOpen")));
  EXPECT_NE(Animator::StringToHash("Idle"), Animator::StringToHash("Eat"));
}

}  // namespace
}  // namespace platform
