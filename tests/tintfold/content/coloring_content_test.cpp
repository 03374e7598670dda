/*
 * Loads the shipped levels, gallery pictures, pooled templates and sounds by key and checks that
 * they have what painting needs. The board fixture supplies the asset library, and Spawn turns a
 * loaded template into a scene object. The level and gallery tests then prepare the painting data
 * of each object before they inspect it. The last test skips the library and gives broken JSON
 * straight to the level reader.
 */
#include "tintfold/content/coloring_content.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/scene/game_object.h"
#include "tintfold/common/sound_keys.h"
#include "tintfold/common/strings.h"
#include "tintfold/gameplay/highlighter.h"
#include "tintfold/gameplay/level/gallery.h"
#include "tintfold/gameplay/level/level.h"
#include "tintfold/gameplay/mark_manager.h"
#include "tintfold/gameplay/painting_point.h"
#include "tintfold/gameplay/vfx_manager.h"
#include "tintfold/support/board_fixture.h"

namespace tintfold {
namespace {

class ColoringContentTest : public ::testing::Test, public testing::BoardFixture {
 protected:
  platform::GameObject& Spawn(const std::string& key) {
    platform::GameObject* loaded = assets->ForceLoadAsset<platform::GameObject>(key);
    EXPECT_NE(loaded, nullptr) << key;
    // Tests work on an instance, so preparing and destroying it leaves the loaded template alone.
    return platform::Instantiate(*loaded);
  }
};

// Each shipped level loads by its key, and each painted part cuts a region
// with required points to paint.
TEST_F(ColoringContentTest, EveryLevelLoadsAndEachPaintedPartCutsARegion) {
  const auto names = content::ShippedLevelNames();
  // Without a minimum, an empty list would let the loop below pass without checking anything.
  ASSERT_GE(names.size(), 30U);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    platform::GameObject& object = Spawn(name);
    Level* level = object.GetComponent<Level>();
    ASSERT_NE(level, nullptr);
    ASSERT_FALSE(level->LevelParts.empty());
    int painted = 0;
    for (const auto& part : level->LevelParts) {
      EXPECT_GT(part->CorrectLine->LimitedLength(), 0.0F) << part->Name();
      EXPECT_LE(part->Colors.size(), 3U) << part->Name();
      // Has to come before the required points and the region sprite are read below.
      part->CreatePaintingRegion();
      // A part may opt out of painting, but the count after the loop demands at least one painted
      // part in each level.
      if (!part->CreatePaintRegion) continue;
      ++painted;
      EXPECT_FALSE(part->RequiredPoints.empty()) << part->Name();
      EXPECT_NE(part->PaintingRegion->RegionSprite(), nullptr) << part->Name();
    }
    EXPECT_GT(painted, 0);
    // No frame runs inside the loop, so the level is destroyed at once rather than piling up with
    // the next ones.
    platform::DestroyImmediate(object);
  }
}

TEST_F(ColoringContentTest, EveryGalleryPictureLoadsWithPaintableParts) {
  const auto ids = content::ShippedGalleryIds();
  ASSERT_FALSE(ids.empty());
  for (int id : ids) {
    SCOPED_TRACE(id);
    platform::GameObject& object = Spawn(Strings::ToGalleryAddress(id));
    Gallery* gallery = object.GetComponent<Gallery>();
    ASSERT_NE(gallery, nullptr);
    // The id stored in the picture must agree with the one its key was built from.
    EXPECT_EQ(gallery->Id(), id);
    ASSERT_FALSE(gallery->GalleryParts().empty());
    gallery->Init();
    for (const auto& part : gallery->GalleryParts()) {
      EXPECT_NE(part->SpriteRenderer()->GetSprite(), nullptr) << part->Name();
      EXPECT_FALSE(part->RequiredPoints.empty()) << part->Name();
      // Required points lie on the part's sprite.
      const platform::Bounds bounds = part->SpriteRenderer()->WorldBounds();
      for (const glm::vec2& r : part->RequiredPoints) {
        // Required points are local to the part while the bounds are in world space. For an
        // unscaled, unrotated part at (3, 0), the point (1, 0) is compared as (4, 0). The test
        // covers the bounding box, not the sprite's opaque pixels.
        const glm::vec3 w = part->GetTransform().TransformPoint({r.x, r.y, 0});
        EXPECT_TRUE(w.x >= bounds.Min().x && w.x <= bounds.Max().x && w.y >= bounds.Min().y && w.y <= bounds.Max().y)
            << part->Name();
      }
    }
    platform::DestroyImmediate(object);
  }
}

TEST_F(ColoringContentTest, ThePooledTemplatesOfTheBoardAreInTheCatalog) {
  EXPECT_NE(Spawn(PaintingPoint::kAssetKey).GetComponent<PaintingPoint>(), nullptr);
  EXPECT_NE(Spawn(Highlighter::kAssetKey).GetComponent<Highlighter>(), nullptr);
  EXPECT_NE(Spawn(MarkManager::kStartMarkKey).GetComponent<platform::Animator>(), nullptr);
  EXPECT_NE(Spawn(MarkManager::kEndMarkKey).GetComponent<platform::Animator>(), nullptr);
  for (std::string_view effect : VFXManager::EncourageVFXs) {
    // The effect keys are string views, which do not convert to a string implicitly.
    EXPECT_NE(Spawn(std::string(effect)).GetComponent<platform::ParticleSystem>(), nullptr) << effect;
  }
}

// Every sound the coloring scene plays is in the catalog, so no play fails.
TEST_F(ColoringContentTest, EverySoundOfTheColoringSceneLoads) {
  for (const char* key : SoundKey::All) {
    EXPECT_NE(assets->ForceLoadAsset<platform::AudioClip>(key), nullptr) << key;
  }
}

TEST_F(ColoringContentTest, ABrokenLevelFileFailsItsLoadNamingTheFile) {
  // This JSON parses, but its only path has a single anchor, so the failure comes from ReadLevel.
  EXPECT_THROW((void)content::ReadLevel("broken", nlohmann::json::parse(R"({"parts": [{"path": {"anchors": [[0, 0]]}}]})")),
               std::runtime_error);
  // EXPECT_THROW does not look at the message, so the exception is caught by hand; FAIL is reached
  // only if nothing was thrown.
  try {
    (void)content::ReadLevel("broken", nlohmann::json::parse(R"({"parts": 3})"));
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("broken"), std::string::npos);
  }
}

}  // namespace
}  // namespace tintfold
