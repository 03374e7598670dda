/*
 * Holds a shared Bezier path and a lazily built polyline of it, matched by version number.
 */
#include "platform/paths/path_creator.h"

#include <utility>

namespace platform {

PathCreator::PathCreator() : bezierPath_(std::make_shared<BezierPath>()) {}

PathCreator::PathCreator(BezierPath path) : bezierPath_(std::make_shared<BezierPath>(std::move(path))) {}

// The polyline is not copied: the new component starts with an empty one of version 0, which no
// Bezier path carries, so its first Path() call builds it.
PathCreator::PathCreator(const PathCreator& other)
    : Cloneable<PathCreator>(other), bezierPath_(std::make_shared<BezierPath>(*other.bezierPath_)) {}

void PathCreator::SetBezierPath(std::shared_ptr<BezierPath> path) {
  if (path) bezierPath_ = std::move(path);
}

const VertexPath& PathCreator::Path() const {
  // Rebuilding assigns into the same member, so references from earlier calls then show the new
  // shape.
  if (vertexPath_.SourceVersion() != bezierPath_->Version()) vertexPath_ = VertexPath(*bezierPath_);
  return vertexPath_;
}

}  // namespace platform
