/*
 * Plays pooled particle effects by key and checks where the copies appear, how long they stay out
 * and that they go back to their pool. World effects are placed at a target and overlay effects
 * under the overlay's effect layer. The fixture registers effects of known duration, and the tests
 * count the copies that are out frame by frame to time their return.
 */
#include "pellucor/main/systems/vfx/spawn_vfx_system.h"

#include <gtest/gtest.h>

#include <string>

#include "pellucor/support/shell_world.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/scene_manager.h"

namespace pellucor {
namespace {

class SpawnVfxSystemTest : public testing::ShellWorld {
 protected:
  SpawnVfxSystemTest() {
    RegisterEffect<platform::ParticleSystem>("confetti_vfx", 0.5);
    RegisterEffect<platform::UIParticle>("heart_vfx", 0.5);
    // An effect whose particles sit on a child object.
    engine.assets.RegisterObjectBuilder("nested_vfx", []() -> platform::GameObject& {
      platform::GameObject& root = platform::GameObject::CreateTemplate("nested_vfx");
      platform::GameObject& child = platform::GameObject::CreateTemplate("sparks");
      child.GetTransform().SetParent(&root.GetTransform(), false);
      // Only the child has particles, so the 0.25 s can be found only by searching below the root.
      child.AddComponent<platform::ParticleSystem>().Main().duration = 0.25;
      return root;
    });
    engine.assets.RegisterObjectBuilder("bare_vfx", []() -> platform::GameObject& {
      return platform::GameObject::CreateTemplate("bare_vfx");
    });
    Boot();
    vfx = Resolve<SpawnVfxSystem>();
    pools = Resolve<corbelin::ObjectPoolManager>();
    // Away from the origin, so a copy that was never moved to its target fails the position check.
    target = &platform::GameObject::Create("bowl");
    target->GetTransform().SetPosition({3.0F, 4.0F, 5.0F});
  }

  template <class T>
  void RegisterEffect(const std::string& key, double duration) {
    // Key and duration are captured by value because the builder runs after this function has
    // returned.
    engine.assets.RegisterObjectBuilder(key, [key, duration]() -> platform::GameObject& {
      platform::GameObject& root = platform::GameObject::CreateTemplate(key);
      root.AddComponent<T>().Main().duration = duration;
      return root;
    });
  }
  // Copies of `key` that are out of their pool now (each of these effects
  // has one particle component).
  int Spawned(const std::string& key) {
    int count = 0;
    for (platform::ParticleEmitter* effect : engine.scenes.FindObjectsOfType<platform::ParticleEmitter>()) {
      // Walks from the emitter up to the root, so sparks on a child count for the effect named at
      // the top. The name only has to begin with the key, and the break counts an emitter once.
      for (platform::Transform* at = &effect->GetTransform(); at; at = at->Parent()) {
        if (at->GetGameObject().Name().rfind(key, 0) == 0) {
          ++count;
          break;
        }
      }
    }
    return count;
  }
  // Frames until `key` has no copy out, starting now.
  int FramesUntilRecycled(const std::string& key) {
    int frames = 0;
    // If a copy never goes back, the loop gives up at 600 frames, which the upper bounds in the
    // tests reject.
    while (Spawned(key) > 0 && frames < 600) {
      Frame();
      ++frames;
    }
    return frames;
  }

  std::shared_ptr<SpawnVfxSystem> vfx;
  std::shared_ptr<corbelin::ObjectPoolManager> pools;
  platform::GameObject* target = nullptr;
};

TEST_F(SpawnVfxSystemTest, AWorldEffectPlaysAtItsTargetAndGoesBackToThePoolAfterItsDuration) {
  vfx->SpawnVfx("confetti_vfx", &target->GetTransform());
  // Asked for right after the first, before any frame has run; the load count at the end of the
  // test shows that both came from one load.
  vfx->SpawnVfx("confetti_vfx", &target->GetTransform());
  ASSERT_TRUE(RunUntil([&] { return Spawned("confetti_vfx") == 2; }));
  for (auto* effect : engine.scenes.FindObjectsOfType<platform::ParticleSystem>()) {
    EXPECT_EQ(effect->GetTransform().Position(), glm::vec3(3.0F, 4.0F, 5.0F));
  }
  EXPECT_EQ(vfx->VfxNameToDuration().at("confetti_vfx"), 0.5);
  // Half a second of game time; a paused game holds it.
  engine.loop.SetTimeScale(0);
  Frame(60);
  EXPECT_EQ(Spawned("confetti_vfx"), 2);
  engine.loop.SetTimeScale(1);
  const int frames = FramesUntilRecycled("confetti_vfx");
  // 0.5 s at 60 frames a second is 30 frames; the range leaves room for the frames at either end.
  // The 60 paused frames above did not use up any of it.
  EXPECT_GE(frames, 29);
  EXPECT_LE(frames, 32);

  // The copies are reused and the duration is not measured again.
  vfx->SpawnVfx("nested_vfx", &target->GetTransform());
  ASSERT_TRUE(RunUntil([&] { return Spawned("nested_vfx") == 1; }));
  EXPECT_EQ(vfx->VfxNameToDuration().at("nested_vfx"), 0.25);
  vfx->SpawnVfx("confetti_vfx", &target->GetTransform());
  ASSERT_TRUE(RunUntil([&] { return Spawned("confetti_vfx") == 1; }));
  // Still one load after three plays, the last of them after the first two copies had gone back.
  EXPECT_EQ(engine.assets.LoadCount("confetti_vfx"), 1);
  ExpectNothingUnseen();
}

TEST_F(SpawnVfxSystemTest, AnOverlayEffectWaitsForItsParticlesToStopAndThenItsDurationAgain) {
  vfx->SpawnOverlayVfx("heart_vfx", {540.0F, 1536.0F, 0.0F});
  ASSERT_TRUE(RunUntil([&] { return Spawned("heart_vfx") == 1; }));
  auto* hearts = engine.scenes.FindFirstObjectOfType<platform::UIParticle>();
  ASSERT_NE(hearts, nullptr);
  EXPECT_EQ(hearts->GetTransform().Parent(), Resolve<RootUIOverlayEffect>()->ShowVfx());
  EXPECT_EQ(hearts->GetTransform().Position(), glm::vec3(540.0F, 1536.0F, 0.0F));
  // 0.5 s playing, then 0.5 s more.
  const int frames = FramesUntilRecycled("heart_vfx");
  // 0.5 s and 0.5 s make 1 s, about 60 frames, twice the time of a world effect of the same
  // duration.
  EXPECT_GE(frames, 59);
  EXPECT_LE(frames, 63);
  ExpectNothingUnseen();
}

TEST_F(SpawnVfxSystemTest, AnEffectWithoutParticlesOrThatDoesNotLoadFailsAloneAndLeavesNoCopyOut) {
  engine.assets.FailKey("broken_vfx", "missing effect");
  vfx->SpawnVfx("bare_vfx", &target->GetTransform());
  vfx->SpawnOverlayVfx("bare_vfx", {0.0F, 0.0F, 0.0F});
  vfx->SpawnVfx("broken_vfx", &target->GetTransform());
  vfx->SpawnVfx("confetti_vfx", &target->GetTransform());
  // Three of the four plays fail: the bare effect in the world, the bare effect on the overlay,
  // and the broken key. Three unhandled errors therefore mean that all the failing plays are over.
  ASSERT_TRUE(RunUntil([&] { return platform::LogConsole::Instance().Unhandled().size() == 3; }));
  int bareOut = 0;
  // Looks for transforms because Spawned finds copies by their particle emitters, and a bare
  // effect has none.
  for (platform::Transform* t : engine.scenes.FindObjectsOfType<platform::Transform>()) {
    if (t->GetGameObject().Name().rfind("bare_vfx", 0) == 0) ++bareOut;
  }
  EXPECT_EQ(bareOut, 0) << "the copies without particles went back to their pool";
  EXPECT_TRUE(RunUntil([&] { return Spawned("confetti_vfx") == 1; })) << "other plays are not affected";
}

}  // namespace
}  // namespace pellucor
