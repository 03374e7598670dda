/*
 * Runs the start-up work behind the loading bar and then switches to the next scene. BindData
 * starts RunLoading once; it runs the audio pool, the preload, the app-open ad wait and the data
 * loading side by side, and goes on when all have ended. A failure in most steps is logged and
 * passed over by Guarded, whereas the blueprint and scene loads go through UntilItWorks, which
 * repeats them until they succeed. The flow holds a shared pointer to the presenter, so it can go
 * on after the container lets go.
 */
#include "halvane/scenes/loading/halvane_loading_screen_presenter.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "corbelin/audio/audio_service.h"
#include "corbelin/blueprint/loader/blueprint_signals.h"
#include "corbelin/screenflow/common_screen/notification_popup_presenter.h"
#include "corbelin/screenflow/current_scene.h"
#include "corbelin/screenflow/signals/scene_signals.h"
#include "corbelin_services/ads/ad_signals.h"
#include "platform/core/exception_text.h"
#include "platform/core/log_console.h"
#include "platform/loop/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/tasks/completion_source.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/when_all.h"

namespace halvane {

HalvaneLoadingScreenPresenter::HalvaneLoadingScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<ILoadingScreenAds> ads,
    std::shared_ptr<corbelin::blueprint::BlueprintReaderManager> blueprints, std::shared_ptr<UserDataManager> userData,
    std::shared_ptr<corbelin::IGameAssets> gameAssets, std::shared_ptr<corbelin::ObjectPoolManager> objectPools,
    std::shared_ptr<corbelin::IScreenManager> screenManager)
    : BaseScreenPresenter(signalBus),
      ads_(std::move(ads)),
      blueprints_(std::move(blueprints)),
      userData_(std::move(userData)),
      gameAssets_(std::move(gameAssets)),
      objectPools_(std::move(objectPools)),
      screenManager_(std::move(screenManager)),
      tracker_(std::move(signalBus)) {
  // The view is looked up at each report, so progress that arrives while there is no view is
  // dropped.
  tracker_.SetShowProgress([this](float ratio) {
    if (HalvaneLoadingScreenView* view = View()) view->SetProgress(ratio);
  });
}

HalvaneLoadingScreenPresenter::~HalvaneLoadingScreenPresenter() = default;

void HalvaneLoadingScreenPresenter::OnViewReady() {
  BaseScreenPresenter::OnViewReady();
  OpenViewAsync().Forget();
}

platform::Task<> HalvaneLoadingScreenPresenter::BindData() {
  // A second call must not start a second flow, so it returns at once.
  if (started_) return platform::Task<>::Completed();
  started_ = true;

  // Asked for here and again after the scene switch; each call shows the banner only if the ad
  // service's strategy equals the one passed.
  ShowFirstBannerAd(corbelin::BannerLoadStrategy::Instantiate);
  // A failed app-open ad counts as closed too, or WaitForAoa would go on waiting for an ad that
  // was reported as opened.
  auto closed = [this] { isClosedFirstOpen_ = true; };
  platform::SignalBus& bus = SignalBus();
  // The ad signals are optional: they are subscribed to only where they have been declared.
  if (bus.IsDeclared<corbelin::AppOpenFullScreenContentClosedSignal>()) {
    aoaClosed_ = bus.Subscribe<corbelin::AppOpenFullScreenContentClosedSignal>(closed);
  }
  if (bus.IsDeclared<corbelin::AppOpenFullScreenContentFailedSignal>()) {
    aoaFailed_ = bus.Subscribe<corbelin::AppOpenFullScreenContentFailedSignal>(closed);
  }

  // The next scene replaces this one, so the parent of the pooled objects is marked to survive the
  // load. It has to exist before RunLoading starts, because CreateAudioSourcePool reads it.
  platform::GameObject& container = platform::GameObject::Create("objectPoolContainer");
  platform::SceneManager::Require().DontDestroyOnLoad(container);
  objectPoolContainer_ = &container;

  // A first step that never completes: the bar is full only through the
  // view's CompleteLoading.
  tracker_.SetLoadingSteps(1);
  tracker_.SetLoadingProgress(0);

  flow_ = RunLoading(shared_from_this());
  flow_.Forget();
  // Complete at once, so the screen's opening does not wait for the whole loading.
  return platform::Task<>::Completed();
}

void HalvaneLoadingScreenPresenter::Dispose() {
  BaseScreenPresenter::Dispose();
  // Only the signal subscriptions end here; flow_ is not stopped.
  aoaClosed_.Unsubscribe();
  aoaFailed_.Unsubscribe();
}

platform::Task<> HalvaneLoadingScreenPresenter::RunLoading(std::shared_ptr<corbelin::IScreenPresenter> self) {
  (void)self;  // held so the flow outlives the scene container's release of the presenter
  std::vector<platform::Task<>> branches;
  branches.push_back(Guarded("audio-source pool", TrackProgress(CreateAudioSourcePool())));
  branches.push_back(Guarded("Preload", Preload()));
  branches.push_back(Guarded("app-open wait", TrackProgress(WaitForAoa())));
  // Not wrapped in Guarded, since the steps inside LoadData already log or retry their own
  // failures.
  branches.push_back(LoadData());
  co_await platform::WhenAll(std::move(branches));
  co_await Guarded("OnLoadingCompleted", OnLoadingCompleted());
  platform::Task<> switching =
      UntilItWorks("next scene load", std::string(kSceneRetryText), [this] { return LoadNextScene(); });
  co_await switching;
}

// Takes a function and not a task, because every attempt needs a fresh task. There is no limit on
// attempts: if two fail and the third succeeds, the notice is offered twice and the method then
// returns.
platform::Task<> HalvaneLoadingScreenPresenter::UntilItWorks(std::string what, std::string text,
                                                             std::function<platform::Task<>()> attempt) {
  while (true) {
    // The error is carried out of the handler because C++ does not allow co_await inside a catch
    // block.
    std::exception_ptr failure;
    try {
      platform::Task<> trying = attempt();
      co_await trying;
    } catch (...) {
      failure = std::current_exception();
    }
    if (!failure) co_return;
    LogFailure(what, failure);
    platform::Task<> offering = OfferRetry(text);
    co_await offering;
  }
}

platform::Task<> HalvaneLoadingScreenPresenter::OfferRetry(std::string text) {
  // The flow holds one copy, so closing the popup is the only way on.
  platform::CompletionSource<> retried;
  auto model = std::make_shared<corbelin::NotificationPopupModel>();
  model->Title = std::string(kRetryTitle);
  model->Content = std::move(text);
  model->Type = corbelin::NotificationType::Close;
  // Any close retries: its OK, or a back key.
  model->CloseAction = [retried]() mutable { retried.TrySetResult(); };
  std::shared_ptr<corbelin::NotificationPopupPresenter> popup;
  std::exception_ptr failure;
  try {
    if (screenManager_) {
      platform::Task<std::shared_ptr<corbelin::NotificationPopupPresenter>> opening =
          screenManager_->OpenScreen<corbelin::NotificationPopupPresenter>(model);
      popup = co_await opening;
    }
  } catch (...) {
    failure = std::current_exception();
  }
  // Reached with no popup in three cases: no screen manager, an opening that threw, or one that
  // gave null. Only the second has an error of its own to log, so the others get a made-up one.
  if (!popup) {
    LogFailure("the retry notice", failure ? failure
                                           : std::make_exception_ptr(std::runtime_error("no notice popup to show")));
    // With no popup to close, the pause sets the pace; without it a load that fails at once would
    // be repeated in a tight loop. Unscaled time keeps it independent of the game's time scale.
    co_await platform::Delay(kRetryWithoutPopupSeconds, platform::TimeKind::Unscaled);
    co_return;
  }
  platform::Task<> waiting = retried.GetTask();
  co_await waiting;
}

platform::Task<> HalvaneLoadingScreenPresenter::CreateAudioSourcePool() {
  platform::GameObject* container = objectPoolContainer_.Get();
  // If the container object is gone, the pool is created without a parent.
  co_await objectPools_->CreatePool(std::string(corbelin::AudioService::AudioSourceKey), kAudioSourcePoolSize,
                                    container ? &container->GetTransform() : nullptr);
}

platform::Task<> HalvaneLoadingScreenPresenter::LoadData() {
  // The player data first: the store reads synchronously, so the records are
  // in before the tables' read ends and the inventory's re-link on the
  // blueprint success signal sees them.
  platform::Task<> userData = UserDataChain();
  platform::Task<> blueprints = BlueprintChain();
  co_await platform::WhenAll(std::move(userData), std::move(blueprints));
  // Runs after both chains have ended. The tables are loaded by then, but the player data may have
  // failed, as that failure is only logged.
  co_await Guarded("OnBlueprintAndUserDataLoaded", OnBlueprintAndUserDataLoaded());
}

platform::Task<> HalvaneLoadingScreenPresenter::BlueprintChain() {
  // Without the tables there is nothing to play with: retry until they load.
  platform::Task<> loading =
      UntilItWorks("blueprint load", std::string(kBlueprintRetryText), [this] { return LoadBlueprint(); });
  co_await loading;
  // Kept outside the retried step, so an error in this hook is logged and does not load the tables
  // again.
  co_await Guarded("OnBlueprintLoaded", OnBlueprintLoaded());
}

platform::Task<> HalvaneLoadingScreenPresenter::UserDataChain() {
  co_await Guarded("player-data load", LoadUserData());
  // Runs even if the load above failed, because Guarded swallows the error.
  co_await Guarded("OnUserDataLoaded", OnUserDataLoaded());
}

platform::Task<> HalvaneLoadingScreenPresenter::LoadBlueprint() {
  // Progress tracking is set up before the load starts, so that its first signals are counted.
  TrackProgress<corbelin::blueprint::LoadBlueprintDataProgressSignal>();
  TrackProgress<corbelin::blueprint::ReadBlueprintProgressSignal>();
  if (!blueprints_) throw std::logic_error("no blueprint reader");
  co_await blueprints_->LoadBlueprint();
}

platform::Task<> HalvaneLoadingScreenPresenter::LoadUserData() {
  // Returned as a failed task and not thrown: the call is evaluated before Guarded enters its try
  // block, so a throw would skip the logging and end UserDataChain.
  if (!userData_) return platform::Task<>::FromException(std::make_exception_ptr(std::logic_error("no player data")));
  return TrackProgress(userData_->LoadUserData());
}

// Waits for the app-open ad to be closed, or gives up if none opens in time. With a limit of 5
// seconds, no ad by 5.1 seconds ends the wait; an ad that opened at 4 seconds lifts the limit, and
// only its closing ends it. Without an ad service the limit is 0.
platform::Task<> HalvaneLoadingScreenPresenter::WaitForAoa() {
  platform::Clock& clock = platform::CurrentClock();
  const double start = clock.MonotonicSeconds();
  while (true) {
    co_await platform::NextFrame();
    const bool opened = ads_ && ads_->IsOpenedAOAFirstOpen();
    if (opened && isClosedFirstOpen_) co_return;
    const double waited = platform::CurrentClock().MonotonicSeconds() - start;
    if (!opened && waited > (ads_ ? ads_->LoadingTimeToShowAOA() : 0.0F)) co_return;
  }
}

platform::Task<> HalvaneLoadingScreenPresenter::LoadNextScene() {
  const std::string sceneName = NextSceneName();
  // Set before the signal is fired, so a listener already reads the new scene's name.
  // LoadSceneAsync asks NextSceneName again, so both calls have to give the same answer.
  corbelin::CurrentScene::Name = sceneName;
  SignalBus().Fire(corbelin::StartLoadingNewSceneSignal{});
  platform::SceneInstance* scene = co_await TrackProgress(LoadSceneAsync());
  // A null result is made an error so that UntilItWorks offers a retry, which runs this method
  // again from the top, start signal included.
  if (!scene) throw std::runtime_error("The scene " + sceneName + " did not load");
  // The scene is loaded but held back until the bar has finished; Activate then makes the switch.
  if (HalvaneLoadingScreenView* view = View()) co_await view->CompleteLoading();
  scene->Activate();
  SignalBus().Fire(corbelin::FinishLoadingNewSceneSignal{});
  // The asset system frees an asset when its last holder lets it go, so no
  // sweep of unreferenced assets is left to start here.
  ShowFirstBannerAd(corbelin::BannerLoadStrategy::AfterLoading);
  OnAfterLoading();
}

platform::AsyncOperationHandle<platform::SceneInstance> HalvaneLoadingScreenPresenter::LoadSceneAsync() {
  return gameAssets_->LoadSceneAsync(NextSceneName(), platform::LoadSceneMode::Single, false);
}

void HalvaneLoadingScreenPresenter::ShowFirstBannerAd(corbelin::BannerLoadStrategy strategy) {
  if (ads_ && strategy == ads_->BannerLoadStrategy()) ads_->ShowBannerAd(kBannerWidth, kBannerHeight);
}

// Turns a failed task into a log line, so the flow that awaits it goes on. It covers only errors
// carried by the task, not one thrown while the argument is being made.
platform::Task<> HalvaneLoadingScreenPresenter::Guarded(std::string what, platform::Task<> task) {
  try {
    co_await task;
  } catch (...) {
    LogFailure(what, std::current_exception());
  }
}

void HalvaneLoadingScreenPresenter::LogFailure(const std::string& what, const std::exception_ptr& error) const {
  const std::string line = "[Loading] " + what + " failed: " + platform::DescribeException(error);
  // Falls back to the console when the presenter has no logger, so a failure still leaves a trace.
  if (const auto& logger = Logger()) {
    logger->Error(line);
  } else {
    platform::LogConsole::Instance().Error(line);
  }
}

}  // namespace halvane
