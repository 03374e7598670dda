/*
 * Loads the level's food texture and puts it on the renderer's shared material. The work is a
 * detached coroutine with two waits, for the level row and for the texture, and the object is
 * looked up again after each. The services are resolved on waking, and enabling does nothing
 * without them.
 */
#include "pellucor/main/gameplay/ftc/cat/food_skin_manager.h"

#include <string>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/utilities/container/container_utils.h"
#include "pellucor/main/gameplay/ftc/ftc_level_data_cache.h"
#include "platform/assets/texture.h"
#include "platform/di/di_container.h"
#include "platform/rendering/material.h"

namespace pellucor {

void FoodSkinManager::Awake() {
  platform::DiContainer& container = corbelin::ContainerUtils::GetCurrentContainer();
  ftcLevelDataCache = container.Resolve<FtcLevelDataCache>();
  gameAssets = container.Resolve<corbelin::IGameAssets>();
}

void FoodSkinManager::OnEnable() {
  if (ftcLevelDataCache && gameAssets) ApplyLevelTexture().Forget();
}

platform::Task<> FoodSkinManager::ApplyLevelTexture() {
  const platform::ObjectRef<FoodSkinManager> self = this;
  // Local copies keep both services alive even if this object is destroyed during a wait.
  const std::shared_ptr<FtcLevelDataCache> cache = ftcLevelDataCache;
  const std::shared_ptr<corbelin::IGameAssets> assets = gameAssets;
  const FtcLevelDataRecord record = co_await cache->GetCurrentFtcLevelData();
  FoodSkinManager* alive = self.Get();
  if (!alive) co_return;
  platform::Renderer* target = alive->renderer.Get();
  if (!target || !target->SharedMaterial()) co_return;
  const std::shared_ptr<const platform::Texture>& current = target->SharedMaterial()->MainTexture();
  // Compared by name, which spares a load when the texture is already set.
  if (current && current->Name() == record.FoodTex) co_return;
  const platform::AsyncOperationHandle<platform::Texture> load =
      assets->LoadAssetAsync<platform::Texture>(record.FoodTex, true, "");
  platform::Texture* texture = co_await load;
  alive = self.Get();
  if (!alive || !texture) co_return;
  if (platform::Renderer* still = alive->renderer.Get(); still && still->SharedMaterial()) {
    // This pointer refers to the texture but shares ownership of the load operation, so the
    // operation lives as long as the pointer is held.
    still->SharedMaterial()->SetMainTexture(std::shared_ptr<const platform::Texture>(load.Operation(), texture));
  }
}

}  // namespace pellucor
