#pragma once
// The way back from the coloring scene to the main scene of the game. The
// game binds its own (behind its title transition); without one the
// coloring scene installer binds SceneDirectorMainSceneLoader.

#include <memory>

#include "corbelin/screenflow/scene_director.h"
#include "platform/di/inject.h"
#include "platform/tasks/task.h"

namespace tintfold {

class IMainSceneLoader {
 public:
  virtual ~IMainSceneLoader() = default;
  virtual platform::Task<> LoadMainScene() = 0;
};

// Loads "1.MainScene" as the single scene.
class SceneDirectorMainSceneLoader : public IMainSceneLoader {
 public:
  static constexpr const char* kMainSceneName = "1.MainScene";
  using Inject = platform::Inject<corbelin::SceneDirector>;
  explicit SceneDirectorMainSceneLoader(std::shared_ptr<corbelin::SceneDirector> sceneDirector)
      : sceneDirector_(std::move(sceneDirector)) {}
  platform::Task<> LoadMainScene() override;

 private:
  std::shared_ptr<corbelin::SceneDirector> sceneDirector_;
};

}  // namespace tintfold
