/*
 * Turns an object's name into a place on the screen, and lists the world objects that can be
 * pressed there. A name is first resolved to an object; one under a canvas then answers with its
 * own rectangle, while any other is projected through the main camera, which can fail. The list
 * runs the same projection on each candidate collider and takes a failure as a reason to leave it
 * out. Nothing is cached, so each answer holds for the scene at the time of the call.
 */
#include "frontend/view/object_points.h"

#include <algorithm>
#include <cctype>

#include "frontend/view/screen_report.h"
#include "platform/core/bounds.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/rendering/renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace frontend {
namespace {

// The character goes in as unsigned char because std::tolower is undefined for negative values
// other than EOF, which a plain char may hold for bytes beyond ASCII.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The walk starts at the object itself, so an object that carries a canvas counts as under one.
bool UnderCanvas(const platform::GameObject& object) {
  for (const platform::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    if (t->GetGameObject().GetComponent<platform::Canvas>()) return true;
  }
  return false;
}

// Both tests are needed: an object with a RectTransform but no canvas above it is treated as part
// of the world and goes through the camera.
const platform::RectTransform* UiRectOf(const platform::GameObject& object) {
  const auto* rect = dynamic_cast<const platform::RectTransform*>(&object.GetTransform());
  return rect && UnderCanvas(object) ? rect : nullptr;
}

// Where the camera shows `object` (named `name` in errors).
std::optional<glm::vec2> ObjectScreenPoint(const platform::GameObject& object, const std::string& name,
                                           std::string& error) {
  if (const platform::RectTransform* rect = UiRectOf(object)) return rect->WorldRect().Center();
  const platform::Camera* camera = platform::Camera::Main();
  if (!camera) {
    error = "no camera shows '" + name + "'";
    return std::nullopt;
  }
  const glm::vec3 at = camera->WorldToScreenPoint(object.GetTransform().Position());
  // The depth is tested as well because a point behind the camera can still project to x and y
  // inside the view.
  if (at.z <= 0.0F || !camera->PixelRect().Contains({at.x, at.y})) {
    error = "'" + name + "' is out of the camera's view";
    return std::nullopt;
  }
  return glm::vec2(at.x, at.y);
}

// The screen rectangle `object` covers (named `name` in errors).
std::optional<platform::Rect> ObjectScreenRect(const platform::GameObject& object, const std::string& name,
                                               std::string& error) {
  if (const platform::RectTransform* rect = UiRectOf(object)) return rect->WorldRect();
  const platform::Camera* camera = platform::Camera::Main();
  if (!camera) {
    error = "no camera shows '" + name + "'";
    return std::nullopt;
  }
  // What the object draws itself; what its children draw only when it draws
  // nothing (guides and effects around a drawn object are not part of it).
  std::vector<platform::Renderer*> renderers = object.GetComponents<platform::Renderer>();
  // Disabled renderers go before the emptiness test, so an object whose own renderers are all off
  // falls back to its children's.
  std::erase_if(renderers, [](const platform::Renderer* r) { return !r->IsActiveAndEnabled(); });
  if (renderers.empty()) renderers = object.GetComponentsInChildren<platform::Renderer>();
  // Left unset until the first renderer: starting from a default box would stretch the extent to
  // take in that box too.
  std::optional<platform::Bounds> extent;
  for (const platform::Renderer* renderer : renderers) {
    if (!renderer->IsActiveAndEnabled()) continue;
    const platform::Bounds bounds = renderer->WorldBounds();
    if (extent) {
      extent->Encapsulate(bounds);
    } else {
      extent = bounds;
    }
  }
  if (!extent) {
    error = "'" + name + "' draws nothing";
    return std::nullopt;
  }
  glm::vec2 lo{0.0F};
  glm::vec2 hi{0.0F};
  // Bit 0 of `corner` picks the x side and bit 1 the y side: corner 1 is (max x, min y), corner 2
  // is (min x, max y). All four lie at the centre's z, so the extent's depth plays no part.
  for (int corner = 0; corner < 4; ++corner) {
    const glm::vec3 world((corner & 1) ? extent->Max().x : extent->Min().x,
                          (corner & 2) ? extent->Max().y : extent->Min().y, extent->center.z);
    const glm::vec3 at = camera->WorldToScreenPoint(world);
    const glm::vec2 point(at.x, at.y);
    // Corner 0 replaces the zeros; otherwise the rectangle would always reach to the screen's
    // origin.
    lo = corner == 0 ? point : glm::min(lo, point);
    hi = corner == 0 ? point : glm::max(hi, point);
  }
  return platform::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

// Two passes, so that an exact match anywhere wins over a looser one met earlier: for "Coin", an
// object "Coin" is chosen even when "coin(Clone)" comes before it. Only the object's name loses
// its "(Clone)" in the second pass, not the name asked for.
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
  return ObjectScreenPoint(*object, name, error);
}

std::optional<platform::Rect> ScreenRectOf(const platform::SceneManager& scenes, const std::string& name,
                                           std::string& error) {
  platform::GameObject* object = FindObjectByName(scenes, name);
  if (!object) {
    error = "nothing named '" + name + "' is on the screen";
    return std::nullopt;
  }
  return ObjectScreenRect(*object, name, error);
}

}  // namespace frontend

namespace frontend {

bool ShownOnScreen(const platform::SceneManager& scenes, const std::string& name) {
  const platform::GameObject* object = FindObjectByName(scenes, name);
  if (!object) return false;
  // An object of the world counts as shown once it is found; alpha is looked at for UI objects
  // alone.
  return !UiRectOf(*object) || platform::CanvasGroup::EffectiveAlpha(*object) > 0.0F;
}

std::vector<std::string> TouchableWorldObjects(const platform::SceneManager& scenes) {
  std::vector<std::string> names;
  const platform::EventSystem* events = platform::EventSystem::Current();
  for (const platform::Collider* collider : platform::Collider::ActiveColliders()) {
    if (collider->IsTrigger() || !collider->IsActiveAndEnabled()) continue;
    const platform::Rigidbody* body = collider->AttachedRigidbody();
    // A collider without a body passes, as does one whose body is kinematic.
    if (body && !body->IsKinematic()) continue;
    const platform::GameObject& object = collider->GetGameObject();
    // A body held in place is there to be pressed, drawn or not.
    const bool pressable = body && &body->GetGameObject() == &object;
    if (UnderCanvas(object)) continue;
    const std::string name = DisplayName(object.Name());
    // Names are added only after every test, so an object that fails one does not keep out a later
    // object of the same name.
    if (name.empty() || std::find(names.begin(), names.end(), name) != names.end()) continue;
    std::string ignored;
    const std::optional<glm::vec2> point = ObjectScreenPoint(object, name, ignored);
    if (!point || (!pressable && !ObjectScreenRect(object, name, ignored))) continue;
    // A press there would reach the UI over it instead.
    if (events && events->Raycast(*point)) continue;
    names.push_back(name);
  }
  return names;
}

}  // namespace frontend
