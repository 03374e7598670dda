/*
 * Turns a Bezier path into a polyline and answers point, direction and normal queries on it. The
 * constructor does the costly work once: it flattens the segments, drops repeated points and sums
 * up edge lengths. Each query then brings its distance into range with Resolve, finds the edge
 * with Locate and reads the result off that edge. Percent queries scale by the length and go the
 * same way.
 */
#include "platform/paths/vertex_path.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace platform {
namespace {

// Distance from `p` to the segment a-b.
float DistanceToSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 ab = b - a;
  const float lengthSquared = glm::dot(ab, ab);
  // A chord whose ends coincide, as on a segment that returns to its start, has no direction to
  // project on, and dividing by its squared length would give NaN.
  if (lengthSquared <= 0.0F) return glm::distance(p, a);
  // The clamp measures to the nearer end when the projection falls outside a-b.
  const float t = std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0F, 1.0F);
  return glm::distance(p, a + ab * t);
}

// Appends the points of segment `s` after its start (its end included),
// splitting [t0, t1] until each piece is flat and short enough.
void Flatten(const std::array<glm::vec3, 4>& s, float t0, const glm::vec3& p0, float t1, const glm::vec3& p1,
             float maxError, float maxSpacing, int depth, std::vector<glm::vec3>& out) {
  const float tm = 0.5F * (t0 + t1);
  const glm::vec3 pm = EvaluateCubic(s, tm);
  // Two probes besides the middle catch S-shaped pieces whose middle lies on
  // the chord.
  const glm::vec3 pq = EvaluateCubic(s, 0.5F * (t0 + tm));
  const glm::vec3 pr = EvaluateCubic(s, 0.5F * (tm + t1));
  const float error = std::max({DistanceToSegment(pm, p0, p1), DistanceToSegment(pq, p0, p1),
                                DistanceToSegment(pr, p0, p1)});
  // The depth limit bounds the recursion to 65536 pieces (2 to the 16th) for one segment, even if
  // the error or spacing limit is still not met.
  const bool split = depth < 16 && (error > maxError || glm::distance(p0, p1) > maxSpacing);
  if (!split) {
    out.push_back(p1);
    return;
  }
  // The first half goes first so that points are appended in path order. Each half adds only its
  // end, so the shared middle appears once.
  Flatten(s, t0, p0, tm, pm, maxError, maxSpacing, depth + 1, out);
  Flatten(s, tm, pm, t1, p1, maxError, maxSpacing, depth + 1, out);
}

bool IsStraight(const std::array<glm::vec3, 4>& s) {
  // Measured to the chord itself and not to its endless line, so controls that overshoot an end
  // send the segment to Flatten.
  return DistanceToSegment(s[1], s[0], s[3]) <= 1e-7F && DistanceToSegment(s[2], s[0], s[3]) <= 1e-7F;
}

}  // namespace

VertexPath::VertexPath(const BezierPath& path, float maxError, float maxSpacing)
    : isClosedLoop_(path.IsClosed()), sourceVersion_(path.Version()) {
  // The lower bounds keep a zero or negative limit from forcing every curve down to the full
  // recursion depth.
  maxError = std::max(maxError, 1e-6F);
  maxSpacing = std::max(maxSpacing, 1e-4F);
  // Both branches below append only what follows a segment's start, so the very first point has to
  // be put in here.
  vertices_.push_back(path.GetPoint(0));
  for (int segment = 0; segment < path.NumSegments(); ++segment) {
    const auto s = path.GetPointsInSegment(segment);
    if (IsStraight(s)) {
      // Long straight edges stay one edge: nothing bends along them.
      vertices_.push_back(s[3]);
    } else {
      Flatten(s, 0.0F, s[0], 1.0F, s[3], maxError, maxSpacing, 0, vertices_);
    }
  }
  // Repeated points would make edges of no length and no direction.
  vertices_.erase(std::unique(vertices_.begin(), vertices_.end()), vertices_.end());
  // A closed path ends where it began; the closing edge is implicit.
  if (isClosedLoop_ && vertices_.size() > 1 && vertices_.back() == vertices_.front()) vertices_.pop_back();
  // Runs after the clean-up, so entry i belongs to the final vertex i. A closed unit square gives
  // 0, 1, 2, 3, and the closing edge below brings the length to 4.
  cumulative_.assign(vertices_.size(), 0.0F);
  for (std::size_t i = 1; i < vertices_.size(); ++i) {
    cumulative_[i] = cumulative_[i - 1] + glm::distance(vertices_[i - 1], vertices_[i]);
  }
  length_ = cumulative_.empty() ? 0.0F : cumulative_.back();
  if (isClosedLoop_ && vertices_.size() > 1) length_ += glm::distance(vertices_.back(), vertices_.front());
}

int VertexPath::EdgeCount() const {
  const int n = NumPoints();
  if (n < 2) return 0;
  return isClosedLoop_ ? n : n - 1;
}

float VertexPath::Resolve(float distance, EndOfPathInstruction end) const {
  // Also keeps a path without extent from dividing by zero.
  if (length_ <= 0.0F) return 0.0F;
  float t = distance / length_;
  switch (end) {
    case EndOfPathInstruction::Loop:
      // Floor, unlike truncation, also wraps negative values upwards: on a length of 4, distance 5
      // becomes 1 and -1 becomes 3. A distance equal to the length becomes 0, the start; Stop
      // keeps it at the end.
      t -= std::floor(t);
      break;
    case EndOfPathInstruction::Reverse: {
      // On a length of 4, distance 5 gives t = 1.25, which folds back to 0.75, so distance 3.
      const float period = t - 2.0F * std::floor(t * 0.5F);  // 0..2
      t = period <= 1.0F ? period : 2.0F - period;
      break;
    }
    case EndOfPathInstruction::Stop:
      t = std::clamp(t, 0.0F, 1.0F);
      break;
  }
  return t * length_;
}

void VertexPath::Locate(float distance, int& edge, float& fraction) const {
  // Callers must have checked that there is an edge; with none, the clamp below would get an upper
  // bound under its lower one.
  const int edges = EdgeCount();
  // The last edge whose start lies at or before the distance.
  const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
  // On the closed unit square, distance 3.5 finds edge 3, whose end Vertex(4) wraps to vertex 0,
  // with fraction 0.5. At the full length of an open path the search lands on the last vertex,
  // which starts no edge, and the clamp steps back to the last edge with fraction 1.
  edge = std::clamp(static_cast<int>(it - cumulative_.begin()) - 1, 0, edges - 1);
  const float start = cumulative_[static_cast<std::size_t>(edge)];
  const float edgeLength = glm::distance(Vertex(edge), Vertex(edge + 1));
  fraction = edgeLength > 0.0F ? std::clamp((distance - start) / edgeLength, 0.0F, 1.0F) : 0.0F;
}

glm::vec3 VertexPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
  if (vertices_.empty()) return glm::vec3(0.0F);
  if (EdgeCount() == 0) return vertices_.front();
  int edge = 0;
  float fraction = 0.0F;
  Locate(Resolve(distance, end), edge, fraction);
  return Vertex(edge) + (Vertex(edge + 1) - Vertex(edge)) * fraction;
}

glm::vec3 VertexPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
  // Without an edge there is no direction to read, so callers get +x, still a unit vector.
  if (EdgeCount() == 0) return glm::vec3(1.0F, 0.0F, 0.0F);
  int edge = 0;
  float fraction = 0.0F;
  Locate(Resolve(distance, end), edge, fraction);
  const glm::vec3 along = Vertex(edge + 1) - Vertex(edge);
  const float length = glm::length(along);
  return length > 0.0F ? along / length : glm::vec3(1.0F, 0.0F, 0.0F);
}

glm::vec3 VertexPath::GetNormalAtDistance(float distance, EndOfPathInstruction end) const {
  const glm::vec3 d = GetDirectionAtDistance(distance, end);
  // The direction +x gives the normal +y. The z part is dropped, so the result has unit length
  // only for directions within the x-y plane.
  return {-d.y, d.x, 0.0F};
}

glm::vec3 VertexPath::GetPointAtTime(float t, EndOfPathInstruction end) const {
  return GetPointAtDistance(t * length_, end);
}
glm::vec3 VertexPath::GetDirectionAtTime(float t, EndOfPathInstruction end) const {
  return GetDirectionAtDistance(t * length_, end);
}
glm::vec3 VertexPath::GetNormalAtTime(float t, EndOfPathInstruction end) const {
  return GetNormalAtDistance(t * length_, end);
}

}  // namespace platform
