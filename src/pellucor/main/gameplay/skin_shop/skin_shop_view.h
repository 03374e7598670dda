#pragma once
// The skin shop's cat in the scene: its model's renderer and the anchor at
// which the upgrade effect plays.

#include "platform/rendering/renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace pellucor {

class SkinShopView : public platform::Cloneable<SkinShopView> {
 public:
  SkinShopView() = default;
  SkinShopView(const SkinShopView& other)
      : Cloneable(other), catPosition(other.catPosition), meshRenderer(other.meshRenderer) {}

  // Set in the scene.
  platform::ObjectRef<platform::Transform> catPosition;
  platform::ObjectRef<platform::Renderer> meshRenderer;

  platform::Transform* CatPosition() const { return catPosition.Get(); }
  platform::Renderer* MeshRenderer() const { return meshRenderer.Get(); }
};

}  // namespace pellucor
