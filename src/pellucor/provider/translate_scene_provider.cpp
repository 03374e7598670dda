#include "pellucor/provider/translate_scene_provider.h"

#include <exception>
#include <functional>
#include <utility>

#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/ui/transition/title_transition_presenter.h"
#include "pellucor/provider/screen_provider.h"
#include "platform/core/exception_text.h"
#include "platform/core/log_console.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene_manager.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

namespace {

// Loads `lastScene` again after the switch to `failedScene` failed; false
// (logged) when that fails too.
platform::Task<bool> RestoreLastScene(std::shared_ptr<corbelin::SceneDirector> director, std::string lastScene,
                                      std::string failedScene) {
  if (lastScene.empty() || lastScene == failedScene) co_return false;
  try {
    // That scene is still up, but its screens are gone: the scene manager
    // builds it afresh (the asset library would answer with the loaded one).
    co_await director->LoadSingleSceneBySceneManagerAsync(lastScene);
    co_return true;
  } catch (...) {
    platform::LogConsole::Instance().Error("Going back to the scene " + lastScene + " failed too: " +
                                           platform::DescribeException(std::current_exception()));
  }
  co_return false;
}

// The failure notice, once the restored scene shows its first screen (a
// screen opened meanwhile would close a popup shown earlier), or after
// kNoticeWaitSeconds without one.
platform::Task<> ShowSwitchFailedNotice(std::shared_ptr<ScreenProvider> screens) {
  platform::FrameLoop* loop = platform::FrameLoop::Current();
  const double giveUpAt = loop ? loop->Time().unscaledTime + TranslateSceneProvider::kNoticeWaitSeconds : 0.0;
  std::function<bool()> screenShown = [screens, giveUpAt] {
    const std::shared_ptr<corbelin::IScreenPresenter> top = screens->CurrentActiveScreen();
    if (top && top->ScreenStatus() == corbelin::ScreenStatus::Opened) return true;
    const platform::FrameLoop* current = platform::FrameLoop::Current();
    return !current || current->Time().unscaledTime >= giveUpAt;
  };
  co_await platform::WaitUntil(std::move(screenShown));
  co_await screens->ShowNotify(std::string(NotifyId::SceneNotLoaded), false);
}

}  // namespace

TranslateSceneProvider::TranslateSceneProvider(std::shared_ptr<corbelin::SceneDirector> sceneDirector,
                                               std::shared_ptr<TransitionManager> transitionManager,
                                               std::shared_ptr<ScreenProvider> screenProvider)
    : sceneDirector_(std::move(sceneDirector)),
      transitionManager_(std::move(transitionManager)),
      screenProvider_(std::move(screenProvider)) {}

platform::Task<> TranslateSceneProvider::LoadMainScene() { return LoadScene(std::string(SceneName::MainScene)); }

platform::Task<> TranslateSceneProvider::LoadMirravelScene() {
  return LoadScene(std::string(SceneName::MirravelScene));
}

platform::Task<> TranslateSceneProvider::LoadScene(std::string sceneName) {
  // Held by the task: the provider itself is not touched after a wait.
  const std::shared_ptr<corbelin::SceneDirector> director = sceneDirector_;
  const std::shared_ptr<TransitionManager> transitions = transitionManager_;
  const std::shared_ptr<ScreenProvider> screens = screenProvider_;
  // The scene the player is in (the first entry into the main scene does
  // not go through the director, so its name is not always the director's).
  const std::string lastScene = platform::SceneManager::Require().ActiveScene().Name();
  std::exception_ptr failure;
  try {
    co_await transitions->ShowTransition<TitleTransitionPresenter>();
    co_await director->LoadSingleSceneByAssetKeyAsync(sceneName, platform::LoadSceneMode::Single, true);
  } catch (...) {
    failure = std::current_exception();
    platform::LogConsole::Instance().Error("The switch to the scene " + sceneName + " failed: " +
                                           platform::DescribeException(failure));
  }
  if (failure) co_await RestoreLastScene(director, lastScene, sceneName);
  co_await transitions->HideTransition();
  if (!failure) co_return;
  ShowSwitchFailedNotice(screens).Forget();
  std::rethrow_exception(failure);
}

}  // namespace pellucor
