#pragma once
// The template's level-select screen: a grid with one cell per level row,
// scrolled to the current level when it opens, and a home button back to
// the simple home. A cell's click passes the current level with a random
// star count (the template's stand-in for playing it); nothing is saved
// until the next save of the player data.

#include <memory>
#include <vector>

#include "corbelin/screenflow/adapter/basic_grid_adapter.h"
#include "corbelin/screenflow/mvp/base_ui_item_presenter.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/scenes/game_flow/halvane_game_flow_views.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "platform/reactive/subscription.h"
#include "platform/tweens/tween.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"


namespace halvane {


class HalvaneLevelItemPresenter : public corbelin::BaseUIItemPresenter<HalvaneLevelItemView, std::shared_ptr<LevelData>> {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets, HalvaneLevelDataController>;

  HalvaneLevelItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                            std::shared_ptr<HalvaneLevelDataController> levelDataController);

  void BindData(const ModelType& model) override;
  // Passes the current level (not this cell's) with 1 to 3 stars.
  virtual void OnClick();

 private:
  std::shared_ptr<HalvaneLevelDataController> levelDataController_;
  std::shared_ptr<LevelData> model_;
  platform::Subscription click_;
};

class HalvaneLevelGridAdapter
    : public platform::Cloneable<HalvaneLevelGridAdapter,
                                 corbelin::BasicGridAdapter<std::shared_ptr<LevelData>, HalvaneLevelItemView,
                                                            HalvaneLevelItemPresenter>> {};

class HalvaneLevelSelectScreenPresenter : public HalvaneBaseScreenPresenter<HalvaneLevelSelectScreenView> {
 public:
  static constexpr corbelin::ScreenInfo<HalvaneLevelSelectScreenPresenter> kScreenInfo{"HalvaneLevelSelectScreenView"};
  static constexpr double kScrollSeconds = 1.0;
  using Inject = platform::Inject<platform::SignalBus, HalvaneLevelDataController, corbelin::IScreenManager,
                                  platform::DiContainer>;

  HalvaneLevelSelectScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                    std::shared_ptr<HalvaneLevelDataController> levelDataController,
                                    std::shared_ptr<corbelin::IScreenManager> screenManager,
                                    platform::DiContainer& container);

  platform::Task<> BindData() override;

  virtual void OnClickHome();
  std::vector<std::shared_ptr<LevelData>> getLevelList();

 protected:
  void OnViewReady() override;

 private:
  platform::Task<> FillAndScroll(platform::ObjectRef<HalvaneLevelGridAdapter> gridRef,
                                 std::vector<std::shared_ptr<LevelData>> levels, int current);
  std::shared_ptr<HalvaneLevelDataController> levelDataController_;
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  platform::DiContainer* container_;
  platform::Tween scroll_;
  std::vector<platform::Subscription> clicks_;
};

}  // namespace halvane
