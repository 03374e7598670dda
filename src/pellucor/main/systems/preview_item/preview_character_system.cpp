/*
 * Loads a skin texture by key and puts it on the preview body's material, while screens take the
 * camera's target through RenderTexture().
 */
#include "pellucor/main/systems/preview_item/preview_character_system.h"

#include <stdexcept>
#include <utility>

#include "pellucor/main/gameplay/skin_shop/skin_mesh_item.h"
#include "platform/rendering/material.h"
#include "platform/scene/template_references.h"

namespace pellucor {

void PreviewCharacterView::Awake() { skinRenderer = platform::ReboundToTree(skinRenderer, GetTransform()); }

PreviewCharacterSystem::PreviewCharacterSystem(std::shared_ptr<PreviewCharacterView> previewCharacterView,
                                               std::shared_ptr<corbelin::IGameAssets> gameAssets)
    : previewCharacterView_(std::move(previewCharacterView)), gameAssets_(std::move(gameAssets)) {}

const std::shared_ptr<platform::Texture>& PreviewCharacterSystem::RenderTexture() const {
  return previewCharacterView_->PreviewRenderTexture();
}

void PreviewCharacterSystem::ChangeSkin(const std::string& skinId) {
  // A key already loaded is shared, not loaded again.
  const platform::AsyncOperationHandle<platform::Texture> load =
      gameAssets_->LoadAssetAsync<platform::Texture>(skinId, true, "");
  // Blocks until the texture is there, so the skin is set when ChangeSkin() returns.
  platform::Texture* texture = load.IsDone() ? load.Result() : load.WaitForCompletion();
  // Thrown before the material is touched, so the previous skin stays.
  if (!texture) throw std::runtime_error("The preview cat cannot load the skin texture '" + skinId + "'");
  platform::Renderer* renderer = previewCharacterView_->SkinRenderer();
  platform::Material* material = renderer ? OwnMaterial(*renderer, instanced_) : nullptr;
  // The pointer refers to the texture but shares ownership of the load operation, so the material
  // keeps the operation alive for as long as it uses the texture. Without a renderer or material
  // the call ends quietly.
  if (material) material->SetMainTexture(std::shared_ptr<const platform::Texture>(load.Operation(), texture));
}

}  // namespace pellucor
