#pragma once
// The preview character: an off-screen cat whose camera draws into one
// render texture, so that a screen can show a skin on a live cat inside a
// flat image. Both objects live as long as the main scene. Every image that
// shows the preview shows the skin set last.

#include <memory>
#include <string>

#include "corbelin/asset_library/i_game_assets.h"
#include "platform/assets/texture.h"
#include "platform/di/inject.h"
#include "platform/rendering/renderer.h"
#include "platform/scene/component.h"

namespace pellucor {

class PreviewCharacterView : public platform::Cloneable<PreviewCharacterView> {
 public:
  PreviewCharacterView() = default;
  PreviewCharacterView(const PreviewCharacterView& other)
      : Cloneable(other), previewRenderTexture(other.previewRenderTexture), skinRenderer(other.skinRenderer) {}

  // Set in the preview's asset: the texture its camera draws into, shared
  // by every copy, and the renderer of the cat's body.
  std::shared_ptr<platform::Texture> previewRenderTexture;
  platform::ObjectRef<platform::Renderer> skinRenderer;

  const std::shared_ptr<platform::Texture>& PreviewRenderTexture() const { return previewRenderTexture; }
  platform::Renderer* SkinRenderer() const { return skinRenderer.Get(); }

 protected:
  void Awake() override;
};

class PreviewCharacterSystem {
 public:
  using Inject = platform::Inject<PreviewCharacterView, corbelin::IGameAssets>;
  PreviewCharacterSystem(std::shared_ptr<PreviewCharacterView> previewCharacterView,
                         std::shared_ptr<corbelin::IGameAssets> gameAssets);

  const std::shared_ptr<platform::Texture>& RenderTexture() const;
  // Puts the skin texture `skinId` (a skin item's picture address), loaded at
  // once and released with the scene, on the body's own material. A key that
  // does not load throws std::runtime_error naming it and changes nothing.
  void ChangeSkin(const std::string& skinId);

 private:
  std::shared_ptr<PreviewCharacterView> previewCharacterView_;
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  bool instanced_ = false;
};

}  // namespace pellucor
