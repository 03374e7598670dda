#pragma once
// Fills the header's portrait with the picture of the skin the cat wears:
// the sprite "portrait_" + the chosen item of the "Cat Skin" category,
// released when the scene is left. Made by the container for each stat
// screen.

#include <memory>
#include <string_view>

#include "corbelin/asset_library/i_game_assets.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "pellucor/main/ui/items/cat_portrait_view.h"
#include "platform/di/inject.h"
#include "platform/tasks/task.h"

namespace pellucor {

class CatPortraitPresenter : public std::enable_shared_from_this<CatPortraitPresenter> {
 public:
  using Inject = platform::Inject<halvane::HalvaneInventoryDataController, corbelin::IGameAssets>;

  static constexpr std::string_view AvatarPrefix = "portrait_";

  CatPortraitPresenter(std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                       std::shared_ptr<corbelin::IGameAssets> gameAssets);

  void SetView(CatPortraitView* view) { view_ = view; }
  CatPortraitView* View() const { return view_.Get(); }

  // Waits, frame by frame, until a view is set, then shows the portrait of
  // the chosen skin; nothing without a chosen skin. A portrait that does not
  // load fails the task. Owned through std::shared_ptr (the wait keeps it).
  platform::Task<> BindData();

 private:
  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  platform::ObjectRef<CatPortraitView> view_;
};

}  // namespace pellucor
