#pragma once
// Screen-fitting components: ScaleWithScreen scales its object by the screen
// over the reference size it was laid out for; RectStretchWithScreenSize
// makes a UI rect cover the whole screen. Both act when the object is first
// created.

#include <glm/vec2.hpp>

#include "platform/scene/game_object.h"

namespace platform {
class RectTransform;
}

namespace pellucor {

enum class ScreenOrientation { Portrait = 0, Landscape = 1, Auto = 2 };

class ScaleWithScreen : public platform::Cloneable<ScaleWithScreen> {
 public:
  ScreenOrientation screenOrientation = ScreenOrientation::Portrait;
  glm::ivec2 rootScreenSize{1080, 1920};

  // Portrait: width over the reference width; Landscape: height over the
  // reference height; Auto: the longer side over its reference. Throws
  // std::out_of_range for any other orientation value.
  void Scale();

 protected:
  void Awake() override { Scale(); }
};

class RectStretchWithScreenSize : public platform::Cloneable<RectStretchWithScreenSize> {
 public:
  // Taken from the same object when empty.
  platform::ObjectRef<platform::RectTransform> rectTransform;

  // What validating the component in the editor does.
  void OnValidate();

 protected:
  void Awake() override;
};

// A component with no fields and no behaviour, placed on cut-scene objects.
class CheatCutScene : public platform::Cloneable<CheatCutScene> {};

}  // namespace pellucor
