#include "platform/paths/vertex_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace platform {
namespace {

bool Near(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-5F) {
  return glm::distance(a, b) <= tolerance;
}

VertexPath UnitSquare(bool closed) {
  return VertexPath(BezierPath({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, closed, PathSpace::Xy, 0.0F));
}

TEST(VertexPathTest, StraightEdgesKeepOnlyTheirAnchors) {
  const VertexPath closed = UnitSquare(true);
  EXPECT_TRUE(closed.IsClosedLoop());
  EXPECT_EQ(closed.NumPoints(), 4);
  EXPECT_FLOAT_EQ(closed.Length(), 4.0F);
  const VertexPath open = UnitSquare(false);
  EXPECT_EQ(open.NumPoints(), 4);
  EXPECT_FLOAT_EQ(open.Length(), 3.0F);
}

TEST(VertexPathTest, LookUpsByDistanceFollowTheEndInstruction) {
  const VertexPath closed = UnitSquare(true);
  const VertexPath open = UnitSquare(false);
  struct Case {
    const VertexPath* path;
    float distance;
    EndOfPathInstruction end;
    glm::vec3 point;
    glm::vec3 direction;
  };
  const Case cases[] = {
      {&closed, 0.5F, EndOfPathInstruction::Loop, {0.5F, 0, 0}, {1, 0, 0}},
      {&closed, 1.5F, EndOfPathInstruction::Loop, {1, 0.5F, 0}, {0, 1, 0}},
      {&closed, 3.5F, EndOfPathInstruction::Loop, {0, 0.5F, 0}, {0, -1, 0}},  // the closing edge
      {&closed, 4.5F, EndOfPathInstruction::Loop, {0.5F, 0, 0}, {1, 0, 0}},
      {&closed, -0.5F, EndOfPathInstruction::Loop, {0, 0.5F, 0}, {0, -1, 0}},
      {&open, 5.0F, EndOfPathInstruction::Stop, {0, 1, 0}, {-1, 0, 0}},
      {&open, -1.0F, EndOfPathInstruction::Stop, {0, 0, 0}, {1, 0, 0}},
      {&open, 3.5F, EndOfPathInstruction::Reverse, {0.5F, 1, 0}, {-1, 0, 0}},
      {&open, 1.0F, EndOfPathInstruction::Stop, {1, 0, 0}, {0, 1, 0}},  // a vertex: the next edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    EXPECT_TRUE(Near(c.path->GetPointAtDistance(c.distance, c.end), c.point));
    EXPECT_TRUE(Near(c.path->GetDirectionAtDistance(c.distance, c.end), c.direction));
    const glm::vec3 normal = c.path->GetNormalAtDistance(c.distance, c.end);
    EXPECT_TRUE(Near(normal, glm::vec3(-c.direction.y, c.direction.x, 0)));
  }
  // Percent: a fraction of the length.
  EXPECT_TRUE(Near(closed.GetPointAtTime(0.25F), {1, 0, 0}));
  EXPECT_TRUE(Near(closed.GetPointAtTime(0.625F), {0.5F, 1, 0}));
  EXPECT_TRUE(Near(closed.GetDirectionAtTime(0.625F), {-1, 0, 0}));
}

TEST(VertexPathTest, CurvesAreFlattenedWithinTheErrorAndTheSpacing) {
  constexpr int kAnchors = 8;
  constexpr float kRadius = 2.0F;
  const float controlLength = (4.0F / 3.0F) * std::tan(std::numbers::pi_v<float> / (2 * kAnchors)) /
                              (2 * std::sin(std::numbers::pi_v<float> / kAnchors));
  std::vector<glm::vec3> anchors;
  for (int k = 0; k < kAnchors; ++k) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / kAnchors;
    anchors.emplace_back(kRadius * std::cos(a), kRadius * std::sin(a), 0.0F);
  }
  const VertexPath circle(BezierPath(anchors, true, PathSpace::Xy, controlLength), 0.001F, 0.1F);
  EXPECT_NEAR(circle.Length(), 2 * std::numbers::pi_v<float> * kRadius, 0.01F);
  for (int i = 0; i < circle.NumPoints(); ++i) {
    EXPECT_NEAR(glm::length(circle.GetPoint(i)), kRadius, 0.002F) << i;
    const glm::vec3 next = circle.GetPoint((i + 1) % circle.NumPoints());
    EXPECT_LE(glm::distance(circle.GetPoint(i), next), 0.1F + 1e-5F) << i;
  }
  // Distances along the path grow with the vertices.
  for (std::size_t i = 1; i < circle.CumulativeLengths().size(); ++i) {
    EXPECT_LT(circle.CumulativeLengths()[i - 1], circle.CumulativeLengths()[i]);
  }
}

TEST(VertexPathTest, APathWithoutLengthAnswersItsOnlyPoint) {
  const VertexPath dot(BezierPath({{1, 2, 0}, {1, 2, 0}}, false, PathSpace::Xy, 0.0F));
  EXPECT_EQ(dot.NumPoints(), 1);
  EXPECT_FLOAT_EQ(dot.Length(), 0.0F);
  EXPECT_TRUE(Near(dot.GetPointAtDistance(3.0F), {1, 2, 0}));
  EXPECT_TRUE(Near(dot.GetDirectionAtDistance(3.0F), {1, 0, 0}));
}

}  // namespace
}  // namespace platform
