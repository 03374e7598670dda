#pragma once
// Switches between the two playable scenes behind the title curtain: shows
// it, loads the scene as the only scene, hides it. The curtain survives the
// switch because its view hangs under the app-wide overlay.
//
// A switch that fails has already cleaned up the old scene's screens and
// renamed the current scene, so the scene that was current is loaded again
// behind the curtain; then the curtain goes, the notice "SceneNotLoaded"
// shows over the first screen of the restored scene, and the returned task
// ends with the failure (which is logged).
// Made once for the whole app; switches are not guarded against each other.

#include <memory>
#include <string>

#include "corbelin/screenflow/scene_director.h"
#include "pellucor/main/ui/transition/transition_manager.h"
#include "platform/di/inject.h"
#include "platform/tasks/task.h"

namespace pellucor {

class ScreenProvider;

class TranslateSceneProvider {
 public:
  using Inject = platform::Inject<corbelin::SceneDirector, TransitionManager, ScreenProvider>;

  TranslateSceneProvider(std::shared_ptr<corbelin::SceneDirector> sceneDirector,
                         std::shared_ptr<TransitionManager> transitionManager,
                         std::shared_ptr<ScreenProvider> screenProvider);

  // "1.MainScene".
  platform::Task<> LoadMainScene();
  // "2.MirravelScene", the coloring mini-game.
  platform::Task<> LoadMirravelScene();

  // How long the failure notice waits for the restored scene's first screen
  // (unscaled game seconds) before it shows anyway.
  static constexpr double kNoticeWaitSeconds = 5.0;

 private:
  platform::Task<> LoadScene(std::string sceneName);

  std::shared_ptr<corbelin::SceneDirector> sceneDirector_;
  std::shared_ptr<TransitionManager> transitionManager_;
  std::shared_ptr<ScreenProvider> screenProvider_;
};

}  // namespace pellucor
