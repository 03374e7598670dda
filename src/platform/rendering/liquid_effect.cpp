/*
 * Keeps a liquid's values and mirrors them onto the optional body renderer. Each setter stores its
 * value and then calls Refresh, which does all the writing to the body.
 */
#include "platform/rendering/liquid_effect.h"

#include <algorithm>

namespace platform {

void LiquidEffect::Awake() { Refresh(); }

void LiquidEffect::SetLevel(float level) {
  level_ = level;
  Refresh();
}

void LiquidEffect::SetOpacity(float opacity) {
  opacity_ = opacity == 0.0F ? 0.0F : 1.0F;
  Refresh();
}

void LiquidEffect::SetColor1(const Color& color) {
  color1_ = color;
  Refresh();
}

void LiquidEffect::SetColor2(const Color& color) {
  color2_ = color;
  Refresh();
}

float LiquidEffect::SurfaceHeight() const { return GetTransform().Position().y + level_; }

void LiquidEffect::MoveToSurface(Transform& target, float damping) const {
  glm::vec3 position = target.Position();
  // With the target at 0, the surface at 4 and damping 0.25, the target moves to 3. The clamp
  // prevents overshooting.
  position.y += (SurfaceHeight() - position.y) * (1.0F - std::clamp(damping, 0.0F, 1.0F));
  target.SetPosition(position);
}

void LiquidEffect::Refresh() {
  SpriteRenderer* renderer = body.Get();
  if (!renderer) return;
  renderer->SetColor(Color{color1_.r, color1_.g, color1_.b, opacity_});
  Transform& shape = renderer->GetTransform();
  const float height = std::max(level_, 0.0F);
  const glm::vec3 scale = shape.LocalScale();
  shape.SetLocalScale({scale.x, height, scale.z});
  // Level 3 gives scale 3 and local y 1.5, so a centred body one unit high spans 0 to 3.
  shape.SetLocalPosition({shape.LocalPosition().x, height * 0.5F, shape.LocalPosition().z});
}

}  // namespace platform
