#pragma once
// Item icons by item id, through the asset library.

#include <memory>
#include <string>

#include "corbelin/asset_library/i_game_assets.h"
#include "platform/assets/sprite.h"
#include "platform/di/inject.h"
#include "platform/tasks/task.h"

namespace halvane {

class GameAssetUtil {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets>;
  explicit GameAssetUtil(std::shared_ptr<corbelin::IGameAssets> gameAssets) : gameAssets_(std::move(gameAssets)) {}

  // "<itemId>Icon".
  static std::string GetItemIconName(const std::string& itemId) { return itemId + "Icon"; }
  // The sprite of the item's icon (released with the scene); a failed load
  // fails the task.
  platform::Task<platform::Sprite*> GetItemIconSprite(const std::string& itemId) {
    return gameAssets_->LoadAssetAsync<platform::Sprite>(GetItemIconName(itemId), true, "").ToTask();
  }

 private:
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
};

}  // namespace halvane
