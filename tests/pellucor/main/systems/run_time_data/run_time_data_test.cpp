/*
 * Checks a cache that loads sprites and textures by key on demand and hands out tasks. Loads of
 * one key run one at a time, even across the two kinds: a later caller waits, then takes the
 * cached result or loads for itself. The tests step frames and watch when each task ends.
 */
#include "pellucor/main/systems/run_time_data/run_time_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "corbelin/asset_library/game_assets.h"
#include "pellucor/support/shell_world.h"

namespace pellucor {
namespace {

class RunTimeDataTest : public testing::ShellWorld {
 protected:
  RunTimeDataTest() {
    // skin_01 exists only as a texture and fish_icon only as a sprite, so one key can fail for one
    // kind and load for the other.
    engine.assets.RegisterAsset("skin_01", std::make_shared<platform::Texture>("skin_01", 4, 4));
    engine.assets.RegisterAsset("fish_icon",
                                std::make_shared<platform::Sprite>("fish_icon", std::make_shared<platform::Texture>("f", 1, 1)));
    Boot();
    data = std::make_shared<RunTimeData>(Resolve<corbelin::IGameAssets>());
  }
  std::shared_ptr<RunTimeData> data;
};

TEST_F(RunTimeDataTest, ConcurrentRequestsForOneKeyShareOneLoadAndTheSecondEndsAFrameLater) {
  platform::Task<RunTimeData::SpritePtr> first = data->GetOrAddSprite("fish_icon");
  platform::Task<RunTimeData::SpritePtr> second = data->GetOrAddSprite("fish_icon");
  EXPECT_TRUE(data->IsLoading("fish_icon"));
  int frames = 0;
  // The limit of 10 frames turns a stuck load into a failed assertion instead of an endless loop.
  while (!first.IsDone() && frames < 10) {
    Frame();
    ++frames;
  }
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_FALSE(second.IsDone());
  Frame();
  ASSERT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_EQ(first.Result(), second.Result());
  EXPECT_EQ(first.Result()->Name(), "fish_icon");
  // One load for two requests: the second took the cached sprite.
  EXPECT_EQ(engine.assets.LoadCount("fish_icon"), 1);

  // Cached: answered at once.
  platform::Task<RunTimeData::SpritePtr> third = data->GetOrAddSprite("fish_icon");
  ASSERT_TRUE(third.IsCompletedSuccessfully());
  EXPECT_EQ(third.Result(), first.Result());
  EXPECT_EQ(data->Sprites().size(), 1u);
}

TEST_F(RunTimeDataTest, ATextureRequestWaitsForTheSpriteLoadOfItsKeyThenLoadsItsOwnKind) {
  platform::Task<RunTimeData::SpritePtr> sprite = data->GetOrAddSprite("skin_01");
  platform::Task<RunTimeData::TexturePtr> texture = data->GetOrAddTexture("skin_01");
  // The texture request must outlast the failed sprite load without taking over its failure.
  ASSERT_TRUE(RunUntil([&] { return sprite.IsDone() && texture.IsDone(); }));
  EXPECT_TRUE(sprite.IsFaulted()) << "the key is a texture, not a sprite";
  ASSERT_TRUE(texture.IsCompletedSuccessfully());
  EXPECT_EQ(texture.Result()->Width(), 4);
  EXPECT_EQ(data->Textures().count("skin_01"), 1u);
}

TEST_F(RunTimeDataTest, AFailedLoadFailsItsRequestAndALaterRequestLoadsAfreshInsteadOfWaiting) {
  engine.assets.FailKey("fish_icon", "offline");
  platform::Task<RunTimeData::SpritePtr> failing = data->GetOrAddSprite("fish_icon");
  platform::Task<RunTimeData::SpritePtr> waiting = data->GetOrAddSprite("fish_icon");
  ASSERT_TRUE(RunUntil([&] { return failing.IsDone(); }));
  EXPECT_TRUE(failing.IsFaulted());
  // The key may be free by now or taken again by the waiter's own load, so only one combination is
  // ruled out: a finished waiter while the key still loads.
  EXPECT_FALSE(data->IsLoading("fish_icon") && waiting.IsDone());
  // The waiter tries its own load, which fails too; then the key works again.
  ASSERT_TRUE(RunUntil([&] { return waiting.IsDone(); }));
  EXPECT_TRUE(waiting.IsFaulted());
  engine.assets.ClearFailure("fish_icon");
  platform::Task<RunTimeData::SpritePtr> later = data->GetOrAddSprite("fish_icon");
  ASSERT_TRUE(RunUntil([&] { return later.IsDone(); }));
  EXPECT_TRUE(later.IsCompletedSuccessfully());
  failing.Exception();
  waiting.Exception();
}

TEST_F(RunTimeDataTest, TheFamilyIsAbsentUntilChosen) {
  EXPECT_FALSE(data->FamilyData.has_value());
  data->SetFamilyData(FamilyData(2, "Garden"));
  // An empty optional never equals a value, so this also checks that the family is present.
  EXPECT_EQ(data->FamilyData, FamilyData(2, "Garden"));
}

}  // namespace
}  // namespace pellucor
