/*
 * Follows a LevelPart through tracing and painting, on a level built from a description and then
 * instantiated. Tracing fills the correct stroke first and then the wrong one, which continues
 * from its end. Painting needs CreatePaintingRegion first: the region holds the full set of
 * required points, the part keeps a working copy that the brush shrinks, and FillRate compares the
 * two. The resets bring both phases back to their start without discarding the objects already
 * made.
 */
#include "tintfold/gameplay/level/level_part.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/rendering/sorting_layer.h"
#include "platform/scene/game_object.h"
#include "tintfold/content/coloring_content.h"
#include "tintfold/gameplay/game_global_configuration.h"
#include "tintfold/gameplay/level/level.h"
#include "tintfold/support/board_fixture.h"

namespace tintfold {
namespace {

// The path is closed, so the edge from the last corner back to the first counts too. The 4 by 2
// box therefore measures 4 + 2 + 4 + 2 = 12, the length the stroke checks rely on.
platform::BezierPath PolygonPath(std::vector<glm::vec3> corners) {
  return platform::BezierPath(std::move(corners), true, platform::PathSpace::Xy, 0.0F);
}

class LevelPartTest : public ::testing::Test, public testing::BoardFixture {
 protected:
  // A two-part level: a 4 x 2 box with a star decoration after painting,
  // and a triangle traced but not painted.
  static content::LevelDescription TwoParts() {
    content::LevelDescription level;
    level.name = "test_level";
    content::LevelPartDescription box;
    box.name = "Box";
    box.path = PolygonPath({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}});
    box.colors = {platform::Color::Blue()};
    box.extraPaint.push_back({"Shine", PolygonPath({{1, 1, 0}, {1.5F, 1, 0}, {1.2F, 1.5F, 0}}), platform::Color::White()});
    content::LevelPartDescription triangle;
    triangle.name = "Triangle";
    triangle.path = PolygonPath({{0, 3, 0}, {2, 3, 0}, {1, 4, 0}});
    // Without painting the part can still be traced, but it never gets a painting region, so its
    // painting calls must cope with having none.
    triangle.paint = false;
    level.parts = {box, triangle};
    return level;
  }

  Level& Load() {
    platform::GameObject& level = platform::Instantiate(content::BuildLevel(TwoParts()));
    return *level.GetComponent<Level>();
  }
};

TEST_F(LevelPartTest, AWokenLevelHasItsPartsInOrderEachWithAHiddenWrongStroke) {
  Level& level = Load();
  ASSERT_EQ(level.LevelParts.size(), 2U);
  LevelPart& box = *level.LevelParts[0];
  EXPECT_EQ(box.Name(), "Box");
  EXPECT_EQ(level.LevelParts[1]->Name(), "Triangle");
  // Two parts give two renderers: the box's decoration has a renderer of its own, but it is not in
  // this list.
  EXPECT_EQ(level.AllRenderers().size(), 2U);
  // The stroke takes the module's line material.
  const auto configuration = GameGlobalConfiguration::Instance();
  ASSERT_NE(configuration, nullptr);
  EXPECT_EQ(box.CorrectLine->GetMaterial(), configuration->LineMaterial);

  // The wrong stroke goes on straight from the last sample, half the
  // curve's length (12) long, as wide as the correct one.
  ASSERT_TRUE(box.WrongLine);
  EXPECT_EQ(box.WrongLine->GetTransform().Parent(), &box.GetTransform());
  const auto& last = box.CorrectLine->CachedPoints().back();
  const platform::VertexPath& wrong = box.WrongLine->GetPathCreator()->Path();
  EXPECT_NEAR(wrong.Length(), 6.0F, 1e-4F);
  EXPECT_NEAR(glm::distance(wrong.GetPoint(0), glm::vec3(last.point.x, last.point.y, 0)), 0.0F, 1e-5F);
  EXPECT_NEAR(glm::distance(wrong.GetDirectionAtDistance(1.0F), last.direction), 0.0F, 1e-5F);
  EXPECT_FLOAT_EQ(box.WrongLine->Width(), box.CorrectLine->Width());
  EXPECT_EQ(box.WrongLine->GetMaterial(), box.CorrectLine->GetMaterial());

  // Decorations of the copy are the copy's own, on layer "Extra", hidden.
  ASSERT_EQ(box.ExtraPaint.size(), 1U);
  EXPECT_TRUE(box.ExtraPaint[0]->GetTransform().IsChildOf(box.GetTransform()));
  EXPECT_FALSE(box.ExtraPaint[0]->ActiveSelf());
  auto* renderer = box.ExtraPaint[0]->GetComponent<platform::Renderer>();
  EXPECT_EQ(renderer->SortingLayerID(), platform::SortingLayer::NameToID("Extra"));
  // Rules out that the check above passes merely because the name resolved to the default layer.
  EXPECT_NE(renderer->SortingLayerID(), platform::SortingLayer::kDefaultId);
  EXPECT_EQ(renderer->SortingOrder(), 1000);
  // Parts without decorations show and hide nothing, and raise nothing.
  LevelPart& triangle = *level.LevelParts[1];
  EXPECT_NO_THROW(triangle.ShowExtraLine());
  EXPECT_NO_THROW(triangle.HideExtraPaint());
  box.ShowExtraPaint();
  EXPECT_TRUE(box.ExtraPaint[0]->ActiveSelf());
}

TEST_F(LevelPartTest, TheWrongStrokeGrowsAtDoubleRateOnceTheCorrectOneIsComplete) {
  LevelPart& part = *Load().LevelParts[0];
  part.ResetPercent();
  // 0.9 + 0.3 would be 1.2, so the correct stroke stops at 1 and the surplus 0.2 is dropped, not
  // passed on to the wrong stroke. Only the next step of 0.3 reaches the wrong stroke, as 0.6.
  // That curve is half as long, so the tip keeps its speed: 0.3 of 12 and 0.6 of 6 are both 3.6
  // units.
  part.CorrectLine->SetPercent(0.9F);
  part.IncreasePercent(0.3F);
  EXPECT_FLOAT_EQ(part.CorrectPercent(), 1.0F);
  EXPECT_FLOAT_EQ(part.WrongPercent(), 0.0F);
  part.IncreasePercent(0.3F);
  EXPECT_FLOAT_EQ(part.WrongPercent(), 0.6F);
  // Only the correct stroke counts here, so growth of the wrong one does not push the distance
  // below zero.
  EXPECT_FLOAT_EQ(part.RemainingDistance(), 0.0F);
  // The brush rides on the wrong stroke's tip now, in world space.
  part.GetTransform().Root().SetPosition({0, 0, 100});
  const glm::vec3 tip = part.GetCurrentDrawingPoint();
  const glm::vec3 local = part.WrongLine->GetPointAtPercent();
  EXPECT_NEAR(glm::distance(tip, glm::vec3(local.x, local.y, local.z + 100)), 0.0F, 1e-4F);
  part.ResetDrawing();
  EXPECT_FLOAT_EQ(part.CorrectPercent(), 0.0F);
  EXPECT_FLOAT_EQ(part.WrongPercent(), 0.0F);
  // The whole perimeter of the box is left to trace again.
  EXPECT_FLOAT_EQ(part.RemainingDistance(), 12.0F);
  EXPECT_EQ(part.GetFirstPoint(), glm::vec3(0, 0, 0));
  EXPECT_EQ(part.GetLastPoint(), glm::vec3(0, 0, 0));  // a closed curve ends where it began
}

TEST_F(LevelPartTest, TheDottedGuideIsMadeOnceAndHiddenOnReset) {
  LevelPart& part = *Load().LevelParts[0];
  part.CreateDotLine();
  ASSERT_TRUE(part.DotLine);
  const platform::ObjectRef<DotFromPath> first = part.DotLine;
  EXPECT_EQ(part.DotLine->GetTransform().LocalPosition(), glm::vec3(0, 0, 1.5F));
  EXPECT_EQ(part.DotLine->GetPathCreator()->GetBezierPath(), part.CorrectLine->GetPathCreator()->GetBezierPath());
  EXPECT_EQ(part.DotLine->DotMesh(), GameGlobalConfiguration::Instance()->DotMesh);
  // The guide is only deactivated here and the reference stays valid, which lets the next
  // CreateDotLine switch the same object back on.
  part.DestroyDotLine();
  EXPECT_FALSE(part.DotLine->GetGameObject().ActiveSelf());
  part.CreateDotLine();
  EXPECT_EQ(part.DotLine, first);
  EXPECT_TRUE(part.DotLine->GetGameObject().ActiveSelf());
}

TEST_F(LevelPartTest, PaintingRemovesRequiredPointsWithinTheBrushRadius) {
  LevelPart& part = *Load().LevelParts[0];
  part.CreatePaintingRegion();
  ASSERT_TRUE(part.PaintingRegion);
  EXPECT_EQ(part.PaintingRegion->GetTransform().Position().z, 500.0F);
  // The part starts with a full copy of the region's points. Paint removes points from the part's
  // copy alone, so the region's set stays whole for FillRate and for a reset.
  EXPECT_EQ(part.RequiredPoints, part.PaintingRegion->LocalRequiredPoints);
  EXPECT_FALSE(part.RequiredPoints.empty());
  struct Case {
    float distance;
    bool removed;
  };
  // The two distances bracket the brush radius, which lies between 0.31 and 0.32.
  for (const Case c : {Case{0.31F, true}, Case{0.32F, false}}) {
    SCOPED_TRACE(c.distance);
    // Set afresh for each case, since a point removed by the first would be missing in the second.
    part.RequiredPoints = {{2.0F, 1.0F}};
    part.Paint({2.0F + c.distance, 1.0F}, platform::Color::Green());
    EXPECT_EQ(part.RequiredPoints.empty(), c.removed);
  }
  // The emitter follows the brush in the chosen colour.
  PaintingPoint& emitter = *part.PaintingRegion->GetPaintingPoint();
  EXPECT_EQ(emitter.GetColor(), platform::Color::Green());
  // The last stroke was at 2 + 0.32. It removed no point, but the emitter moved there all the
  // same.
  EXPECT_FLOAT_EQ(emitter.GetTransform().Position().x, 2.32F);

  // 200 required points of which 60 remain: 70 % painted.
  part.PaintingRegion->LocalRequiredPoints.assign(200, glm::vec2(9, 9));
  part.RequiredPoints.assign(60, glm::vec2(9, 9));
  EXPECT_FLOAT_EQ(part.FillRate(), 0.7F);
  part.PaintingRegion->LocalRequiredPoints.clear();
  // With no required points the rate is 0 / 0. Ordered comparisons with NaN are false, so a caller
  // testing the rate against a threshold sees such a part as not reaching it.
  EXPECT_TRUE(std::isnan(part.FillRate()));
}

TEST_F(LevelPartTest, CompletingFillsTheRegionFlatAndResettingClearsIt) {
  Level& level = Load();
  LevelPart& part = *level.LevelParts[0];
  part.CreatePaintingRegion();
  // This is a copy taken before any painting, to compare with what the reset restores.
  const auto all = part.PaintingRegion->LocalRequiredPoints;
  part.Paint({1.0F, 1.0F}, platform::Color::Red());
  // The emitter may have been cleared before, so the check below looks at the increase and not at
  // the total.
  const int cleared = part.PaintingRegion->GetPaintingPoint()->Emitter()->ClearCount();
  part.CompletePainting();
  // The flat fill takes the colour of the last Paint call, and the emitter's particles are cleared
  // as the region takes over.
  EXPECT_EQ(part.PaintingRegion->GetColor(), platform::Color::Red());
  EXPECT_EQ(part.PaintingRegion->GetPaintingPoint()->Emitter()->ClearCount(), cleared + 1);
  part.ShowExtraPaint();
  part.ResetPainting();
  // White stands for the unpainted region, so the fill colour does not survive into the next
  // attempt.
  EXPECT_EQ(part.PaintingRegion->GetColor(), platform::Color::White());
  EXPECT_EQ(part.RequiredPoints, all);
  EXPECT_FALSE(part.ExtraPaint[0]->ActiveSelf());
  // Entering painting again reuses the live region.
  const platform::ObjectRef<PaintingRegion> region = part.PaintingRegion;
  part.CreatePaintingRegion();
  EXPECT_EQ(part.PaintingRegion, region);

  // A part that is not painted gets no region, and painting it does nothing.
  LevelPart& triangle = *level.LevelParts[1];
  triangle.CreatePaintingRegion();
  EXPECT_FALSE(triangle.PaintingRegion);
  EXPECT_NO_THROW(triangle.Paint({1, 3.5F}, platform::Color::Red()));
  EXPECT_NO_THROW(triangle.CompletePainting());
  // A part without a region reports the same NaN as one whose region has no required points.
  EXPECT_TRUE(std::isnan(triangle.FillRate()));
}

TEST_F(LevelPartTest, TheAuthoringAidAddsAStraightPart) {
  Level& level = Load();
  LevelPart& added = level.CreateLevelPart();
  EXPECT_EQ(added.Name(), "Level Part");
  EXPECT_FLOAT_EQ(added.CorrectLine->GetPathCreator()->Path().Length(), 2.0F);
  EXPECT_EQ(added.GetFirstPoint(), glm::vec3(-1, 0, 0));
}

}  // namespace
}  // namespace tintfold
