#pragma once
// A chain of cubic Bezier segments: the authored curve that strokes, dotted
// guides and painting regions follow.
//
// The points are stored as anchor, control, control, anchor, control, ...; a
// closed path has one more segment, from its last anchor back to the first.
// Control points are set automatically from the anchors: each inner anchor's
// tangent points from its previous towards its next anchor (the ends of an
// open path point at their neighbour), and each control lies along that
// tangent at AutoControlLength() times the distance to the segment's other
// anchor. An AutoControlLength of 0 puts every control on its anchor, so each
// segment is a straight line.
//
// Every change gives the path a new Version(), unique across all paths, so a
// VertexPath made from it can tell that it is stale. Plain value; copies are
// independent paths (a copy keeps the version until either changes).

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace platform {

// The plane the path lives in; points are kept as given (XY: z stays 0 in
// the paths this game builds).
enum class PathSpace { Xyz, Xy, Xz };

class BezierPath {
 public:
  static constexpr float kDefaultAutoControlLength = 0.3F;

  // A straight path from the origin along +x, one unit long.
  BezierPath();
  // The curve through `anchors` in order. Needs at least two anchors; fewer
  // are padded with a copy of the first (or of the origin) so the path
  // always has one segment.
  explicit BezierPath(std::vector<glm::vec3> anchors, bool isClosed = false, PathSpace space = PathSpace::Xy,
                      float autoControlLength = kDefaultAutoControlLength);

  int NumPoints() const { return static_cast<int>(points_.size()); }
  int NumAnchorPoints() const { return static_cast<int>(anchors_.size()); }
  int NumSegments() const { return NumAnchorPoints() - (isClosed_ ? 0 : 1); }
  // Point `i` of the anchor-control sequence (0 <= i < NumPoints()).
  const glm::vec3& GetPoint(int i) const { return points_.at(static_cast<std::size_t>(i)); }
  const glm::vec3& GetAnchor(int i) const { return anchors_.at(static_cast<std::size_t>(i)); }
  // The four points of segment `segment`: anchor, control, control, anchor.
  std::array<glm::vec3, 4> GetPointsInSegment(int segment) const;

  bool IsClosed() const { return isClosed_; }
  void SetIsClosed(bool closed);
  PathSpace Space() const { return space_; }
  float AutoControlLength() const { return autoControlLength_; }
  // Negative values are stored as 0.
  void SetAutoControlLength(float length);

  // Moves anchor `i` (0 <= i < NumAnchorPoints()) and resets the controls.
  void MoveAnchor(int i, const glm::vec3& position);
  void AddSegmentToEnd(const glm::vec3& anchor);

  std::uint64_t Version() const { return version_; }

 private:
  void RebuildControls();

  std::vector<glm::vec3> anchors_;
  std::vector<glm::vec3> points_;
  bool isClosed_ = false;
  PathSpace space_ = PathSpace::Xy;
  float autoControlLength_ = kDefaultAutoControlLength;
  std::uint64_t version_ = 0;
};

// The point of a cubic Bezier segment at parameter t (0..1).
glm::vec3 EvaluateCubic(const std::array<glm::vec3, 4>& segment, float t);

}  // namespace platform
