#pragma once
// Helpers on engine types.

#include "platform/core/color.h"
#include "platform/scene/game_object.h"

namespace corbelin {

class EngineExtension {
 public:
  // The same red, green and blue with the given alpha.
  static constexpr platform::Color CloneAndSetAlpha(platform::Color color, float alpha) {
    color.a = alpha;
    return color;
  }

  // The object's component of type T, or a newly added one.
  template <class T>
  static T& GetOrAddComponent(platform::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
  }
  template <class T>
  static T& GetOrAddComponent(platform::Transform& transform) {
    return GetOrAddComponent<T>(transform.GetGameObject());
  }
};

}  // namespace corbelin
