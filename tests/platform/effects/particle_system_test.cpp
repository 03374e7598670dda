/*
 * Steps a frame loop by hand and watches ParticleSystem components emit, drain and stop. A
 * one-shot emitter goes on playing after its emission ends, until its particles have died. Clear
 * and Stop also act on the emitters of child objects.
 */
#include "platform/effects/particle_system.h"

#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_fixture.h"

namespace platform {
namespace {

class ParticleSystemTest : public ::testing::Test, public testing::SceneFixture {
 protected:
  void Step(double seconds) { loop.Step(seconds); }
};

TEST_F(ParticleSystemTest, AOneShotEmitterPlaysUntilItsLastParticleHasDied) {
  GameObject& object = GameObject::Create("Effect");
  auto& emitter = object.AddComponent<ParticleSystem>();
  EXPECT_TRUE(emitter.IsPlaying());  // it plays on awake
  emitter.Stop();
  emitter.duration = 1.0F;
  emitter.startLifetime = 0.5F;
  emitter.rateOverTime = 10.0F;
  EXPECT_FALSE(emitter.IsPlaying());
  emitter.Play();
  EXPECT_TRUE(emitter.IsEmitting());
  // Eleven steps reach 1.1 s. Emission ended at 1.0 s, but particles born after 0.6 s are still
  // within their 0.5 s lifetime.
  for (int i = 0; i < 11; ++i) Step(0.1);  // past the second of emission
  EXPECT_FALSE(emitter.IsEmitting());
  EXPECT_TRUE(emitter.IsPlaying());
  EXPECT_GT(emitter.ParticleCount(), 0);
  // Six more steps reach 1.7 s, past the 1.0 + 0.5 s by which the last particle dies.
  for (int i = 0; i < 6; ++i) Step(0.1);
  EXPECT_EQ(emitter.ParticleCount(), 0);
  EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticleSystemTest, ClearAndStopReachTheEmittersBelow) {
  GameObject& parent = GameObject::Create("Effect");
  auto& top = parent.AddComponent<ParticleSystem>();
  GameObject& child = GameObject::Create("Sparks");
  child.GetTransform().SetParent(&parent.GetTransform());
  auto& below = child.AddComponent<ParticleSystem>();
  top.loop = below.loop = true;
  Step(0.5);  // both play on awake
  EXPECT_GT(top.ParticleCount(), 0);
  EXPECT_GT(below.ParticleCount(), 0);
  top.Clear();
  EXPECT_EQ(top.ParticleCount(), 0);
  EXPECT_EQ(below.ParticleCount(), 0);
  top.Stop();
  EXPECT_FALSE(below.IsPlaying());
  // Emission off: playing but no particles.
  top.SetEmissionEnabled(false);
  // With false the child emitter is left stopped, as the last check shows.
  top.Play(false);
  Step(0.5);
  EXPECT_TRUE(top.IsPlaying());
  EXPECT_EQ(top.ParticleCount(), 0);
  EXPECT_FALSE(below.IsPlaying());
}

}  // namespace
}  // namespace platform
