/*
 * Picks the renderers a camera shows and puts them in painting order. The scene overload gathers
 * the renderers and hands them to the other one, which filters them, sorts them with their
 * distance and place in the input, then returns only the pointers.
 */
#include "platform/rendering/camera_draw_list.h"

#include <algorithm>

#include "platform/rendering/renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene_manager.h"

namespace platform {

std::vector<const Renderer*> CameraDrawList(const Camera& camera, const SceneManager& scenes) {
  return CameraDrawList(camera, scenes.FindObjectsOfType<Renderer>());
}

std::vector<const Renderer*> CameraDrawList(const Camera& camera, const std::vector<Renderer*>& renderers) {
  struct Drawn {
    const Renderer* renderer;
    float distance;
    std::size_t sequence;
  };
  std::vector<Drawn> drawn;
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    const Renderer* renderer = renderers[i];
    if (!renderer->IsActiveAndEnabled()) continue;
    const float distance = camera.WorldToScreenPoint(renderer->WorldBounds().center).z;
    // The near plane is excluded and the far plane included: with planes at 1 and 10, a centre at
    // 1 is dropped and one at 10 is kept.
    if (distance > camera.NearClipPlane() && distance <= camera.FarClipPlane()) drawn.push_back({renderer, distance, i});
  }
  std::sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
    if (a.renderer->SortingLayerID() != b.renderer->SortingLayerID()) {
      return a.renderer->SortingLayerID() < b.renderer->SortingLayerID();
    }
    if (a.renderer->SortingOrder() != b.renderer->SortingOrder()) return a.renderer->SortingOrder() < b.renderer->SortingOrder();
    if (a.distance != b.distance) return a.distance > b.distance;
    // std::sort is not stable, so the input place has to settle full ties.
    return a.sequence < b.sequence;
  });
  std::vector<const Renderer*> list;
  list.reserve(drawn.size());
  for (const Drawn& item : drawn) list.push_back(item.renderer);
  return list;
}

}  // namespace platform
