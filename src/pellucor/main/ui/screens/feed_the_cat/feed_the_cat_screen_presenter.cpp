/*
 * Runs the feeding screen by wiring the food panel once the view is ready and then polling the
 * cat's stats each frame while bound. Each frame tick tries to start a refresh, which awaits the
 * level's row and sets both bars from the shared run-time stats. The panel gets its services from
 * the scene container and calls back when the screen's input has to be blocked. Dispose ends the
 * frame subscription and the panel's running effects.
 */
#include "pellucor/main/ui/screens/feed_the_cat/feed_the_cat_screen_presenter.h"

#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/main/gameplay/ftc/ftc_level_data_cache.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "platform/reactive/frame_streams.h"

namespace pellucor {

void FeedTheCatScreenView::AwakeEngineEvent() {
  // The base view wakes first; the three references below belong to this class and are re-aimed
  // here.
  TovrelleStatScreenView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  starveSlider = corbelin::ReaimAtCopy(starveSlider, self);
  dirtySlider = corbelin::ReaimAtCopy(dirtySlider, self);
  uiFoodPanelView = corbelin::ReaimAtCopy(uiFoodPanelView, self);
}

FeedTheCatScreenPresenter::FeedTheCatScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<ScreenProvider> screenProvider, platform::DiContainer& container,
    std::shared_ptr<UserLocalDataController> userLocalDataController,
    std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint,
    std::shared_ptr<UpdateCatStatHandler> catStatHandler, std::shared_ptr<RunTimeData> runTime,
    std::shared_ptr<FtcLevelDataCache> levelDataCache)
    : Base(std::move(signalBus), std::move(inventoryDataController), std::move(screenProvider), container,
           std::move(userLocalDataController), std::move(gameplayMiscParamBlueprint), std::move(catStatHandler)),
      runTimeData(std::move(runTime)),
      ftcLevelDataCache(std::move(levelDataCache)) {}

void FeedTheCatScreenPresenter::OnViewReady() {
  Base::OnViewReady();
  FeedTheCatScreenView* view = View();
  if (!view) return;
  if (UIFoodPanelView* panel = view->GetUIFoodPanelView()) {
    // Injection gives the panel its services; the panel's BindData waits for it, so without a
    // scene container that bind stays pending.
    if (const std::shared_ptr<platform::DiContainer> container = SceneContainer()) container->Inject(*panel);
    panel->BlockRaycastEvent = [this] {
      if (FeedTheCatScreenView* shown = View()) shown->BlockRaycast(true);
    };
  }
  // Until the first refresh lands, the cleanliness bar reads full, while ResetView puts the hunger
  // bar at its minimum.
  if (UISliderItem* dirty = view->DirtySlider()) dirty->SetValue(dirty->MaxValue());
}

void FeedTheCatScreenPresenter::ResetView() {
  FeedTheCatScreenView* view = View();
  if (!view) return;
  if (UISliderItem* starve = view->StarveSlider()) starve->SetValue(starve->MinValue());
}

platform::Task<> FeedTheCatScreenPresenter::BindData() {
  ResetView();
  if (FeedTheCatScreenView* view = View()) {
    if (UIFoodPanelView* panel = view->GetUIFoodPanelView()) panel->BindData().Forget();
  }
  // Ends the subscription of an earlier bind first, so that binding twice doesn't leave two frame
  // callbacks running.
  updateCatStatDisposable.Dispose();
  updateCatStatDisposable = platform::EveryUpdate().Subscribe([this](std::int64_t) { OnShowCatBodyStat(); });
  return Base::BindData();
}

void FeedTheCatScreenPresenter::OnShowCatBodyStat() {
  if (refreshInFlight_) return;
  RefreshBars().Forget();
}

platform::Task<> FeedTheCatScreenPresenter::RefreshBars() {
  // Holds the presenter alive across the await, since the caller forgets this task and the code
  // after it still uses members.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  refreshInFlight_ = true;
  const std::shared_ptr<FtcLevelDataCache> cache = ftcLevelDataCache;
  FtcLevelDataRecord record;
  try {
    record = co_await cache->GetCurrentFtcLevelData();
  } catch (...) {
    // Without this reset a failed load would leave the flag set, and OnShowCatBodyStat would
    // refuse every later refresh.
    refreshInFlight_ = false;
    throw;
  }
  refreshInFlight_ = false;
  // The view is fetched only after the wait because it may have gone meanwhile.
  FeedTheCatScreenView* view = View();
  if (!view) co_return;
  const GameplayCatStat& stat = runTimeData->CatStat();
  // The stat is divided by the level's maximum, so 30 of 120 sets the bar to 0.25.
  if (UISliderItem* starve = view->StarveSlider()) starve->SetValue(stat.StarveStat / record.MaxStarveStat);
  if (UISliderItem* dirty = view->DirtySlider()) dirty->SetValue(stat.DirtyStat / record.MaxDirtyStat);
}

void FeedTheCatScreenPresenter::Dispose() {
  Base::Dispose();
  updateCatStatDisposable.Dispose();
  if (FeedTheCatScreenView* view = View()) {
    if (UIFoodPanelView* panel = view->GetUIFoodPanelView()) panel->Dispose();
  }
}

}  // namespace pellucor
