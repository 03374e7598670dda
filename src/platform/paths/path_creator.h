#pragma once
// The path component of a scene object: the BezierPath authored on it and
// the VertexPath flattened from it, remade on demand whenever the Bezier
// path changed (or was replaced) since the last look-up.
//
// Two components may share one BezierPath object (SetBezierPath with the
// other's pointer): both then follow every change of it. Instantiating a
// template gives the copy its own Bezier path, as a deep copy.

#include <memory>

#include "platform/paths/bezier_path.h"
#include "platform/paths/vertex_path.h"
#include "platform/scene/component.h"

namespace platform {

class PathCreator : public Cloneable<PathCreator> {
 public:
  PathCreator();
  explicit PathCreator(BezierPath path);
  PathCreator(const PathCreator& other);
  PathCreator& operator=(const PathCreator&) = delete;

  // Never null.
  const std::shared_ptr<BezierPath>& GetBezierPath() const { return bezierPath_; }
  // Shares `path` (null is refused: the component keeps its path).
  void SetBezierPath(std::shared_ptr<BezierPath> path);
  // The flattened form of the current Bezier path.
  const VertexPath& Path() const;

 private:
  std::shared_ptr<BezierPath> bezierPath_;
  mutable VertexPath vertexPath_;
};

}  // namespace platform
