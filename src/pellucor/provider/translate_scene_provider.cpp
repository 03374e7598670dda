#include "pellucor/provider/translate_scene_provider.h"

#include <exception>
#include <utility>

#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/ui/transition/title_transition_presenter.h"
#include "platform/core/exception_text.h"
#include "platform/core/log_console.h"

namespace pellucor {

TranslateSceneProvider::TranslateSceneProvider(std::shared_ptr<corbelin::SceneDirector> sceneDirector,
                                               std::shared_ptr<TransitionManager> transitionManager)
    : sceneDirector_(std::move(sceneDirector)), transitionManager_(std::move(transitionManager)) {}

platform::Task<> TranslateSceneProvider::LoadMainScene() { return LoadScene(std::string(SceneName::MainScene)); }

platform::Task<> TranslateSceneProvider::LoadMirravelScene() {
  return LoadScene(std::string(SceneName::MirravelScene));
}

platform::Task<> TranslateSceneProvider::LoadScene(std::string sceneName) {
  std::exception_ptr failure;
  try {
    co_await transitionManager_->ShowTransition<TitleTransitionPresenter>();
    co_await sceneDirector_->LoadSingleSceneByAssetKeyAsync(sceneName, platform::LoadSceneMode::Single, true);
  } catch (...) {
    failure = std::current_exception();
    platform::LogConsole::Instance().Error("The switch to the scene " + sceneName + " failed: " +
                                           platform::DescribeException(failure));
  }
  co_await transitionManager_->HideTransition();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace pellucor
