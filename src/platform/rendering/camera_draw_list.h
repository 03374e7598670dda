#pragma once
// What a camera draws: the live, enabled renderers of the loaded scenes
// whose bounds' centre lies in front of it between its clip planes, in the
// order they are drawn (back to front): by sorting layer, then order in the
// layer, then the far ones first, then the order the renderers were found
// in. Both a screen camera and one that draws into a texture are drawn from
// this list, so a headless test can see what a camera shows.

#include <vector>

namespace platform {

class Camera;
class Renderer;
class SceneManager;

std::vector<const Renderer*> CameraDrawList(const Camera& camera, const SceneManager& scenes);
// The same from renderers already found (in the order found).
std::vector<const Renderer*> CameraDrawList(const Camera& camera, const std::vector<Renderer*>& renderers);

}  // namespace platform
