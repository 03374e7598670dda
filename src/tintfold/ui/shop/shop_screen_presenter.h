#pragma once
// The brush shop: every brush of the template inventory in a grid (built on
// the first open, refreshed on later ones and after each purchase or
// choice), with the coin balance. Back (after the "btn_quit_shop"
// interstitial) closes it.

#include <memory>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"
#include "platform/di/signal_subscription.h"
#include "tintfold/common/coloring_ads.h"
#include "tintfold/ui/components/coloring_presenter_bases.h"
#include "tintfold/ui/shop/shop_adapter.h"

namespace tintfold {

class ShopScreenPresenter : public ColoringScreenPresenter<ShopScreenView> {
 public:
  using Base = ColoringScreenPresenter<ShopScreenView>;

 public:
  static constexpr corbelin::ScreenInfo<ShopScreenPresenter> kScreenInfo{"ShopScreenView"};
  static constexpr const char* kBrushCategory = "Brush";
  static constexpr const char* kCoin = "Coin";

  using Inject = platform::Inject<platform::SignalBus, platform::DiContainer, halvane::HalvaneInventoryDataController,
                                  corbelin::IGameAssets, IColoringAds>;
  ShopScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus, platform::DiContainer& container,
                      std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                      std::shared_ptr<corbelin::IGameAssets> gameAssets, std::shared_ptr<IColoringAds> adServiceWrapper);

  // Fails when an item's picture is missing.
  platform::Task<> BindData() override { return InitOrRefreshShop(); }
  platform::Task<> InitOrRefreshShop();
  void OnBtnBackClicked();

 protected:
  void OnViewReady() override;

 private:
  static platform::Task<> RunInitOrRefresh(std::shared_ptr<ShopScreenPresenter> self);
  void RefreshShop();

  platform::DiContainer* container_;
  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::shared_ptr<IColoringAds> adServiceWrapper_;
  bool shopInitialised_ = false;
};

}  // namespace tintfold
