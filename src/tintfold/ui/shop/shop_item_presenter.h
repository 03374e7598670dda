#pragma once
// One cell of the brush shop: the item's picture, its state (owned and
// chosen, owned, not owned) as a frame colour, and how to get it (price in
// coins, or "GET" for a rewarded ad). A click takes a rewarded ad ("shop")
// or pays the price for an item not owned, and chooses an owned one; a
// chosen brush changes the brush at once.

#include <memory>
#include <optional>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/mvp/base_ui_item_presenter.h"
#include "platform/core/color.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "tintfold/common/coloring_ads.h"
#include "tintfold/ui/shop/shop_views.h"

namespace tintfold {

class ShopItemPresenter : public corbelin::BaseUIItemPresenter<ShopItemView, ShopItemModel> {
 public:
  static constexpr const char* kBrushCategory = "Brush";
  static constexpr const char* kRewardPlacement = "shop";

  using Inject = platform::Inject<corbelin::IGameAssets, platform::SignalBus, IColoringAds>;
  ShopItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets, std::shared_ptr<platform::SignalBus> signalBus,
                    std::shared_ptr<IColoringAds> adServiceWrapper);

  void BindData(const ShopItemModel& model) override;
  static platform::Color ResolveFrameColor(const ShopItemModel& model);
  // The coin price of an item bought with coins only, else none.
  static std::optional<int> ResolvePrice(const ShopItemModel& model);
  static float ResolveProgress(const ShopItemModel&) { return 0.0F; }
  static std::optional<std::string> ResolveTextDisabled(const ShopItemModel&) { return std::nullopt; }
  void OnClick(const ShopItemModel& model);

 private:
  // Owned and chosen in its category; a brush changes at once.
  static void Select(const ShopItemModel& model, platform::SignalBus& signalBus);

  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<IColoringAds> adServiceWrapper_;
};

}  // namespace tintfold
