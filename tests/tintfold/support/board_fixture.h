#pragma once
// A coloring board without a scene installer: a stepped frame loop and scene
// manager, the asset library over an asset system holding the coloring
// content, the object pools, and a project container that answers the
// current-container look-ups of the board's components (IGameAssets).

#include <memory>

#include "corbelin/asset_library/game_assets.h"
#include "corbelin/object_pool/object_pool_manager.h"
#include "platform/assets/asset_system.h"
#include "platform/di/project_context.h"
#include "platform/scene/scene_fixture.h"
#include "tintfold/installers/tintfold_registration.h"

namespace tintfold::testing {

struct BoardFixture : platform::testing::SceneFixture {
  BoardFixture() {
    RegisterTintfoldTypes();
    RegisterTintfoldAssets(system);
    system.SetLoadFrames(0);
    project.Container().Bind<corbelin::IGameAssets>().FromInstance(assets).AsSingle();
    project.FinishInstall();
  }

  platform::AssetSystem system{loop, scenes};
  std::shared_ptr<corbelin::GameAssets> assets = std::make_shared<corbelin::GameAssets>(system);
  corbelin::ObjectPoolManager pools{assets};
  platform::ProjectContext project;
};

}  // namespace tintfold::testing
