#include "halvane/scenes/loading/halvane_loading_screen_presenter.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "corbelin/audio/audio_service.h"
#include "corbelin/blueprint/loader/blueprint_signals.h"
#include "corbelin/screenflow/current_scene.h"
#include "corbelin/screenflow/signals/scene_signals.h"
#include "corbelin_services/ads/ad_signals.h"
#include "platform/core/exception_text.h"
#include "platform/core/log_console.h"
#include "platform/loop/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/when_all.h"

namespace halvane {

HalvaneLoadingScreenPresenter::HalvaneLoadingScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<ILoadingScreenAds> ads,
    std::shared_ptr<corbelin::blueprint::BlueprintReaderManager> blueprints, std::shared_ptr<UserDataManager> userData,
    std::shared_ptr<corbelin::IGameAssets> gameAssets, std::shared_ptr<corbelin::ObjectPoolManager> objectPools)
    : BaseScreenPresenter(signalBus),
      ads_(std::move(ads)),
      blueprints_(std::move(blueprints)),
      userData_(std::move(userData)),
      gameAssets_(std::move(gameAssets)),
      objectPools_(std::move(objectPools)),
      tracker_(std::move(signalBus)) {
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
  if (started_) return platform::Task<>::Completed();
  started_ = true;

  ShowFirstBannerAd(corbelin::BannerLoadStrategy::Instantiate);
  auto closed = [this] { isClosedFirstOpen_ = true; };
  platform::SignalBus& bus = SignalBus();
  if (bus.IsDeclared<corbelin::AppOpenFullScreenContentClosedSignal>()) {
    aoaClosed_ = bus.Subscribe<corbelin::AppOpenFullScreenContentClosedSignal>(closed);
  }
  if (bus.IsDeclared<corbelin::AppOpenFullScreenContentFailedSignal>()) {
    aoaFailed_ = bus.Subscribe<corbelin::AppOpenFullScreenContentFailedSignal>(closed);
  }

  platform::GameObject& container = platform::GameObject::Create("objectPoolContainer");
  platform::SceneManager::Require().DontDestroyOnLoad(container);
  objectPoolContainer_ = &container;

  // A first step that never completes: the bar is full only through the
  // view's CompleteLoading.
  tracker_.SetLoadingSteps(1);
  tracker_.SetLoadingProgress(0);

  flow_ = RunLoading(shared_from_this());
  flow_.Forget();
  return platform::Task<>::Completed();
}

void HalvaneLoadingScreenPresenter::Dispose() {
  BaseScreenPresenter::Dispose();
  aoaClosed_.Unsubscribe();
  aoaFailed_.Unsubscribe();
}

platform::Task<> HalvaneLoadingScreenPresenter::RunLoading(std::shared_ptr<corbelin::IScreenPresenter> self) {
  (void)self;  // held so the flow outlives the scene container's release of the presenter
  std::vector<platform::Task<>> branches;
  branches.push_back(Guarded("audio-source pool", TrackProgress(CreateAudioSourcePool())));
  Guarded("Preload", Preload()).Forget();
  branches.push_back(Guarded("app-open wait", TrackProgress(WaitForAoa())));
  branches.push_back(LoadData());
  co_await platform::WhenAll(std::move(branches));
  co_await Guarded("OnLoadingCompleted", OnLoadingCompleted());
  co_await Guarded("next scene load", LoadNextScene());
}

platform::Task<> HalvaneLoadingScreenPresenter::CreateAudioSourcePool() {
  platform::GameObject* container = objectPoolContainer_.Get();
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
  co_await Guarded("OnBlueprintAndUserDataLoaded", OnBlueprintAndUserDataLoaded());
}

platform::Task<> HalvaneLoadingScreenPresenter::BlueprintChain() {
  co_await Guarded("blueprint load", LoadBlueprint());
  co_await Guarded("OnBlueprintLoaded", OnBlueprintLoaded());
}

platform::Task<> HalvaneLoadingScreenPresenter::UserDataChain() {
  co_await Guarded("player-data load", LoadUserData());
  co_await Guarded("OnUserDataLoaded", OnUserDataLoaded());
}

platform::Task<> HalvaneLoadingScreenPresenter::LoadBlueprint() {
  TrackProgress<corbelin::blueprint::LoadBlueprintDataProgressSignal>();
  TrackProgress<corbelin::blueprint::ReadBlueprintProgressSignal>();
  if (!blueprints_) throw std::logic_error("no blueprint reader");
  co_await blueprints_->LoadBlueprint();
}

platform::Task<> HalvaneLoadingScreenPresenter::LoadUserData() {
  if (!userData_) return platform::Task<>::FromException(std::make_exception_ptr(std::logic_error("no player data")));
  return TrackProgress(userData_->LoadUserData());
}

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
  corbelin::CurrentScene::Name = sceneName;
  SignalBus().Fire(corbelin::StartLoadingNewSceneSignal{});
  platform::SceneInstance* scene = co_await TrackProgress(LoadSceneAsync());
  if (HalvaneLoadingScreenView* view = View()) co_await view->CompleteLoading();
  if (scene) scene->Activate();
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

platform::Task<> HalvaneLoadingScreenPresenter::Guarded(std::string what, platform::Task<> task) {
  try {
    co_await task;
  } catch (...) {
    LogFailure(what, std::current_exception());
  }
}

void HalvaneLoadingScreenPresenter::LogFailure(const std::string& what, const std::exception_ptr& error) const {
  const std::string line = "[Loading] " + what + " failed: " + platform::DescribeException(error);
  if (const auto& logger = Logger()) {
    logger->Error(line);
  } else {
    platform::LogConsole::Instance().Error(line);
  }
}

}  // namespace halvane
