/*
 * Ties the game's loading presenter to the loading scene in two steps. Registration stores a view
 * template and a scene description, and the callback given with the scene installs the container
 * bindings on the canvas it receives.
 */
#include "pellucor/scenes/loading/loading_scene_installer.h"

#include <string>

#include "halvane/scenes/loading/halvane_loading_scene_installer.h"
#include "halvane/scenes/loading/loading_scene.h"
#include "pellucor/scenes/loading/loading_scene_presenter.h"
#include "platform/scene/scene_manager.h"

namespace pellucor {

void LoadingSceneInstaller::InstallBindings() {
  BaseSceneInstaller::InstallBindings();
  halvane::BindLoadingScreenPresenter<LoadingScenePresenter>(Container());
}

void RegisterGameLoadingScene(platform::AssetSystem& assets, platform::SceneManager& scenes) {
  // One key, taken from the presenter's own screen info, names both the template and the view the
  // scene asks for; with two different keys the scene would look for a view that was not
  // registered here.
  const std::string viewKey(LoadingScenePresenter::kScreenInfo.ScreenAssetPath);
  halvane::RegisterLoadingViewTemplate(assets, viewKey);
  halvane::RegisterLoadingScene(assets, scenes, std::string(halvane::kLoadingSceneName), viewKey,
                                [](platform::SceneContext& context,
                                   platform::ObjectRef<corbelin::RootUICanvas> canvas) {
                                  context.Install<LoadingSceneInstaller>(canvas);
                                });
}

}  // namespace pellucor
