#pragma once
// The ingredient list of the cooking screen: one item per ingredient of the
// step's category, the ordered ones marked, the ad-locked ones with an ad
// badge; a tap runs the model's SelectItem with the ingredient's row.

#include <functional>
#include <memory>

#include "corbelin/screenflow/adapter/basic_list_adapter.h"
#include "pellucor/blueprints/diy/diy_ingredient_item_blueprint.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/ui/items/ui_item_presenter.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace pellucor {

struct DIYItemModel {
  DIYItemModel(std::function<void(const DIYIngredientItemRecord&)> selectItem,
               const DIYIngredientItemRecord* diyIngredientItem, bool rightItem)
      : SelectItem(std::move(selectItem)), DIYIngredientItem(diyIngredientItem), RightItem(rightItem) {}

  std::function<void(const DIYIngredientItemRecord&)> SelectItem;
  const DIYIngredientItemRecord* DIYIngredientItem = nullptr;  // a row of the ingredient table
  bool RightItem = false;                                       // part of the current order
};

class DIYItemView : public platform::Cloneable<DIYItemView> {
 public:
  DIYItemView() = default;
  DIYItemView(const DIYItemView& other)
      : Cloneable(other),
        itemImg(other.itemImg),
        adsIcon(other.adsIcon),
        rightItem(other.rightItem),
        button(other.button),
        copiedFrom_(other.SourceForCopies()) {}

  // Set on the item's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::Image> itemImg;
  platform::ObjectRef<platform::GameObject> adsIcon;
  platform::ObjectRef<platform::GameObject> rightItem;
  platform::ObjectRef<platform::Button> button;

  // What a tap does; set by the presenter.
  std::function<void()> SelectItem;

  platform::Image* ItemImg() const { return itemImg.Get(); }
  platform::GameObject* AdsIcon() const { return adsIcon.Get(); }
  platform::GameObject* RightItem() const { return rightItem.Get(); }
  platform::Button* Button() const { return button.Get(); }

 protected:
  void Awake() override;

 private:
  platform::Subscription clicked_;
  // The template whose places this view's references still point at: its
  // own source until it has woken and re-aimed them.
  platform::GameObject* SourceForCopies() const {
    return reaimed_ || !copiedFrom_ ? &GetGameObject() : copiedFrom_.Get();
  }

  platform::ObjectRef<platform::GameObject> copiedFrom_;
  bool reaimed_ = false;
};

class DIYItemPresenter : public UIItemPresenter<DIYItemView, DIYItemModel> {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets, RunTimeData>;
  DIYItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets, std::shared_ptr<RunTimeData> runTimeData)
      : UIItemPresenter(std::move(gameAssets)), runTimeData_(std::move(runTimeData)) {}

  ~DIYItemPresenter() override { *alive_ = false; }
  DIYItemPresenter(const DIYItemPresenter&) = delete;
  DIYItemPresenter& operator=(const DIYItemPresenter&) = delete;

  void BindData(const DIYItemModel& model) override;
  void Dispose() override;

 private:
  platform::Task<> ShowItemImg(std::string addressable);

  std::shared_ptr<RunTimeData> runTimeData_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class DIYItemAdapter
    : public platform::Cloneable<DIYItemAdapter, corbelin::BasicListAdapter<DIYItemModel, DIYItemView, DIYItemPresenter>> {
 public:
  DIYItemAdapter() = default;
  DIYItemAdapter(const DIYItemAdapter& other) : Cloneable(other), copiedFrom_(&other.GetGameObject()) {}

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

}  // namespace pellucor
