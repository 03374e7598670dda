#pragma once
// Dresses a food model in the current level's food texture (FoodTex of the
// level's row) each time it is enabled; a renderer already showing that
// texture is left alone. Its services come from the current scene
// container when it wakes.

#include <memory>

#include "platform/rendering/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/task.h"

namespace corbelin {
class IGameAssets;
}

namespace pellucor {

class FtcLevelDataCache;

class FoodSkinManager : public platform::Cloneable<FoodSkinManager> {
 public:
  FoodSkinManager() = default;
  FoodSkinManager(const FoodSkinManager& other) : Cloneable(other), renderer(other.renderer) {}

  // [SECTION] Scene settings
  platform::ObjectRef<platform::Renderer> renderer;

  // [SECTION] Run time
  std::shared_ptr<FtcLevelDataCache> ftcLevelDataCache;
  std::shared_ptr<corbelin::IGameAssets> gameAssets;

  // Sets the level's texture (the load is released with the scene).
  platform::Task<> ApplyLevelTexture();

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace pellucor
