#pragma once
// The views of the item collection screen: the screen (tabs, grid, home,
// add-coin and unlock-random buttons, coin label), one item cell and one
// category tab. Reference fields are set on the view templates and re-aimed
// at the copy when it wakes.

#include <functional>
#include <vector>

#include "corbelin/screenflow/mvp/base_view.h"
#include "corbelin/screenflow/mvp/t_view_mono.h"
#include "halvane/scenes/collection/item_collection_models.h"
#include "halvane/ui/halvane_currency_view.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace halvane {

// [SECTION] item cell

class ItemCollectionItemView : public platform::Cloneable<ItemCollectionItemView, corbelin::TViewMono> {
 public:
  ItemCollectionItemView() = default;
  // A copy takes the references; its buttons are wired when it wakes.
  ItemCollectionItemView(const ItemCollectionItemView& other);

  platform::ObjectRef<platform::GameObject> objChoose;
  platform::ObjectRef<platform::GameObject> objNormal;
  platform::ObjectRef<platform::GameObject> objUsed;
  platform::ObjectRef<platform::Image> imgIcon;
  platform::ObjectRef<platform::Image> imgLockBuyCoin;
  platform::ObjectRef<platform::Text> txtPrice;
  platform::ObjectRef<platform::Button> btnBuyCoin;
  platform::ObjectRef<platform::Button> btnBuyAds;
  platform::ObjectRef<platform::Button> btnDailyReward;
  platform::ObjectRef<platform::Button> btnLuckySpin;
  platform::ObjectRef<platform::Button> btnSelect;
  platform::ObjectRef<platform::Button> btnUse;

  std::function<void()> OnBuyCoin;
  std::function<void()> OnBuyAds;
  std::function<void()> OnSelect;
  std::function<void()> OnUse;
  std::function<void()> OnBuyDailyReward;
  std::function<void()> OnBuyLuckySpin;

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
  std::vector<platform::Subscription> clicks_;
};

// [SECTION] category tab

class TopButtonBarItemView : public platform::Cloneable<TopButtonBarItemView, corbelin::TViewMono> {
 public:
  TopButtonBarItemView() = default;
  TopButtonBarItemView(const TopButtonBarItemView& other);

  platform::ObjectRef<platform::Button> btnChoose;  // the selected look
  platform::ObjectRef<platform::Button> btnNormal;  // the unselected look
  platform::ObjectRef<platform::Image> imgIcon;
  platform::ObjectRef<platform::Text> txtTittle;
  std::function<void()> OnButtonClick;

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
  std::vector<platform::Subscription> clicks_;
};

// The tab bar and the grid (item_collection_presenters.h).
class TopButtonBarAdapter;
class ItemCollectionGridAdapter;

// [SECTION] screen

class HalvaneNewCollectionScreen : public platform::Cloneable<HalvaneNewCollectionScreen, corbelin::BaseView> {
 public:
  HalvaneNewCollectionScreen() = default;
  HalvaneNewCollectionScreen(const HalvaneNewCollectionScreen&) = default;

  platform::ObjectRef<platform::Button> btnHome;
  platform::ObjectRef<platform::Button> btnUnlockRandom;
  platform::ObjectRef<platform::Button> btnAddMoreCoin;
  platform::ObjectRef<TopButtonBarAdapter> topButtonBarAdapter;
  platform::ObjectRef<ItemCollectionGridAdapter> itemCollectionGridAdapter;
  platform::ObjectRef<HalvaneCurrencyView> coinText;

 protected:
  void AwakeEngineEvent() override;
};

}  // namespace halvane
