#pragma once
// Keeping UI rectangles at their anchored positions while a subtree moves
// to another parent: a rectangle's place follows its parent's size, so a
// view built without a parent (of no size) is laid out on the canvas it is
// put under. Used by the scene code that moves and copies subtrees.

#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

class RectTransform;
class Transform;

using AnchoredRects = std::vector<std::pair<RectTransform*, glm::vec2>>;

// The rectangles of the subtree at `root` (none when it is not one), in
// depth-first order, each with its anchored position.
AnchoredRects CollectAnchoredRects(const Transform& root);
// Sets each rectangle back at its anchored position.
void RestoreAnchoredRects(const AnchoredRects& rects);

}  // namespace platform
