#include "frontend/view/object_points.h"

#include <algorithm>
#include <cctype>

#include "frontend/view/screen_report.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace frontend {
namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool UnderCanvas(const platform::GameObject& object) {
  for (const platform::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    if (t->GetGameObject().GetComponent<platform::Canvas>()) return true;
  }
  return false;
}

}  // namespace

platform::GameObject* FindObjectByName(const platform::SceneManager& scenes, const std::string& name) {
  const std::vector<platform::Transform*> all = scenes.FindObjectsOfType<platform::Transform>();
  for (platform::Transform* t : all) {
    if (t->GetGameObject().Name() == name) return &t->GetGameObject();
  }
  const std::string wanted = Lower(name);
  for (platform::Transform* t : all) {
    if (Lower(DisplayName(t->GetGameObject().Name())) == wanted) return &t->GetGameObject();
  }
  return nullptr;
}

std::optional<glm::vec2> ScreenPointOf(const platform::SceneManager& scenes, const std::string& name,
                                       std::string& error) {
  platform::GameObject* object = FindObjectByName(scenes, name);
  if (!object) {
    error = "nothing named '" + name + "' is on the screen";
    return std::nullopt;
  }
  if (const auto* rect = dynamic_cast<const platform::RectTransform*>(&object->GetTransform());
      rect && UnderCanvas(*object)) {
    return rect->WorldRect().Center();
  }
  const platform::Camera* camera = platform::Camera::Main();
  if (!camera) {
    error = "no camera shows '" + name + "'";
    return std::nullopt;
  }
  const glm::vec3 at = camera->WorldToScreenPoint(object->GetTransform().Position());
  if (at.z <= 0.0F || !camera->PixelRect().Contains({at.x, at.y})) {
    error = "'" + name + "' is out of the camera's view";
    return std::nullopt;
  }
  return glm::vec2(at.x, at.y);
}

}  // namespace frontend
