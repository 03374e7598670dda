/*
 * Awaits the director's load of the main scene.
 */
#include "tintfold/common/main_scene_loader.h"

namespace tintfold {

platform::Task<> SceneDirectorMainSceneLoader::LoadMainScene() {
  // This local copy keeps the director alive should the loader be destroyed mid-load.
  std::shared_ptr<corbelin::SceneDirector> director = sceneDirector_;
  co_await director->LoadSingleSceneByAssetKeyAsync(kMainSceneName, platform::LoadSceneMode::Single, true);
}

}  // namespace tintfold
