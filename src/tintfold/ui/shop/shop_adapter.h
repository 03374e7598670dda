#pragma once
// The brush shop's grid and its view.

#include "corbelin/screenflow/adapter/basic_grid_adapter.h"
#include "halvane/ui/halvane_currency_view.h"
#include "tintfold/ui/shop/shop_item_presenter.h"
#include "tintfold/ui/shop/shop_views.h"

namespace tintfold {

class ShopAdapter
    : public platform::Cloneable<ShopAdapter, corbelin::BasicGridAdapter<ShopItemModel, ShopItemView, ShopItemPresenter>> {
};

class ShopScreenView : public platform::Cloneable<ShopScreenView, corbelin::BaseView> {
 public:
  ShopScreenView() = default;
  ShopScreenView(const ShopScreenView&) = default;
  platform::ObjectRef<ShopAdapter> shopAdapter;
  platform::ObjectRef<platform::Button> btnBack;
  // The coin balance, made live by the container.
  platform::ObjectRef<halvane::HalvaneCurrencyView> currencyView;

 protected:
  void AwakeEngineEvent() override;
};

}  // namespace tintfold
