#include "corbelin/utilities/timeline_utils/custom_timeline/custom_animation/custom_animation_track.h"

#include <gtest/gtest.h>

#include "../../timeline_test_fixture.h"

namespace corbelin {
namespace {

struct CustomAnimationTrackTest : ::testing::Test {
  testing::TimelineTestFixture f;
  CustomAnimationTrack& track = f.AddTrack<CustomAnimationTrack>("cat");
  platform::Animation& animation = platform::GameObject::Create("cat").AddComponent<platform::Animation>();
  platform::PlayableDirector* director = nullptr;

  void SetUp() override {
    animation.AddClip("idle", 1);
    animation.AddClip("jump", 0.5F);
    director = &f.MakeDirector();
    director->SetGenericBinding(&track, &animation);
  }
  CustomAnimationBehaviour& Clip(double start, double duration, const char* name) {
    auto& clip = testing::TimelineTestFixture::AddClip<CustomAnimationClip>(track, name, start, duration);
    clip.templateBehaviour.animationName = name;
    return clip.templateBehaviour;
  }
};

TEST_F(CustomAnimationTrackTest, StartsTheNamedAnimationOncePerClipEntryWithTheClipsSettings) {
  auto& jump = Clip(0, 2, "jump");
  jump.startTime = 0.1F;
  jump.wrapMode = platform::WrapMode::Once;
  jump.crossFade = true;
  jump.speed = 2;
  animation.Play("idle");
  animation.SetEnabled(false);

  director->Play();
  f.Frames(1);
  EXPECT_TRUE(animation.Enabled());
  EXPECT_TRUE(animation.IsPlaying("jump"));
  EXPECT_FALSE(animation.IsPlaying("idle")) << "every other animation stops";
  const platform::AnimationState& state = *animation.GetState("jump");
  EXPECT_EQ(state.wrapMode, platform::WrapMode::Once);
  EXPECT_EQ(state.speed, 2.0F);
  EXPECT_EQ(animation.LastFadeLength(), CustomAnimationMixerBehaviour::kCrossFadeSeconds);

  // Still playing: left alone, its time goes on.
  const float before = state.time;
  f.Frames(1);
  EXPECT_GT(state.time, before);
  // Finished while the clip is still active: it starts again from startTime.
  f.Frames(2);  // 0.5 s of state time at speed 2 ends it
  f.Frames(1);
  EXPECT_TRUE(animation.IsPlaying("jump"));
}

TEST_F(CustomAnimationTrackTest, AClipOfAnUnknownNameOrABindingOfAnotherKindDoesNothing) {
  Clip(0, 2, "dance");
  director->Play();
  f.Frames(2);
  EXPECT_FALSE(animation.IsPlaying());

  platform::GameObject& other = platform::GameObject::Create("other");
  director->SetGenericBinding(&track, &other);
  f.Frames(2);
  EXPECT_EQ(f.Unhandled(), 0u);
}

}  // namespace
}  // namespace corbelin
