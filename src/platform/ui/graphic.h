#pragma once
// The base of every visible UI element: a colour, a material and whether it
// catches pointer hits (raycastTarget). A graphic is hit where its rect transform's
// rectangle is, when it is active and enabled, under a canvas, and no canvas
// group above it turns off blocksRaycasts. Subclasses derive through
// Cloneable<Derived, Graphic>.

#include <memory>
#include <utility>

#include "platform/core/color.h"
#include "platform/rendering/material.h"
#include "platform/scene/game_object.h"

namespace platform {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  // Only the alpha channel.
  void SetAlpha(float alpha) { color_.a = alpha; }

  // The material set on the graphic; null draws with DefaultMaterial().
  const std::shared_ptr<Material>& GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
  // The material the graphic is drawn with; subclasses may hand out their
  // own variant of it.
  virtual std::shared_ptr<Material> MaterialForRendering() const { return material_ ? material_ : DefaultMaterial(); }
  // The one material of graphics that set none.
  static const std::shared_ptr<Material>& DefaultMaterial();

  // Whether a renderer draws it; graphics that only catch touches say no.
  virtual bool IsDrawn() const { return true; }

  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  // The object's rect transform, or null when it has a plain Transform.
  RectTransform* GetRectTransform() const;
  // The nearest canvas on the object or above it, or null.
  Canvas* GetCanvas() const;

  // Asked only for points inside the rectangle: false lets a pointer there
  // pass through (a graphic with another shape overrides it). The base
  // accepts the whole rectangle.
  virtual bool IsRaycastLocationValid(const glm::vec2& point) const;
  // The rectangle test and IsRaycastLocationValid together; the hierarchy and
  // group checks are the event system's.
  bool HitTest(const glm::vec2& point) const;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;

 private:
  Color color_ = Color::White();
  std::shared_ptr<Material> material_;
  bool raycastTarget_ = true;
};

}  // namespace platform
