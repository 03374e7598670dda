#pragma once
// One cell of the gallery selection: the picture's state (Locked, Unlocked,
// Done) with its frame colour and icon, and its preview with the parts
// painted so far. First sight enters the picture as Locked; a picture with
// an unlock level unlocks once the player's coloring level is past it; one
// without unlocks for the rewarded ad "unlock_gallery". An unlocked picture
// starts on a click.

#include <memory>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/mvp/base_ui_item_presenter.h"
#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
#include "platform/core/color.h"
#include "platform/di/inject.h"
#include "tintfold/common/coloring_ads.h"
#include "tintfold/models/mirravel_level_data_controller.h"
#include "tintfold/models/mirravel_user_local_data.h"
#include "tintfold/ui/gallery/gallery_views.h"

namespace tintfold {

class GameManager;

class GalleryItemPresenter : public corbelin::BaseUIItemPresenter<GalleryItemView, GalleryItemModel> {
 public:
  using Status = MirravelUserLocalData::GalleryStatusTypes;
  static constexpr const char* kUnlockPlacement = "unlock_gallery";

  using Inject = platform::Inject<corbelin::IGameAssets, MirravelUserLocalData, MirravelLevelDataController,
                                  GameManager, IColoringAds, corbelin::IHandleUserDataServices>;
  // A picture unlocked for an ad is written to the device at once through
  // the player-data store (when given).
  GalleryItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                       std::shared_ptr<MirravelUserLocalData> userData,
                       std::shared_ptr<MirravelLevelDataController> levelDataController,
                       std::shared_ptr<GameManager> gameManager, std::shared_ptr<IColoringAds> adServiceWrapper,
                       std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices = nullptr);

  void BindData(const GalleryItemModel& model) override;
  static platform::Color ResolveFrameColor(const GalleryItemModel& model, Status status);
  // Throws std::out_of_range naming "status" for a value outside the three.
  void OnBtnClicked(const GalleryItemModel& model, Status status);

 private:
  std::shared_ptr<MirravelUserLocalData> userData_;
  std::shared_ptr<MirravelLevelDataController> levelDataController_;
  std::shared_ptr<GameManager> gameManager_;
  std::shared_ptr<IColoringAds> adServiceWrapper_;
  std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices_;
};

}  // namespace tintfold
