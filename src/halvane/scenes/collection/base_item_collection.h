#pragma once
// The bases of a cell of the classic item collection screen: its model (the
// player's item record, its place in the shop table and its category), its
// view (a marker per item status, the picture, the price, select and buy
// buttons) and its presenter, which a game's cell presenter completes with
// the binding and the category it lists.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corbelin/screenflow/mvp/base_ui_item_presenter.h"
#include "corbelin/screenflow/mvp/t_view_mono.h"
#include "halvane/models/elements/halvane_item_data.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace halvane {

struct BaseItemCollectionModel {
  virtual ~BaseItemCollectionModel() = 0;

  int Index = 0;  // the row's position in the shop table
  std::shared_ptr<HalvaneItemData> HalvaneItemInventoryData;
  std::string Category;
  std::function<void()> OnNotEnoughMoney;
};

inline BaseItemCollectionModel::~BaseItemCollectionModel() = default;

// Reference fields are set on the cell template and re-aimed at the copy
// when it wakes.
class BaseItemCollectionView : public corbelin::TViewMono {
 public:
  platform::ObjectRef<platform::GameObject> UnlockedObj;
  platform::ObjectRef<platform::GameObject> LockedObj;
  platform::ObjectRef<platform::GameObject> OwnedObj;
  platform::ObjectRef<platform::GameObject> ChoosedObj;
  platform::ObjectRef<platform::Image> ItemImage;
  platform::ObjectRef<platform::Text> PriceText;
  platform::ObjectRef<platform::Button> SelectButton;
  platform::ObjectRef<platform::Button> BuyItemButton;

 protected:
  BaseItemCollectionView() = default;
  // A copy takes the references and re-aims them when it wakes.
  BaseItemCollectionView(const BaseItemCollectionView& other);

  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

template <class TView, class TModel>
class BaseItemCollectionPresenter : public corbelin::BaseUIItemPresenter<TView, TModel> {
 public:
  explicit BaseItemCollectionPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets)
      : corbelin::BaseUIItemPresenter<TView, TModel>(std::move(gameAssets)) {}

  void BindData(const TModel& model) override = 0;
  // The item category the cell lists.
  virtual std::string CategoryType() const = 0;
};

}  // namespace halvane
