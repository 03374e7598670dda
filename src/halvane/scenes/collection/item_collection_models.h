#pragma once
// The models of the item collection screen: one per listed item (its place
// in its category, the category's used and highlighted items, the player's
// record and the screen's actions) and one per category tab.

#include <functional>
#include <memory>
#include <string>

#include "halvane/models/elements/halvane_item_data.h"
#include "platform/assets/sprite.h"

namespace halvane {

struct ItemCollectionItemModel;
using ItemCollectionItemModelPtr = std::shared_ptr<ItemCollectionItemModel>;

struct ItemCollectionItemModel {
  int ItemIndex = 0;           // position in its category's list
  int IndexItemUsed = 0;       // the same in every model of a category
  int IndexItemSelected = 0;   // -1: none highlighted
  std::shared_ptr<HalvaneItemData> ItemData;
  std::function<void(const ItemCollectionItemModelPtr&)> OnSelectItem;
  std::function<void(const ItemCollectionItemModelPtr&)> OnBuyItem;
  std::function<void(const ItemCollectionItemModelPtr&)> OnUseItem;
};

struct TopButtonItemModel;
using TopButtonItemModelPtr = std::shared_ptr<TopButtonItemModel>;

struct TopButtonItemModel {
  int Index = 0;
  int SelectedIndex = 0;  // the same in every tab model
  std::string Title;
  std::shared_ptr<const platform::Sprite> Icon;
  std::function<void(const TopButtonItemModelPtr&)> OnSelected;
};

}  // namespace halvane
