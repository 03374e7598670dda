/*
 * Pairs the data of one shop cell with the view that displays it; the screen presenter builds the
 * models and the item presenter binds them.
 */
#pragma once
// The brush shop's cells and their model.

#include <functional>
#include <memory>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/mvp/base_view.h"
#include "corbelin/screenflow/mvp/t_view_mono.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/ui/halvane_currency_view.h"
#include "platform/assets/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tintfold {

// Copied into click listeners and ad callbacks, so its members must stay valid after the grid has
// moved on.
struct ShopItemModel {
  halvane::HalvaneInventoryDataController::ItemPtr ItemData;
  std::shared_ptr<halvane::HalvaneInventoryDataController> InventoryDataController;
  std::shared_ptr<corbelin::IGameAssets> GameAssets;
  std::shared_ptr<const platform::Sprite> ItemImage;
  // May be empty, so callers test it before the call.
  std::function<void()> OnDataChanged;
};

class ShopItemView : public platform::Cloneable<ShopItemView, corbelin::TViewMono> {
 public:
  ShopItemView() = default;
  // Copies the references as they are; Awake then aims them at the new cell.
  ShopItemView(const ShopItemView&) = default;
  platform::ObjectRef<platform::Image> frame;
  platform::ObjectRef<platform::Image> frameProgress;
  platform::ObjectRef<platform::Image> maskDisabled;
  platform::ObjectRef<platform::Text> textDisabled;
  platform::ObjectRef<platform::Image> imageItem;
  platform::ObjectRef<platform::Text> textInfo;
  // These three are whole objects because BindData switches them on and off instead of setting
  // their content.
  platform::ObjectRef<platform::GameObject> imageCoin;
  platform::ObjectRef<platform::GameObject> imageAds;
  platform::ObjectRef<platform::GameObject> infoGroup;
  platform::ObjectRef<platform::Button> button;

 protected:
  void Awake() override;
};

}  // namespace tintfold
