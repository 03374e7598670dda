/*
 * Checks when particle effects play and stop, for both ParticleSystem and UIParticle. The
 * fixture's loop supplies the time: a frame advances an effect by scaled time until its duration
 * is used up, and switching its object on or off starts or stops it. Clearing and start settings
 * are checked apart from playing.
 */
#include "platform/particles/particle_system.h"

#include <gtest/gtest.h>

#include "platform/ui/ui_fixture.h"

namespace platform {
namespace {

using testing::UiFixture;

struct ParticleTest : ::testing::Test {
  UiFixture f;

  // The object is switched off while the component is added and set up, so activation sees the
  // final settings. On an active object the effect could start before playOnAwake or the duration
  // is set.
  template <class T>
  T& Make(double duration, bool loop = false, bool playOnAwake = true) {
    GameObject& object = GameObject::Create("effect");
    object.SetActive(false);
    T& effect = object.AddComponent<T>();
    effect.Main().duration = duration;
    effect.Main().loop = loop;
    effect.Main().playOnAwake = playOnAwake;
    object.SetActive(true);
    return effect;
  }
  // Frames of 0.25 s.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) f.Frame(0.25);
  }
};

TEST_F(ParticleTest, PlaysForItsDurationInScaledTimeThenStopsByItself) {
  ParticleSystem& effect = Make<ParticleSystem>(1.0);
  EXPECT_TRUE(effect.IsPlaying());  // played on activation
  // Three frames make 0.75 s of the 1 s duration. The 20 frames at scale 0 add nothing, and the
  // single frame after them reaches 1.0 exactly, which stops the effect and puts its time back to
  // 0.
  Run(3);
  EXPECT_TRUE(effect.IsPlaying());
  f.loop.SetTimeScale(0);
  Run(20);
  EXPECT_TRUE(effect.IsPlaying()) << "a paused game holds the effect";
  f.loop.SetTimeScale(1);
  Run(1);
  EXPECT_TRUE(effect.IsStopped());
  EXPECT_EQ(effect.Time(), 0);
}

TEST_F(ParticleTest, LoopsPlaysAgainOnReactivationAndStopsWhenSwitchedOff) {
  ParticleSystem& looping = Make<ParticleSystem>(0.5, true);
  // Ten frames are 2.5 s, five times the duration, so the effect must have started over.
  Run(10);
  EXPECT_TRUE(looping.IsPlaying());

  UIParticle& effect = Make<UIParticle>(0.5);
  // 0.75 s is past the 0.5 s duration, so this effect has ended by itself before it is switched
  // off and on.
  Run(3);
  ASSERT_TRUE(effect.IsStopped());
  effect.GetGameObject().SetActive(false);
  effect.GetGameObject().SetActive(true);
  EXPECT_TRUE(effect.IsPlaying()) << "a pooled copy plays again when it is spawned again";
  effect.GetGameObject().SetActive(false);
  EXPECT_TRUE(effect.IsStopped());

  // With playOnAwake off, activation leaves the effect stopped until Play is called.
  UIParticle& manual = Make<UIParticle>(0.5, false, false);
  EXPECT_TRUE(manual.IsStopped());
  manual.Play();
  EXPECT_TRUE(manual.IsPlaying());
  manual.Stop();
  EXPECT_TRUE(manual.IsStopped());
}

TEST_F(ParticleTest, TheTwoKindsAreNotFoundForEachOther) {
  GameObject& object = GameObject::Create("ui effect");
  object.AddComponent<UIParticle>();
  EXPECT_EQ(object.GetComponentInChildren<ParticleSystem>(), nullptr);
  EXPECT_NE(object.GetComponentInChildren<UIParticle>(), nullptr);
}

TEST_F(ParticleTest, ClearingReachesTheEffectsBelowAndKeepsThemPlaying) {
  ParticleSystem& top = Make<ParticleSystem>(2.0, true);
  ParticleSystem& below = Make<ParticleSystem>(2.0, true);
  // The effects are made separately and joined only now, so Clear has to follow the hierarchy as
  // it stands when called.
  below.GetTransform().SetParent(&top.GetTransform());
  top.Clear();
  EXPECT_EQ(top.ClearCount(), 1);
  EXPECT_EQ(below.ClearCount(), 1);
  // Passing false limits the clearing to the effect itself, so its count rises to 2. The parent
  // stays at 1, as clearing does not go upwards.
  below.Clear(false);
  EXPECT_EQ(top.ClearCount(), 1);
  EXPECT_EQ(below.ClearCount(), 2);
  EXPECT_TRUE(top.IsPlaying());
  // Start settings and emission are the effect's own.
  top.SetEmissionEnabled(false);
  top.SetStartColor(MinMaxGradient::Constant(Color::Red()));
  top.SetStartSizeMultiplier(50.0F);
  EXPECT_FALSE(top.EmissionEnabled());
  EXPECT_TRUE(below.EmissionEnabled());
  EXPECT_EQ(top.StartColor().GetColor(), Color::Red());
  EXPECT_FLOAT_EQ(top.StartSizeMultiplier(), 50.0F);
}

}  // namespace
}  // namespace platform
