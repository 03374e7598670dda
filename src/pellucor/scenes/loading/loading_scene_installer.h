#pragma once
// The game's loading scene: its container and its registration.

#include "corbelin/screenflow/ui_roots/base_scene_installer.h"
#include "platform/assets/asset_system.h"
#include "platform/scene/fwd.h"

namespace pellucor {

// The scene's UI roots handed to the screen manager, then the game's loading
// presenter, made at once and attached to the view already in the scene
// without binding data; the view's readiness opens it and starts the loading.
class LoadingSceneInstaller : public corbelin::BaseSceneInstaller {
 public:
  using BaseSceneInstaller::BaseSceneInstaller;
  void InstallBindings() override;
};

// Registers the view template "LoadingScreenView" (the template's loading
// view under the game's key) and the scene "0.LoadingScene": a canvas with
// that view and a scene context installed with LoadingSceneInstaller. Takes
// the place of the template's loading scene.
void RegisterGameLoadingScene(platform::AssetSystem& assets, platform::SceneManager& scenes);

}  // namespace pellucor
