/*
 * Plays effects through a VFXManager and watches the object pool to see them appear and go back.
 * PlayVFX returns a task that stays open while the effect runs, so the tests step frames and check
 * both the task and the spawned objects.
 */
#include "tintfold/gameplay/vfx_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "corbelin/object_pool/object_pool_extensions.h"
#include "platform/core/random.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/particle_system_renderer.h"
#include "platform/scene/game_object.h"
#include "tintfold/support/board_fixture.h"

namespace tintfold {
namespace {

class VFXManagerTest : public ::testing::Test, public testing::BoardFixture {
 protected:
  // The pool is asked by prefab object, not by key, so the key is first resolved through the same
  // assets the manager uses.
  std::vector<platform::GameObject*> Spawned(std::string_view key) {
    return corbelin::ObjectPoolExtensions::GetSpawned(assets->ForceLoadAsset<platform::GameObject>(std::string(key)));
  }
  VFXManager effects{assets};
};

TEST_F(VFXManagerTest, AnEffectPlaysUntilItsEmitterStopsAndThenGoesBackToItsPool) {
  platform::Task<> playing = effects.PlayVFX("vfx_perfect", {1, 2, 3}, std::nullopt, glm::vec3(2.0F));
  ASSERT_FALSE(playing.IsDone());
  std::vector<platform::GameObject*> shown = Spawned("vfx_perfect");
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0]->GetTransform().Position(), glm::vec3(1, 2, 3));
  EXPECT_EQ(shown[0]->GetTransform().LocalScale(), glm::vec3(2.0F));
  EXPECT_TRUE(shown[0]->GetComponent<platform::ParticleSystem>()->IsPlaying());
  int frames = 0;
  // The limit of 600 frames turns an effect that never ends into a failed assertion instead of a
  // hang.
  while (!playing.IsDone() && frames < 600) {
    Frame();
    ++frames;
  }
  ASSERT_TRUE(playing.IsDone());
  // Result rethrows an error held by the task, so an effect that ended by failing does not pass as
  // finished.
  playing.Result();
  EXPECT_GE(frames, 89);  // the effect's one and a half seconds
  EXPECT_TRUE(Spawned("vfx_perfect").empty());
}

TEST_F(VFXManagerTest, PraiseIsOneOfTheFourWordsPickedAtRandom) {
  // A fixed seed makes the forty picks the same on each run.
  platform::Random::Global().Seed(7);
  std::set<std::string> picked;
  for (int i = 0; i < 40; ++i) {
    effects.PlayEncourageVFX({0, 0, 0}).Forget();
    for (std::string_view key : VFXManager::EncourageVFXs) {
      if (!Spawned(key).empty()) picked.insert(std::string(key));
    }
    // Waits until all four pools are empty, so that the next round sees only its own effect.
    while (std::any_of(VFXManager::EncourageVFXs.begin(), VFXManager::EncourageVFXs.end(),
                       [&](std::string_view key) { return !Spawned(key).empty(); })) {
      Frame();
    }
  }
  EXPECT_EQ(picked.size(), 4U);
}

TEST_F(VFXManagerTest, AnUnknownEffectFailsItsTask) {
  platform::Task<> playing = effects.PlayVFX("vfx_missing", {0, 0, 0});
  // The task is finished without a single frame, and the error stays in it until Result is called.
  ASSERT_TRUE(playing.IsDone());
  EXPECT_ANY_THROW(playing.Result());
}

}  // namespace
}  // namespace tintfold
