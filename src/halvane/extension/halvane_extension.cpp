/*
 * Turns engine geometry into values for the user interface: random points, a world position on a
 * UI layer, and readable angles. The random helpers draw from the engine's global source, so they
 * share its sequence with every other user of it. The UI placement changes the camera it is given
 * and fills the cached canvas size on first use. The rotation helpers build on each other: the
 * matrix gives Euler angles in 0 to 360, which are then folded into signed ones.
 */
#include "halvane/extension/halvane_extension.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "platform/core/log_console.h"
#include "platform/core/random.h"
#include "platform/scene/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace halvane {
namespace {

// Size is the full extent, so centre 2 and size 4 draw between 0 and 4.
float Draw(float centre, float size) {
  const float half = size / 2.0F;
  return platform::Random::Global().FloatRange(centre - half, centre + half);
}

// The remainder from fmod keeps the sign of its input, so -30 becomes 330. The last test catches a
// tiny negative such as -0.000001, which rounds to exactly 360 once 360 is added and must come out
// as 0.
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0F);
  if (wrapped < 0.0F) wrapped += 360.0F;
  if (wrapped >= 360.0F) wrapped -= 360.0F;
  return wrapped;
}

}  // namespace

glm::vec3 HalvaneExtension::RandomPointInBounds(const Bounds& bounds) {
  const float x = Draw(bounds.center.x, bounds.size.x);
  const float y = Draw(bounds.center.y, bounds.size.y);
  const float z = Draw(bounds.center.z, bounds.size.z);
  return {x, y, z};
}

glm::vec2 HalvaneExtension::Random2DPointInBounds(const Bounds& bounds) {
  const float x = Draw(bounds.center.x, bounds.size.x);
  const float y = Draw(bounds.center.y, bounds.size.y);
  return {x, y};
}

glm::vec2 HalvaneExtension::GetRandomPointInRectTransform(const platform::RectTransform& rect,
                                                          const platform::Camera* uiCamera) {
  const std::array<glm::vec3, 4> corners = rect.GetWorldCorners();
  const glm::vec2 lowerLeft = platform::rect_transform_utility::WorldToScreenPoint(uiCamera, corners[0]);
  const glm::vec2 upperRight = platform::rect_transform_utility::WorldToScreenPoint(uiCamera, corners[2]);
  platform::Random& random = platform::Random::Global();
  const float x = random.FloatRange(lowerLeft.x, upperRight.x);
  const float y = random.FloatRange(lowerLeft.y, upperRight.y);
  return platform::rect_transform_utility::ScreenPointToLocalPointInRectangle(rect, {x, y}, uiCamera)
      .value_or(glm::vec2(0.0F));
}

glm::vec3 HalvaneExtension::GetUIPositionFromWorldPosition(const platform::RectTransform& rootUIShow,
                                                           platform::Camera& uiCamera,
                                                           const glm::vec3& worldPosition) {
  const platform::Camera* main = platform::Camera::Main();
  if (main == nullptr) {
    platform::LogConsole::Instance().Error(
        "GetUIPositionFromWorldPosition: the scene has no main camera; the UI camera stands for it");
    // With both pointers on the same camera the offset term at the end becomes zero.
    main = &uiCamera;
  }
  // This has to come before the projection below, which depends on the size. The UI camera keeps
  // the new size after the call.
  uiCamera.SetOrthographicSize(main->OrthographicSize());
  const glm::vec3 u = uiCamera.GetTransform().Position();
  const glm::vec3 m = main->GetTransform().Position();
  // The walk up the parents stops at the nearest canvas. If there is none the size stays zero, the
  // camera offset adds nothing, and the next call searches again.
  if (canvasSize == glm::vec2(0.0F)) {
    for (const platform::Transform* t = &rootUIShow; t != nullptr; t = t->Parent()) {
      if (const auto* canvas = t->GetGameObject().GetComponent<platform::Canvas>()) {
        canvasSize = canvas->ReferenceResolution();
        break;
      }
    }
  }
  const glm::vec3 screen = uiCamera.WorldToScreenPoint(worldPosition);
  const glm::vec2 l = platform::rect_transform_utility::ScreenPointToLocalPointInRectangle(
                          rootUIShow, {screen.x, screen.y}, &uiCamera)
                          .value_or(glm::vec2(0.0F));
  const float uiSize = uiCamera.OrthographicSize();
  // The ratio is 1 when the UI camera holds the size just given to it; the test avoids dividing by
  // zero.
  const float r = uiSize != 0.0F ? main->OrthographicSize() / uiSize : 1.0F;
  // With a canvas 1080 wide, a ratio of 1 and cameras 0.5 world units apart in x, the offset adds
  // 0.5 * 108 = 54 canvas units.
  return {l.x / r + (u.x - m.x) * (canvasSize.x / 10.0F) * r, l.y / r + (u.y - m.y) * (canvasSize.y / 10.0F) * r,
          0.0F};
}

glm::vec3 HalvaneExtension::EulerAngles(const glm::quat& rotation) {
  // M = Ry * Rx * Rz; glm matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Rounding can push the sine slightly past 1, for which asin would return NaN.
  const float sinX = std::clamp(-m[2][1], -1.0F, 1.0F);
  const float x = std::asin(sinX);
  float y = 0.0F;
  float z = 0.0F;
  // Near 90 degrees of x, from about 89.7 on, the terms used for y and z shrink towards zero and
  // no longer tell the two turns apart.
  if (std::abs(sinX) < 0.99999F) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: put the whole turn into y.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::vec3 HalvaneExtension::GetRealRotationFromInSpector(const platform::Transform& transform) {
  const glm::quat rotation = transform.Rotation();
  const glm::vec3 euler = EulerAngles(rotation);
  const glm::vec3 up = rotation * glm::vec3(0.0F, 1.0F, 0.0F);
  // The sign tells upright from upside down, which x alone cannot: a turn of 170 about x comes
  // back from EulerAngles as x 10 with y and z at 180.
  const float d = glm::dot(up, glm::vec3(0.0F, 1.0F, 0.0F));
  const float y = euler.y > 180.0F ? euler.y - 360.0F : euler.y;
  const float z = euler.z > 180.0F ? euler.z - 360.0F : euler.z;
  float x = euler.x;
  if (d >= 0.0F) {
    // Upright, 350 becomes -10. In the other branch 10 becomes 170 and 350 becomes -170.
    if (x >= 270.0F && x <= 360.0F) x -= 360.0F;
  } else if ((x >= 0.0F && x <= 90.0F) || (x >= 270.0F && x <= 360.0F)) {
    x = 180.0F - x;
  }
  return {x, y, z};
}

float detail::UnitDraw() {
  // A float holds every integer up to 2^24 exactly, so the largest draw, 16777215 / 16777216,
  // stays below 1 instead of rounding up to it.
  constexpr int kSteps = 1 << 24;
  return static_cast<float>(platform::Random::Global().IntRange(0, kSteps)) / static_cast<float>(kSteps);
}

}  // namespace halvane
