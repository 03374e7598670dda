#pragma once
// A camera component. It looks from its object's world position along the
// object's forward axis (world rotation applied to +z), with +x right and +y
// up on the screen; the object's scale does not matter.
//
// Spaces, as the engine has them:
//   viewport  (0, 0) lower left to (1, 1) upper right of the camera's view,
//             z = distance in front of the camera along its forward axis;
//   screen    pixels of the device screen (Device::ScreenWidth/Height),
//             origin lower left; the camera draws into the part of it that
//             its normalized viewport rectangle covers; z as for viewport.
// A perspective camera maps points behind it mirrored through its centre
// (as engines do); a point exactly in its plane is taken a hair in front.
//
// Main() is the first live, enabled camera marked as the main one, in the
// order the cameras woke.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/core/rect.h"
#include "platform/scene/game_object.h"

namespace platform {

class Texture;

// A half-line: every origin + direction * distance with distance >= 0.
// `direction` has unit length.
struct Ray {
  glm::vec3 origin{0.0F};
  glm::vec3 direction{0.0F, 0.0F, 1.0F};
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Cloneable<Camera> {
 public:
  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Half the height of an orthographic view, in world units.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  // The vertical opening angle of a perspective view, in degrees.
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float NearClipPlane() const { return nearClipPlane_; }
  void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
  float FarClipPlane() const { return farClipPlane_; }
  void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
  // The part of the screen the camera draws into, as fractions of the screen
  // (default: all of it).
  const Rect& ViewportRect() const { return viewportRect_; }
  void SetViewportRect(const Rect& rect) { viewportRect_ = rect; }
  // The texture the camera draws into instead of the screen (a render
  // texture, shown by the images that show that texture), or null for the
  // screen. With one, the camera's pixels are the texture's: its pixel
  // rectangle is the viewport rectangle over the texture. The engine draws
  // nothing: a front end paints the camera's draw list into the texture
  // before it draws what shows it.
  const std::shared_ptr<Texture>& TargetTexture() const { return targetTexture_; }
  void SetTargetTexture(std::shared_ptr<Texture> texture) { targetTexture_ = std::move(texture); }

  // Marks the camera as the scene's main camera (the engine's tag).
  bool IsMainCamera() const { return isMain_; }
  void SetMainCamera(bool isMain) { isMain_ = isMain; }

  // The viewport rectangle over the current device screen (or over the
  // target texture), in pixels.
  Rect PixelRect() const;
  int PixelWidth() const;
  int PixelHeight() const;
  // Pixel width over pixel height (1 for an empty view).
  float Aspect() const;

  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // The ray from the near plane through a point of the view: along the
  // forward axis for an orthographic camera, away from the camera's position
  // for a perspective one.
  Ray ViewportPointToRay(const glm::vec2& viewport) const;
  Ray ScreenPointToRay(const glm::vec2& screen) const;

  // The first live, enabled, main-marked camera, or null.
  static Camera* Main();
  // Every camera that woke and is not destroyed, in wake order.
  static const std::vector<Camera*>& AllCameras();

  Camera() = default;
  Camera(const Camera& other) = default;
  ~Camera() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  glm::vec3 Position() const;
  glm::quat Rotation() const;
  glm::vec2 ScreenToViewport(const glm::vec2& screen) const;
  // Half the view's width and height at `depth` in front of the camera.
  glm::vec2 HalfExtentAt(float depth) const;

  bool orthographic_ = false;
  float orthographicSize_ = 5.0F;
  float fieldOfView_ = 60.0F;
  float nearClipPlane_ = 0.3F;
  float farClipPlane_ = 1000.0F;
  Rect viewportRect_{0.0F, 0.0F, 1.0F, 1.0F};
  bool isMain_ = false;
  std::shared_ptr<Texture> targetTexture_;
};

}  // namespace platform
