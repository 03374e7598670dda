/*
 * Checks a path built from anchor points, with control points worked out between them. A segment
 * is a cubic with four points: anchor, two controls, anchor. The control length is a share of the
 * distance to the neighbouring anchor, and zero puts the controls on the anchors. Version changes
 * with the path, so a holder of derived data can tell that it is out of date.
 */
#include "platform/paths/bezier_path.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace platform {
namespace {

TEST(BezierPathTest, AControlLengthOfZeroMakesEverySegmentStraight) {
  const BezierPath open({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}}, false, PathSpace::Xy, 0.0F);
  EXPECT_EQ(open.NumSegments(), 2);
  // Two segments share the middle anchor: 3 anchors plus 2 controls for each segment make 7.
  EXPECT_EQ(open.NumPoints(), 7);
  for (int s = 0; s < open.NumSegments(); ++s) {
    const auto points = open.GetPointsInSegment(s);
    EXPECT_EQ(points[1], points[0]) << s;
    EXPECT_EQ(points[2], points[3]) << s;
    // At 0.5 the cubic weights are 1/8, 3/8, 3/8 and 1/8; with the controls on the ends that is
    // half of each end.
    EXPECT_EQ(EvaluateCubic(points, 0.5F), (points[0] + points[3]) * 0.5F) << s;
  }
  // A closed path has a segment back to its first anchor.
  const BezierPath closed({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}}, true, PathSpace::Xy, 0.0F);
  EXPECT_EQ(closed.NumSegments(), 3);
  EXPECT_EQ(closed.GetPointsInSegment(2)[0], glm::vec3(2, 3, 0));
  EXPECT_EQ(closed.GetPointsInSegment(2)[3], glm::vec3(0, 0, 0));
  // Valid indexes run from 0 to 2; the segment count itself is the first one refused.
  EXPECT_THROW((void)closed.GetPointsInSegment(3), std::out_of_range);
}

TEST(BezierPathTest, AutomaticControlsFollowTheNeighboursAtTheirShareOfTheDistance) {
  const BezierPath path({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, false, PathSpace::Xy, 0.5F);
  const auto first = path.GetPointsInSegment(0);
  const auto second = path.GetPointsInSegment(1);
  // The middle anchor's tangent points from the previous to the next anchor.
  const glm::vec3 into = glm::normalize(first[3] - first[2]);
  const glm::vec3 outOf = glm::normalize(second[1] - second[0]);
  EXPECT_NEAR(glm::distance(into, glm::vec3(1, 0, 0)), 0.0F, 1e-6F);
  EXPECT_NEAR(glm::distance(outOf, glm::vec3(1, 0, 0)), 0.0F, 1e-6F);
  // The neighbour is sqrt(2) away, so a share of 0.5 puts the control about 0.707 from the anchor.
  EXPECT_NEAR(glm::distance(second[0], second[1]), 0.5F * std::sqrt(2.0F), 1e-6F);
  // The open ends point at their neighbour.
  EXPECT_NEAR(glm::distance(glm::normalize(first[1] - first[0]), glm::normalize(glm::vec3(1, 1, 0))), 0.0F, 1e-6F);
}

TEST(BezierPathTest, EveryChangeGivesANewVersionAndACopyKeepsItsSource) {
  BezierPath path({{0, 0, 0}, {1, 0, 0}});
  const auto before = path.Version();
  const BezierPath copy = path;
  // A copy has the same shape, so it shares the version until one of the two changes.
  EXPECT_EQ(copy.Version(), before);
  path.MoveAnchor(1, {2, 0, 0});
  const auto moved = path.Version();
  EXPECT_NE(moved, before);
  path.SetIsClosed(true);
  path.SetAutoControlLength(0.1F);
  path.AddSegmentToEnd({3, 3, 0});
  EXPECT_NE(path.Version(), moved);
  // The two starting anchors plus the added one; closing the path adds a segment but no anchor.
  EXPECT_EQ(path.NumAnchorPoints(), 3);
  // Too few anchors still make one segment.
  EXPECT_EQ(BezierPath({{1, 1, 0}}).NumSegments(), 1);
}

}  // namespace
}  // namespace platform
