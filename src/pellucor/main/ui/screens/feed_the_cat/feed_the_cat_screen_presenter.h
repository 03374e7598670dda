#pragma once
// The screen of a feed-the-cat level: the cat's life-stat header, the
// hunger and cleanliness bars, and the food panel. While it is bound the
// bars follow the fed cat's stats every frame, as ratios of the level's
// maxima (1 is full). A refresh waits for the level's row; while one
// waits no other is started, so a missing row costs one waiting refresh.

#include <memory>

#include "pellucor/main/ui/base/tovrelle_stat_screen_presenter.h"
#include "pellucor/main/ui/base/tovrelle_stat_screen_view.h"
#include "pellucor/main/ui/screens/feed_the_cat/ui_food_panel_view.h"
#include "pellucor/main/ui/screens/feed_the_cat/ui_slider_item.h"
#include "platform/reactive/subscription.h"
#include "platform/tasks/task.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/gameplay/ftc/ftc_level_data_cache.h"

namespace pellucor {


class FeedTheCatScreenView : public platform::Cloneable<FeedTheCatScreenView, TovrelleStatScreenView> {
 public:
  FeedTheCatScreenView() = default;
  FeedTheCatScreenView(const FeedTheCatScreenView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<UISliderItem> starveSlider;
  platform::ObjectRef<UISliderItem> dirtySlider;
  platform::ObjectRef<UIFoodPanelView> uiFoodPanelView;

  UISliderItem* StarveSlider() const { return starveSlider.Get(); }
  UISliderItem* DirtySlider() const { return dirtySlider.Get(); }
  UIFoodPanelView* GetUIFoodPanelView() const { return uiFoodPanelView.Get(); }

 protected:
  void AwakeEngineEvent() override;
};

class FeedTheCatScreenPresenter : public TovrelleStatScreenPresenter<FeedTheCatScreenView> {
  using Base = TovrelleStatScreenPresenter<FeedTheCatScreenView>;

 public:
  static constexpr corbelin::ScreenInfo<FeedTheCatScreenPresenter> kScreenInfo{"FeedTheCatScreenView"};
  using Inject = platform::Inject<platform::SignalBus, halvane::HalvaneInventoryDataController, ScreenProvider,
                                  platform::DiContainer, UserLocalDataController, GameplayMiscParamBlueprint,
                                  UpdateCatStatHandler, RunTimeData, FtcLevelDataCache>;

  FeedTheCatScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                            std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                            std::shared_ptr<ScreenProvider> screenProvider, platform::DiContainer& container,
                            std::shared_ptr<UserLocalDataController> userLocalDataController,
                            std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint,
                            std::shared_ptr<UpdateCatStatHandler> updateCatStatHandler,
                            std::shared_ptr<RunTimeData> runTimeData,
                            std::shared_ptr<FtcLevelDataCache> ftcLevelDataCache);

  platform::Task<> BindData() override;
  void Dispose() override;

  // The hunger bar at its minimum.
  void ResetView();
  // Starts a refresh of both bars unless one is still waiting.
  void OnShowCatBodyStat();

 protected:
  void OnViewReady() override;

 private:
  platform::Task<> RefreshBars();

  platform::Subscription updateCatStatDisposable;
  std::shared_ptr<RunTimeData> runTimeData;
  std::shared_ptr<FtcLevelDataCache> ftcLevelDataCache;
  bool refreshInFlight_ = false;
};

}  // namespace pellucor
