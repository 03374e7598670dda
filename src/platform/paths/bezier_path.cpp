#include "platform/paths/bezier_path.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

namespace platform {
namespace {

// Versions are unique across all paths, so equal versions mean equal shapes
// (a copy keeps its source's version until either changes).
std::uint64_t NextVersion() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

glm::vec3 SafeNormalize(const glm::vec3& v) {
  const float length = glm::length(v);
  return length > 1e-12F ? v / length : glm::vec3(0.0F);
}

}  // namespace

BezierPath::BezierPath() : BezierPath({glm::vec3(0.0F), glm::vec3(1.0F, 0.0F, 0.0F)}) {}

BezierPath::BezierPath(std::vector<glm::vec3> anchors, bool isClosed, PathSpace space, float autoControlLength)
    : anchors_(std::move(anchors)),
      isClosed_(isClosed),
      space_(space),
      autoControlLength_(std::max(0.0F, autoControlLength)) {
  if (anchors_.empty()) anchors_.emplace_back(0.0F);
  while (anchors_.size() < 2) anchors_.push_back(anchors_.front());
  RebuildControls();
}

std::array<glm::vec3, 4> BezierPath::GetPointsInSegment(int segment) const {
  if (segment < 0 || segment >= NumSegments()) throw std::out_of_range("no segment " + std::to_string(segment));
  const auto at = [&](int i) { return points_[static_cast<std::size_t>(i) % points_.size()]; };
  const int first = segment * 3;
  return {at(first), at(first + 1), at(first + 2), at(first + 3)};
}

void BezierPath::SetIsClosed(bool closed) {
  if (closed == isClosed_) return;
  isClosed_ = closed;
  RebuildControls();
}

void BezierPath::SetAutoControlLength(float length) {
  autoControlLength_ = std::max(0.0F, length);
  RebuildControls();
}

void BezierPath::MoveAnchor(int i, const glm::vec3& position) {
  anchors_.at(static_cast<std::size_t>(i)) = position;
  RebuildControls();
}

void BezierPath::AddSegmentToEnd(const glm::vec3& anchor) {
  anchors_.push_back(anchor);
  RebuildControls();
}

// Points: a0 c c a1 c c a2 ... (closed: ... aN-1 c c, wrapping to a0). Each
// segment i runs from anchor i to anchor i+1 with the controls out of
// anchor i (tangent of i) and into anchor i+1 (tangent of i+1).
void BezierPath::RebuildControls() {
  const int count = NumAnchorPoints();
  const auto anchor = [&](int i) { return anchors_[static_cast<std::size_t>((i % count + count) % count)]; };
  std::vector<glm::vec3> tangents(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const bool hasPrev = isClosed_ || i > 0;
    const bool hasNext = isClosed_ || i < count - 1;
    const glm::vec3 prev = hasPrev ? anchor(i - 1) : anchor(i);
    const glm::vec3 next = hasNext ? anchor(i + 1) : anchor(i);
    tangents[static_cast<std::size_t>(i)] = SafeNormalize(next - prev);
  }
  points_.clear();
  for (int segment = 0; segment < NumSegments(); ++segment) {
    const glm::vec3 from = anchor(segment);
    const glm::vec3 to = anchor(segment + 1);
    const float reach = glm::distance(from, to) * autoControlLength_;
    points_.push_back(from);
    points_.push_back(from + tangents[static_cast<std::size_t>(segment)] * reach);
    points_.push_back(to - tangents[static_cast<std::size_t>((segment + 1) % count)] * reach);
  }
  if (!isClosed_) points_.push_back(anchors_.back());
  version_ = NextVersion();
}

glm::vec3 EvaluateCubic(const std::array<glm::vec3, 4>& s, float t) {
  const float u = 1.0F - t;
  return u * u * u * s[0] + 3.0F * u * u * t * s[1] + 3.0F * u * t * t * s[2] + t * t * t * s[3];
}

}  // namespace platform
