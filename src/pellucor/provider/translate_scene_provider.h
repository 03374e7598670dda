#pragma once
// Switches between the two playable scenes behind the title curtain: shows
// it, loads the scene as the only scene, hides it. The curtain survives the
// switch because its view hangs under the app-wide overlay.
//
// A switch that fails still takes the curtain away, so the player is not
// left behind it; the failure is logged and ends the returned task.
// Made once for the whole app; switches are not guarded against each other.

#include <memory>
#include <string>

#include "corbelin/screenflow/scene_director.h"
#include "pellucor/main/ui/transition/transition_manager.h"
#include "platform/di/inject.h"
#include "platform/tasks/task.h"

namespace pellucor {

class TranslateSceneProvider {
 public:
  using Inject = platform::Inject<corbelin::SceneDirector, TransitionManager>;

  TranslateSceneProvider(std::shared_ptr<corbelin::SceneDirector> sceneDirector,
                         std::shared_ptr<TransitionManager> transitionManager);

  // "1.MainScene".
  platform::Task<> LoadMainScene();
  // "2.MirravelScene", the coloring mini-game.
  platform::Task<> LoadMirravelScene();

 private:
  platform::Task<> LoadScene(std::string sceneName);

  std::shared_ptr<corbelin::SceneDirector> sceneDirector_;
  std::shared_ptr<TransitionManager> transitionManager_;
};

}  // namespace pellucor
