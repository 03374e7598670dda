#pragma once
// The body mesh of a cat model and the skin texture on it. The texture is
// set on the renderer's own material: the first change gives the renderer a
// copy of the material it shares, so other models keep theirs. A skin
// texture carries its address as its name.

#include <memory>
#include <string>

#include "platform/rendering/material.h"
#include "platform/rendering/renderer.h"
#include "platform/assets/texture.h"
#include "platform/scene/component.h"

namespace pellucor {

// The renderer's own material: a copy of the shared one the first time
// (`instanced` remembers it), none when the renderer has no material.
platform::Material* OwnMaterial(platform::Renderer& renderer, bool& instanced);

class SkinMeshItem : public platform::Cloneable<SkinMeshItem> {
 public:
  SkinMeshItem() = default;
  SkinMeshItem(const SkinMeshItem& other) : Cloneable(other), skinRenderer(other.skinRenderer) {}

  // Set in the scene.
  platform::ObjectRef<platform::Renderer> skinRenderer;

  // The name of the texture now on the body; empty without one.
  std::string CurrentTextureName() const;
  void SetTexture(std::shared_ptr<const platform::Texture> texture);

 protected:
  void Awake() override;

 private:
  bool instanced_ = false;
};

}  // namespace pellucor
