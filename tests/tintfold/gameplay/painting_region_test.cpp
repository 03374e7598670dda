/*
 * Builds painting regions from square outlines and checks what Init derives from them: the
 * position, sprite, mask, required points and emitter. Each test takes a region from NewRegion,
 * calls Init with a sorting order, an outline and a list of holes, and then reads the results
 * back. The fixture base supplies the services behind the region and lets a test make an asset key
 * fail.
 */
#include "tintfold/gameplay/painting_region.h"

#include <gtest/gtest.h>

#include "platform/paths/bezier_path.h"
#include "platform/scene/game_object.h"
#include "tintfold/support/board_fixture.h"

namespace tintfold {
namespace {

class PaintingRegionTest : public ::testing::Test, public testing::BoardFixture {
 protected:
  static platform::VertexPath Square(float x0, float y0, float x1, float y1) {
    return platform::VertexPath(platform::BezierPath({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, true,
                                                     platform::PathSpace::Xy, 0.0F));
  }
  PaintingRegion& NewRegion() {
    platform::GameObject& object = platform::GameObject::Create("PaintingRegion");
    // The z of 500 is set before Init so that a test can see it survive when Init places the
    // region.
    object.GetTransform().SetPosition({0, 0, 500});
    return object.AddComponent<PaintingRegion>();
  }
};

TEST_F(PaintingRegionTest, TheUnitSquareBecomesASpriteOverItsBoundsWithItsGridOfRequiredPoints) {
  PaintingRegion& region = NewRegion();
  region.Init(3, Square(0, 0, 1, 1), {});
  // Init moves the object to the middle of the outline, (0 + 1) / 2 = 0.5 on x and y. The
  // unit-wide outline gives a texture 100 pixels wide.
  EXPECT_EQ(region.GetTransform().Position(), glm::vec3(0.5F, 0.5F, 500));
  ASSERT_NE(region.RegionSprite(), nullptr);
  EXPECT_EQ(region.RegionSprite()->GetTexture()->Width(), 100);
  EXPECT_EQ(region.RegionSprite()->GetTexture()->Height(), 100);
  EXPECT_EQ(region.SpriteRenderer()->GetSprite(), region.RegionSprite());
  EXPECT_EQ(region.SpriteMask()->GetSprite(), region.RegionSprite());
  EXPECT_EQ(region.SpriteRenderer()->SortingOrder(), 3);
  const platform::Bounds bounds = region.SpriteRenderer()->WorldBounds();
  EXPECT_NEAR(bounds.Min().x, 0.0F, 1e-5F);
  EXPECT_NEAR(bounds.Max().y, 1.0F, 1e-5F);

  ASSERT_EQ(region.LocalRequiredPoints.size(), 25U);
  // Points run row by row with x changing fastest, so n is 5 * j + i. Index 7 is j = 1, i = 2,
  // which is the point (0.58, 0.38).
  std::size_t n = 0;
  for (int j = 0; j < 5; ++j) {
    for (int i = 0; i < 5; ++i, ++n) {
      EXPECT_FLOAT_EQ(region.LocalRequiredPoints[n].x, 0.18F + 0.2F * static_cast<float>(i)) << n;
      EXPECT_FLOAT_EQ(region.LocalRequiredPoints[n].y, 0.18F + 0.2F * static_cast<float>(j)) << n;
    }
  }
}

TEST_F(PaintingRegionTest, ItsEmitterIsHiddenUntilAskedForAndPaintsOnlyInsideTheRegionsMask) {
  PaintingRegion& region = NewRegion();
  region.Init(2, Square(-1, -1, 1, 1), {});
  PaintingPoint* point = region.GetOrCreatePaintingPoint(false);
  ASSERT_NE(point, nullptr);
  EXPECT_FALSE(point->GetGameObject().ActiveSelf());
  EXPECT_EQ(point->GetTransform().Parent(), &region.GetTransform());
  EXPECT_EQ(point->EmitterRenderer()->SortingOrder(), 2);
  EXPECT_EQ(point->EmitterRenderer()->MaskInteraction(), platform::SpriteMaskInteraction::VisibleInsideMask);
  const platform::SpriteMask& mask = *region.SpriteMask();
  EXPECT_TRUE(mask.IsCustomRangeActive());
  // The range starts at the region's own order and ends one above it, so order 2 gives 2 and 3.
  EXPECT_EQ(mask.BackSortingOrder(), 2);
  EXPECT_EQ(mask.FrontSortingOrder(), 3);
  // One emitter per region, shown on demand.
  EXPECT_EQ(region.GetPaintingPoint(), point);
  EXPECT_TRUE(point->GetGameObject().ActiveSelf());
  EXPECT_FALSE(point->EnableEmitter());
  EXPECT_EQ(ToRenderer(&region), region.SpriteRenderer());
  EXPECT_EQ(ToRenderer(nullptr), nullptr);
}

TEST_F(PaintingRegionTest, AMissingEmitterTemplateIsReportedByName) {
  // The failure must be in place before Init, the call that is expected to throw.
  system.FailKey(PaintingPoint::kAssetKey, "no such asset");
  PaintingRegion& region = NewRegion();
  EXPECT_THROW(region.Init(0, Square(0, 0, 1, 1), {}), std::runtime_error);
}

TEST_F(PaintingRegionTest, HolesAreCutInTheOutlinesSpace) {
  PaintingRegion& region = NewRegion();
  const platform::VertexPath hole = Square(0.3F, 0.3F, 0.7F, 0.7F);
  region.Init(0, Square(0, 0, 1, 1), {&hole});
  for (const glm::vec2& p : region.LocalRequiredPoints) {
    // The comparisons are strict, so a point exactly on the hole's edge would be accepted.
    EXPECT_FALSE(p.x > 0.3F && p.x < 0.7F && p.y > 0.3F && p.y < 0.7F) << p.x << "," << p.y;
  }
  EXPECT_EQ(region.LocalRequiredPoints.size(), 21U);  // 0.38 and 0.58 on both axes fall in the hole
}

}  // namespace
}  // namespace tintfold
