/*
 * Changes the skin texture on a cat's body without touching the material other renderers share.
 * OwnMaterial swaps in a copy on the first change and hands back that copy afterwards; the caller
 * keeps the flag that tells the two apart.
 */
#include "pellucor/main/gameplay/skin_shop/skin_mesh_item.h"

#include <utility>

#include "platform/scene/template_references.h"

namespace pellucor {

platform::Material* OwnMaterial(platform::Renderer& renderer, bool& instanced) {
  const std::shared_ptr<platform::Material>& shared = renderer.SharedMaterial();
  if (!shared) return nullptr;
  // The flag stays false while there is no material, so one that arrives later is still copied. A
  // cloned SkinMeshItem starts with false too and makes its own copy.
  if (!instanced) {
    renderer.SetSharedMaterial(std::make_shared<platform::Material>(*shared));
    instanced = true;
  }
  return renderer.SharedMaterial().get();
}

void SkinMeshItem::Awake() { skinRenderer = platform::ReboundToTree(skinRenderer, GetTransform()); }

std::string SkinMeshItem::CurrentTextureName() const {
  const platform::Renderer* renderer = skinRenderer.Get();
  if (!renderer || !renderer->SharedMaterial() || !renderer->SharedMaterial()->MainTexture()) return {};
  return renderer->SharedMaterial()->MainTexture()->Name();
}

void SkinMeshItem::SetTexture(std::shared_ptr<const platform::Texture> texture) {
  platform::Renderer* renderer = skinRenderer.Get();
  if (!renderer) return;
  if (platform::Material* material = OwnMaterial(*renderer, instanced_)) material->SetMainTexture(std::move(texture));
}

}  // namespace pellucor
