#pragma once
// The reward-brush screen: the brush's coloured picture fills up over its
// base picture; the player takes the brush for the rewarded ad "progress"
// (it becomes owned and chosen, and the brush changes at once) or closes
// the screen without it. A failed ad leaves the screen open.

#include <memory>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "halvane/blueprints/halvane_item_blueprint.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "platform/di/inject.h"
#include "platform/tweens/tween.h"
#include "tintfold/common/coloring_ads.h"
#include "tintfold/ui/components/coloring_presenter_bases.h"
#include "tintfold/ui/level_complete/level_complete_screen.h"

namespace tintfold {

class ProgressScreenPresenter : public ColoringScreenPresenter<ProgressScreenView, ProgressScreenModel> {
 public:
  using Base = ColoringScreenPresenter<ProgressScreenView, ProgressScreenModel>;

 public:
  static constexpr corbelin::ScreenInfo<ProgressScreenPresenter> kScreenInfo{"ProgressScreenView"};
  static constexpr const char* kRewardPlacement = "progress";

  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, corbelin::IGameAssets,
                                  halvane::HalvaneItemBlueprint, IColoringAds, halvane::HalvaneInventoryDataController>;
  ProgressScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                          std::shared_ptr<corbelin::ILogService> logService,
                          std::shared_ptr<corbelin::IGameAssets> gameAssets,
                          std::shared_ptr<halvane::HalvaneItemBlueprint> itemBlueprint,
                          std::shared_ptr<IColoringAds> adServiceWrapper,
                          std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController);

  using Base::BindData;
  // Fails when the brush has no item row or a picture is missing.
  platform::Task<> BindData(std::shared_ptr<ProgressScreenModel> screenModel) override;
  void EarnReward();
  void OnRewardEarned();

 protected:
  // Wires only the screen's own buttons (no click feedback here).
  void OnViewReady() override;

 private:
  static platform::Task<> RunBind(std::shared_ptr<ProgressScreenPresenter> self, std::string brushId);

  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::shared_ptr<halvane::HalvaneItemBlueprint> itemBlueprint_;
  std::shared_ptr<IColoringAds> adServiceWrapper_;
  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController_;
  platform::ScopedTween fillTween_;
};

}  // namespace tintfold
