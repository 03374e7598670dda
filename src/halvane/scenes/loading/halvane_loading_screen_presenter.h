#pragma once
// The loading screen: shows the bar while the app gets ready, then switches
// to the next scene. Opening its view (which runs BindData) starts, once:
//
//   the first banner, when the banner strategy is Instantiate;
//   in parallel: an audio-source pool of 3 under a container object that
//   survives scene loads; Preload(); the wait for the first-open app-open
//   ad; the player data and the blueprint tables, each followed by its
//   hook, then OnBlueprintAndUserDataLoaded();
//   once all four have ended: OnLoadingCompleted() and LoadNextScene().
//
// A branch or hook that fails is logged at error level and the flow goes on,
// so a bad stored value or table never holds the app on this screen. Two
// failures leave nothing to play with: the blueprint load failing as a
// whole, and the next scene failing to load. Each is logged and the notice
// popup offers a retry; the flow goes on once the retry has worked. The
// bar (through LoadingProgressTracker) never goes back and is full only once
// the next scene has loaded.
//
// Games subclass it and fill the hooks; every hook may be overridden. Main
// thread only. The flow keeps the presenter alive until it has ended, even
// after the loading scene's container has let it go.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/blueprint/loader/blueprint_reader_manager.h"
#include "corbelin/object_pool/object_pool_manager.h"
#include "corbelin/screenflow/mvp/base_screen_presenter.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "corbelin_services/configs/ad_settings.h"
#include "halvane/models/local_datas/user_data_manager.h"
#include "halvane/scenes/loading/halvane_loading_screen_view.h"
#include "halvane/scenes/loading/loading_progress_tracker.h"
#include "halvane/scenes/loading/loading_screen_ads.h"
#include "platform/assets/scene_instance.h"
#include "platform/di/inject.h"
#include "platform/scene/object.h"

namespace halvane {

class HalvaneLoadingScreenPresenter : public corbelin::BaseScreenPresenter<HalvaneLoadingScreenView> {
 public:
  static constexpr corbelin::ScreenInfo<HalvaneLoadingScreenPresenter> kScreenInfo{"HalvaneLoadingScreenView"};
  static constexpr int kAudioSourcePoolSize = 3;
  static constexpr int kBannerWidth = 320;
  static constexpr int kBannerHeight = 50;

  // The notice popup offered when the game data or the next scene fails.
  static constexpr std::string_view kRetryTitle = "Loading failed";
  static constexpr std::string_view kBlueprintRetryText = "The game data could not be loaded. Tap OK to try again.";
  static constexpr std::string_view kSceneRetryText = "The game could not be opened. Tap OK to try again.";
  // How long the flow waits before retrying by itself when the popup cannot
  // be shown.
  static constexpr double kRetryWithoutPopupSeconds = 5.0;

  using Inject = platform::Inject<platform::SignalBus, ILoadingScreenAds, corbelin::blueprint::BlueprintReaderManager,
                                  UserDataManager, corbelin::IGameAssets, corbelin::ObjectPoolManager,
                                  corbelin::IScreenManager>;
  HalvaneLoadingScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<ILoadingScreenAds> ads,
                                std::shared_ptr<corbelin::blueprint::BlueprintReaderManager> blueprints,
                                std::shared_ptr<UserDataManager> userData,
                                std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                std::shared_ptr<corbelin::ObjectPoolManager> objectPools,
                                std::shared_ptr<corbelin::IScreenManager> screenManager);
  ~HalvaneLoadingScreenPresenter() override;

  // [SECTION] Hooks, in the order the flow meets them

  // The scene loaded after this one.
  virtual std::string NextSceneName() const { return "1.MainScene"; }
  // Sets the current scene name, fires StartLoadingNewSceneSignal, loads the
  // next scene (one bar step), runs the bar to full, activates the scene,
  // fires FinishLoadingNewSceneSignal, requests the banner when the strategy
  // is AfterLoading and calls OnAfterLoading(). A scene that fails to load
  // fails the task: no finish signal follows (the flow offers a retry).
  virtual platform::Task<> LoadNextScene();
  // Requests the 320 x 50 banner when `strategy` is the configured one.
  virtual void ShowFirstBannerAd(corbelin::BannerLoadStrategy strategy);
  // After the next scene is active. Nothing here.
  virtual void OnAfterLoading() {}
  // The next scene as a single scene, not activated on load.
  virtual platform::AsyncOperationHandle<platform::SceneInstance> LoadSceneAsync();
  virtual platform::Task<> OnBlueprintLoaded() { return platform::Task<>::Completed(); }
  virtual platform::Task<> OnUserDataLoaded() { return platform::Task<>::Completed(); }
  virtual platform::Task<> OnBlueprintAndUserDataLoaded() { return platform::Task<>::Completed(); }
  virtual platform::Task<> OnLoadingCompleted() { return platform::Task<>::Completed(); }
  // One of the branches the flow waits for (a game that wants its preloads
  // not awaited starts them and completes at once).
  virtual platform::Task<> Preload() { return platform::Task<>::Completed(); }

  // [SECTION] Screen life cycle

  // Starts the flow (the first call only) and completes at once.
  platform::Task<> BindData() override;
  // The base's dispose, then the app-open signals are let go.
  void Dispose() override;

  // True once the first app-open ad has closed or failed.
  bool IsClosedFirstOpen() const { return isClosedFirstOpen_; }
  // The running flow (empty before BindData); it ends after LoadNextScene.
  const platform::Task<>& LoadingFlow() const { return flow_; }
  // The bar's bookkeeping.
  LoadingProgressTracker& Progress() { return tracker_; }
  // The object the audio-source pool lives under (absent before BindData).
  platform::ObjectRef<platform::GameObject> ObjectPoolContainer() const { return objectPoolContainer_; }

 protected:
  // Opens the view without waiting, after the base behaviour.
  void OnViewReady() override;

  // [SECTION] Progress helpers (see LoadingProgressTracker)
  platform::Task<> TrackProgress(platform::Task<> task) { return tracker_.TrackProgress(std::move(task)); }
  template <class T>
  platform::Task<T> TrackProgress(platform::Task<T> task) {
    return tracker_.TrackProgress(std::move(task));
  }
  template <class T>
  platform::Task<T*> TrackProgress(platform::AsyncOperationHandle<T> handle) {
    return tracker_.TrackProgress(std::move(handle));
  }
  template <ProgressPercentSignal TSignal>
  void TrackProgress() {
    tracker_.TrackProgress<TSignal>();
  }
  // Preloads `keys` as T for NextSceneName(), one step per key.
  template <class T>
  platform::Task<> PreloadAssets(const std::vector<std::string>& keys) {
    return tracker_.PreloadAssets<T>(*gameAssets_, NextSceneName(), keys);
  }

  // The blueprint tables (two steps: the texts' and the reads' progress).
  platform::Task<> LoadBlueprint();
  // The player data (one step).
  platform::Task<> LoadUserData();
  // Until the first-open app-open ad has closed or failed; when none has
  // opened, until LoadingTimeToShowAOA seconds have passed. Checked once a
  // frame, on the monotonic clock.
  platform::Task<> WaitForAoa();

  // Awaits `task`; a failure is logged with `what` and swallowed.
  platform::Task<> Guarded(std::string what, platform::Task<> task);
  // Shows the notice popup with `text` and completes once the player has
  // closed it (its OK is the retry). Without a popup to show, an error is
  // logged and it completes after kRetryWithoutPopupSeconds.
  platform::Task<> OfferRetry(std::string text);

  ILoadingScreenAds& Ads() const { return *ads_; }
  corbelin::IGameAssets& GameAssets() const { return *gameAssets_; }

 private:
  platform::Task<> RunLoading(std::shared_ptr<corbelin::IScreenPresenter> self);
  platform::Task<> CreateAudioSourcePool();
  platform::Task<> LoadData();
  platform::Task<> BlueprintChain();
  // Runs `attempt()` until it succeeds, logging each failure with `what`
  // and offering a retry with `text` in between.
  platform::Task<> UntilItWorks(std::string what, std::string text, std::function<platform::Task<>()> attempt);
  platform::Task<> UserDataChain();
  void LogFailure(const std::string& what, const std::exception_ptr& error) const;

  std::shared_ptr<ILoadingScreenAds> ads_;
  std::shared_ptr<corbelin::blueprint::BlueprintReaderManager> blueprints_;
  std::shared_ptr<UserDataManager> userData_;
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::shared_ptr<corbelin::ObjectPoolManager> objectPools_;
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  LoadingProgressTracker tracker_;
  platform::SignalSubscription aoaClosed_;
  platform::SignalSubscription aoaFailed_;
  platform::ObjectRef<platform::GameObject> objectPoolContainer_;
  platform::Task<> flow_;
  bool isClosedFirstOpen_ = false;
  bool started_ = false;
};

}  // namespace halvane
