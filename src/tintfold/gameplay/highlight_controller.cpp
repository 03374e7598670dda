/*
 * Marks sprites with pooled copies of one template. Enabling and disabling both await
 * LoadTemplateAsync first, which finishes at once while the template is held, and then recycle the
 * copies in use.
 */
#include "tintfold/gameplay/highlight_controller.h"

#include <stdexcept>
#include <utility>

#include "corbelin/object_pool/object_pool_extensions.h"
#include "tintfold/gameplay/highlighter.h"

namespace tintfold {

HighlightController::HighlightController(std::shared_ptr<corbelin::IGameAssets> gameAssets)
    : gameAssets_(std::move(gameAssets)) {}

platform::Task<> HighlightController::LoadTemplateAsync() {
  if (highlightTemplate_) co_return;
  // Taken before the wait because the controller may be gone afterwards; the check that follows
  // the wait must stay ahead of any member access.
  const std::shared_ptr<const bool> alive = alive_.Token();
  auto handle = gameAssets_->LoadAssetAsync<platform::GameObject>(Highlighter::kAssetKey, true, "");
  platform::GameObject* loaded = co_await handle;
  platform::ThrowIfEnded(alive, "HighlightController");
  if (!loaded) throw std::runtime_error("The asset \"Highlighter\" is no object template");
  highlightTemplate_ = loaded;
}

platform::Task<> HighlightController::EnableHighlightAsync(
    std::vector<platform::ObjectRef<platform::SpriteRenderer>> renderers) {
  co_await LoadTemplateAsync();
  // Must precede the spawning, or the new highlights would be recycled too.
  corbelin::ObjectPoolExtensions::RecycleAll(highlightTemplate_);
  for (const auto& renderer : renderers) {
    // Tested after the load, during which sprites may have been destroyed.
    if (!renderer) continue;
    platform::GameObject* spawned = corbelin::ObjectPoolExtensions::Spawn(highlightTemplate_);
    if (auto* highlighter = spawned ? spawned->GetComponent<Highlighter>() : nullptr) {
      highlighter->EnableHighlight(*renderer);
    }
  }
}

platform::Task<> HighlightController::DisableHighlightAsync() {
  co_await LoadTemplateAsync();
  corbelin::ObjectPoolExtensions::RecycleAll(highlightTemplate_);
}

}  // namespace tintfold
