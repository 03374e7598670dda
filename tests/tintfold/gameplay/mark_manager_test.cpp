/*
 * Checks how MarkManager swaps the start and end marks, by watching their animator states and
 * counting the pooled copies of each template. A replaced mark first plays its disappearance and
 * goes back to the pool only after a delay in game time.
 */
#include "tintfold/gameplay/mark_manager.h"

#include <gtest/gtest.h>

#include "corbelin/object_pool/object_pool_extensions.h"
#include "platform/scene/game_object.h"
#include "tintfold/support/board_fixture.h"

namespace tintfold {
namespace {

class MarkManagerTest : public ::testing::Test, public testing::BoardFixture {
 protected:
  int Spawned(const char* key) {
    return corbelin::ObjectPoolExtensions::CountSpawned(assets->ForceLoadAsset<platform::GameObject>(key));
  }
  MarkManager marks{assets};
};

TEST_F(MarkManagerTest, ANewMarkSendsTheOldOneAwayASecondOfGameTimeLater) {
  marks.SpawnMark({1, 2}, true);
  platform::Animator* start = marks.LastSpawnedMark();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->CurrentStateName(), "Appear");
  EXPECT_EQ(start->GetTransform().Position(), glm::vec3(1, 2, 0));

  marks.SpawnMark({3, 4}, false);
  platform::Animator* end = marks.LastSpawnedMark();
  ASSERT_NE(end, nullptr);
  EXPECT_NE(end, start);
  EXPECT_EQ(start->CurrentStateName(), "Disappear");
  EXPECT_EQ(end->CurrentStateName(), "Appear");
  // The old mark is still spawned while it disappears, so for a while both marks are out.
  EXPECT_EQ(Spawned(MarkManager::kStartMarkKey), 1);

  loop.SetTimeScale(0.5);  // game time: the second takes two real seconds
  // After 110 frames the mark must still be there and after 130 it must be gone. A timer on real
  // time would need half as many frames and fail the first check.
  for (int i = 0; i < 110; ++i) Frame();
  EXPECT_EQ(Spawned(MarkManager::kStartMarkKey), 1);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(Spawned(MarkManager::kStartMarkKey), 0);
  EXPECT_EQ(Spawned(MarkManager::kEndMarkKey), 1);

  marks.DespawnMark();
  EXPECT_EQ(marks.LastSpawnedMark(), nullptr);
  marks.DespawnMark();  // nothing on screen: nothing happens
}

}  // namespace
}  // namespace tintfold
