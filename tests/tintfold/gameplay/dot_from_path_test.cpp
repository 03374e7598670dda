/*
 * Checks the dotted guide that repeats a small mesh along a stroke's path. Configure ties the
 * guide to the stroke: both then use the same path object, and the guide takes the stroke's
 * limits, which are shares of the path's length. The combined mesh is built during a frame, so
 * each test runs Frame before it reads the vertices.
 */
#include "tintfold/gameplay/dot_from_path.h"

#include <gtest/gtest.h>

#include "platform/paths/bezier_path.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_fixture.h"
#include "tintfold/gameplay/mesh_from_path.h"

namespace tintfold {
namespace {

class DotFromPathTest : public ::testing::Test, public platform::testing::SceneFixture {
 protected:
  DotFromPathTest() {
    // The triangle reaches from -0.1 to 0.1 around its origin, so the first vertex of each copy
    // lies 0.1 before its dot.
    dot->SetVertices({{-0.1F, 0, 0}, {0.1F, 0, 0}, {0, 0.1F, 0}});
    dot->SetTriangles({0, 1, 2});
    dot->SetUvs({{0, 0}, {1, 0}, {0.5F, 1}});
    dot->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
  }
  MeshFromPath& Stroke(float length) {
    platform::GameObject& object = platform::GameObject::Create("Stroke");
    // A straight path along x from 0 makes the distance along it equal to x.
    object.AddComponent<platform::PathCreator>(
        platform::BezierPath({{0, 0, 0}, {length, 0, 0}}, false, platform::PathSpace::Xy, 0.0F));
    return object.AddComponent<MeshFromPath>();
  }
  DotFromPath& Guide() { return platform::GameObject::Create("DotLine").AddComponent<DotFromPath>(); }

  std::shared_ptr<platform::Mesh> dot = std::make_shared<platform::Mesh>("dot");
  std::shared_ptr<platform::Material> material = std::make_shared<platform::Material>("dots");
};

TEST_F(DotFromPathTest, DotsFollowTheStrokesCurveAtTheSpacingBetweenItsLimits) {
  MeshFromPath& stroke = Stroke(1.0F);
  DotFromPath& guide = Guide();
  guide.Configure(stroke, dot, material);
  EXPECT_EQ(guide.GetPathCreator()->GetBezierPath(), stroke.GetPathCreator()->GetBezierPath());
  Frame();
  const platform::Mesh& mesh = *guide.GetMeshFilter()->SharedMesh();
  ASSERT_EQ(mesh.Vertices().size(), 5U * 3U);  // dots at 0, 0.2, 0.4, 0.6, 0.8
  // Vertex 3 opens the second copy: 0.2 - 0.1 = 0.1. Vertex 12 opens the fifth: 0.8 - 0.1 = 0.7.
  EXPECT_NEAR(mesh.Vertices()[3].x, 0.1F, 1e-6F);
  EXPECT_NEAR(mesh.Vertices()[12].x, 0.7F, 1e-5F);
  EXPECT_EQ(mesh.Uvs().size(), 15U);
  EXPECT_EQ(mesh.Normals().size(), 15U);
  // Each copy's triangle, shifted to the copy, then again reversed.
  ASSERT_EQ(mesh.Triangles().size(), 5U * 6U);
  // The second copy starts at vertex 3, so 0, 1, 2 become 3, 4, 5. The reversed triangle makes the
  // dot visible from behind as well.
  EXPECT_EQ(std::vector<int>(mesh.Triangles().begin() + 6, mesh.Triangles().begin() + 12),
            (std::vector<int>{3, 4, 5, 5, 4, 3}));
  EXPECT_EQ(guide.GetMeshRenderer()->SharedMaterial(), material);
}

TEST_F(DotFromPathTest, ItTakesTheStrokesLimitsAndFollowsItsCurveWhenItChanges) {
  MeshFromPath& stroke = Stroke(2.0F);
  // Set before Configure, which hands the limit on to the guide.
  stroke.SetLowLimit(0.5F);
  DotFromPath& guide = Guide();
  guide.Configure(stroke, dot, material);
  EXPECT_FLOAT_EQ(guide.LowLimit(), 0.5F);
  EXPECT_FLOAT_EQ(guide.HighLimit(), 1.0F);
  Frame();
  EXPECT_EQ(guide.GetMeshFilter()->SharedMesh()->Vertices().size(), 5U * 3U);  // 1.0 .. 1.8
  // Only the stroke's path is touched, with no second Configure. At length 4 the low limit of 0.5
  // starts the dots at 2.0, and a spacing of 0.2 fits ten before the end.
  stroke.GetPathCreator()->GetBezierPath()->MoveAnchor(1, {4, 0, 0});
  Frame();
  EXPECT_EQ(guide.GetMeshFilter()->SharedMesh()->Vertices().size(), 10U * 3U);  // 2.0 .. 3.8
}

TEST_F(DotFromPathTest, WithoutADotMeshOrAPositiveSpacingTheGuideStaysEmpty) {
  MeshFromPath& stroke = Stroke(1.0F);
  DotFromPath& guide = Guide();
  guide.Configure(stroke, nullptr, material);
  Frame();
  // Without a dot mesh no mesh is assigned at all, whereas a spacing of 0 below leaves an empty
  // one.
  EXPECT_EQ(guide.GetMeshFilter()->SharedMesh(), nullptr);
  guide.SetDotMesh(dot);
  // A step of 0 would never advance along the path, so it has to give no dots.
  guide.SetSpacing(0.0F);
  Frame();
  EXPECT_TRUE(guide.GetMeshFilter()->SharedMesh()->Vertices().empty());
}

}  // namespace
}  // namespace tintfold
