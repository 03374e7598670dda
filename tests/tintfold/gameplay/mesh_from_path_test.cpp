/*
 * Checks the stroke mesh that MeshFromPath builds along a curve. Setters only clamp their value
 * and mark what is stale; the next frame samples the curve again if needed and rebuilds the mesh,
 * so the tests call Frame between a change and its check. The samples depend on the curve, the
 * step and the limits, while width, percent and caps only affect the mesh made from them.
 */
#include "tintfold/gameplay/mesh_from_path.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/log_console.h"
#include "platform/paths/bezier_path.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_fixture.h"

namespace tintfold {
namespace {

class MeshFromPathTest : public ::testing::Test, public platform::testing::SceneFixture {
 protected:
  // A stroke along a straight open curve from the origin to (length, 0).
  MeshFromPath& Stroke(float length) {
    platform::GameObject& object = platform::GameObject::Create("Stroke");
    // The path creator goes on first, so the curve is already there when MeshFromPath is added.
    object.AddComponent<platform::PathCreator>(
        platform::BezierPath({{0, 0, 0}, {length, 0, 0}}, false, platform::PathSpace::Xy, 0.0F));
    return object.AddComponent<MeshFromPath>();
  }
  // Usable only while the stroke is enabled, since disabling it sets the shared mesh to null.
  static const platform::Mesh& MeshOf(MeshFromPath& stroke) { return *stroke.GetMeshFilter()->SharedMesh(); }
};

TEST_F(MeshFromPathTest, SettersKeepValuesInTheirRangesAndMarkWhatMustBeRebuilt) {
  MeshFromPath& stroke = Stroke(1.0F);
  // A new stroke may start out dirty; this frame does the first build, so that a flag seen later
  // comes from the setter under test.
  Frame();
  EXPECT_FALSE(stroke.IsDirty());
  EXPECT_FALSE(stroke.IsCacheDirty());
  struct Case {
    const char* name;
    void (*set)(MeshFromPath&);
    float (*get)(const MeshFromPath&);
    float expected;
    // True when the setter also makes the samples stale, and not just the mesh.
    bool cache;
  };
  const Case cases[] = {
      {"delta", [](MeshFromPath& s) { s.SetDelta(0.5F); }, [](const MeshFromPath& s) { return s.Delta(); }, 0.1F, true},
      {"width", [](MeshFromPath& s) { s.SetWidth(-1.0F); }, [](const MeshFromPath& s) { return s.Width(); }, 0.0F, false},
      {"percent", [](MeshFromPath& s) { s.SetPercent(1.5F); }, [](const MeshFromPath& s) { return s.Percent(); }, 1.0F, false},
      {"low", [](MeshFromPath& s) { s.SetLowLimit(-0.5F); }, [](const MeshFromPath& s) { return s.LowLimit(); }, 0.0F, true},
      {"high", [](MeshFromPath& s) { s.SetHighLimit(2.0F); }, [](const MeshFromPath& s) { return s.HighLimit(); }, 1.0F, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(stroke);
    EXPECT_FLOAT_EQ(c.get(stroke), c.expected);
    EXPECT_TRUE(stroke.IsDirty());
    EXPECT_EQ(stroke.IsCacheDirty(), c.cache);
    // All cases share one stroke, so the flags must be clear again before the next setter runs.
    Frame();
    EXPECT_FALSE(stroke.IsDirty());
    EXPECT_FALSE(stroke.IsCacheDirty());
  }
}

TEST_F(MeshFromPathTest, LimitsChooseTheStretchOfTheCurve) {
  MeshFromPath& stroke = Stroke(8.0F);
  stroke.SetLowLimit(0.25F);
  stroke.SetHighLimit(0.75F);
  // The limits cut the 8 units to the stretch from 2 to 6. A percent counts within that stretch:
  // 0.25 of 4 is 1, which gives the point at x = 3 and leaves 3 to go. GetPoint takes a distance
  // along the whole curve, so it can go beyond the high limit to 8.
  EXPECT_FLOAT_EQ(stroke.LimitedLength(), 4.0F);
  EXPECT_EQ(stroke.GetPointAtPercent(0.0F), glm::vec3(2, 0, 0));
  EXPECT_EQ(stroke.GetPointAtPercent(1.0F), glm::vec3(6, 0, 0));
  stroke.SetPercent(0.25F);
  EXPECT_EQ(stroke.GetPointAtPercent(), glm::vec3(3, 0, 0));
  EXPECT_FLOAT_EQ(stroke.RemainingDistance(), 3.0F);
  // An open curve stops at its ends.
  EXPECT_EQ(stroke.GetPoint(10.0F), glm::vec3(8, 0, 0));
}

TEST_F(MeshFromPathTest, TheMeshCoversThePercentWithAStripAndDiscs) {
  MeshFromPath& stroke = Stroke(1.0F);
  stroke.SetDelta(0.1F);
  Frame();
  ASSERT_EQ(stroke.CachedPoints().size(), 10U);  // 0, 0.1, ... 0.9
  struct Case {
    float percent;
    bool rounded;
    bool smooth;
    std::size_t vertices;
    std::size_t indices;
  };
  // Each sample adds 2 strip vertices, and each gap between samples adds 12 indices, so 10 samples
  // give 20 vertices and 9 * 12 indices. A disc adds 16 vertices and 84 indices. At 0.05 only the
  // sample at 0 is covered, because the next lies at 0.1. The last case shows that smooth rounding
  // makes its discs even with the caps off.
  const Case cases[] = {
      {0.0F, true, false, 0, 0},                      // nothing, not even caps
      {0.05F, true, false, 2 + 32, 2 * 84},          // one covered sample: no quad, two caps
      {1.0F, false, false, 20, 9 * 12},              // the strip alone
      {1.0F, true, false, 20 + 32, 9 * 12 + 2 * 84},  // a disc at each end
      {1.0F, false, true, 20 + 160, 9 * 12 + 10 * 84},  // a disc at every sample
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    stroke.SetPercent(c.percent);
    stroke.SetRoundedCap(c.rounded);
    stroke.SetSmoothRounded(c.smooth);
    Frame();
    EXPECT_EQ(MeshOf(stroke).Vertices().size(), c.vertices);
    EXPECT_EQ(MeshOf(stroke).Triangles().size(), c.indices);
  }
  // The strip is offset by the width on both sides of the curve.
  stroke.SetWidth(0.5F);
  stroke.SetRoundedCap(false);
  stroke.SetSmoothRounded(false);
  Frame();
  // The width is the offset to each side, so a width of 0.5 gives a stroke one unit thick.
  EXPECT_EQ(MeshOf(stroke).Vertices()[0], glm::vec3(0, 0.5F, 0));
  EXPECT_EQ(MeshOf(stroke).Vertices()[1], glm::vec3(0, -0.5F, 0));
}

TEST_F(MeshFromPathTest, EveryVertexOfADiscIsUsedByItsTwentyEightTriangles) {
  MeshFromPath& stroke = Stroke(1.0F);
  stroke.SetDelta(0.1F);
  stroke.SetPercent(0.05F);  // strip of one sample, no quads: the discs alone
  Frame();
  const platform::Mesh& mesh = MeshOf(stroke);
  ASSERT_EQ(mesh.Vertices().size(), 34U);
  // The first disc: vertices 2..17, indices 0..83.
  std::set<int> used(mesh.Triangles().begin(), mesh.Triangles().begin() + 84);
  // The set drops repeats, and 2 to 17 are exactly 16 numbers, so this count together with the two
  // bounds proves that no vertex is left out.
  EXPECT_EQ(used.size(), 16U);
  EXPECT_EQ(*used.begin(), 2);
  EXPECT_EQ(*used.rbegin(), 17);
  // Both windings: every triangle also appears reversed.
  for (int t = 0; t < 28; t += 2) {
    // Each step looks at two triangles: (a0, a1, a2) and its partner (a0, a2, a1). The reversed
    // one keeps the disc visible from behind when back faces are culled.
    const auto* a = &mesh.Triangles()[static_cast<std::size_t>(t * 3)];
    EXPECT_EQ(a[0], a[3]);
    EXPECT_EQ(a[1], a[5]);
    EXPECT_EQ(a[2], a[4]);
  }
}

TEST_F(MeshFromPathTest, ChangingTheCurveRebuildsTheSamplesAndTheMesh) {
  MeshFromPath& stroke = Stroke(1.0F);
  stroke.SetDelta(0.1F);
  Frame();
  ASSERT_EQ(stroke.CachedPoints().size(), 10U);
  // Nothing is set on the stroke itself, so it has to learn of the new curve through its path
  // creator. At the same step of 0.1, twice the length gives twice the samples.
  stroke.GetPathCreator()->SetBezierPath(std::make_shared<platform::BezierPath>(
      std::vector<glm::vec3>{{0, 0, 0}, {0, 2, 0}}, false, platform::PathSpace::Xy, 0.0F));
  Frame();
  ASSERT_EQ(stroke.CachedPoints().size(), 20U);
  EXPECT_EQ(stroke.CachedPoints().back().direction, glm::vec3(0, 1, 0));
}

TEST_F(MeshFromPathTest, AStepOfZeroSamplesNothingInsteadOfLoopingForever) {
  MeshFromPath& stroke = Stroke(1.0F);
  stroke.SetDelta(0.0F);
  Frame();
  EXPECT_TRUE(stroke.CachedPoints().empty());
  EXPECT_TRUE(MeshOf(stroke).Vertices().size() == 32U);  // caps only, no strip
  // The console can hold other messages as well, so one match among the entries is enough.
  bool logged = false;
  for (const auto& entry : platform::LogConsole::Instance().Entries()) {
    logged = logged || entry.text.find("not positive") != std::string::npos;
  }
  EXPECT_TRUE(logged);
}

TEST_F(MeshFromPathTest, DisablingDetachesTheMesh) {
  MeshFromPath& stroke = Stroke(1.0F);
  Frame();
  ASSERT_NE(stroke.GetMeshFilter()->SharedMesh(), nullptr);
  stroke.GetGameObject().SetActive(false);
  EXPECT_EQ(stroke.GetMeshFilter()->SharedMesh(), nullptr);
}

}  // namespace
}  // namespace tintfold
