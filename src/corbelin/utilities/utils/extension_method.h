#pragma once
// General helpers on any value and on scene objects.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "corbelin/utilities/utils/string_extension.h"

namespace platform {
class Component;
class GameObject;
class Transform;
}  // namespace platform

namespace corbelin {

class ExtensionMethod {
 public:
  // The value as compact JSON (the serializer's default settings).
  template <class T>
  static std::string ToJson(const T& value) {
    return StringExtension::ToJson(value);
  }

  // The names of the object and its ancestors from the root down, joined by
  // "/"; a root object gives its own name.
  static std::string GetPath(const platform::Transform& transform);
  static std::string Path(const platform::GameObject& object);
  static std::string Path(const platform::Component& component);

  // The numeric library's vectors are the engine's vectors here.
  static glm::vec2 AsEngineVector2(const glm::vec2& v) { return v; }
  static glm::vec3 AsEngineVector3(const glm::vec3& v) { return v; }
};

}  // namespace corbelin
