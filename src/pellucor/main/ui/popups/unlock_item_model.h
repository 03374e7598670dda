#pragma once
// What the item-unlocked popup shows: the localization keys of its title and
// of the item's name, the asset key of the item's picture, and whether a
// medium-rectangle ad shows with it.

#include <string>
#include <utility>

namespace pellucor {

struct UnlockItemModel {
  UnlockItemModel(std::string title, std::string itemName, std::string itemAddressableId, bool showMREC)
      : Title(std::move(title)),
        ItemName(std::move(itemName)),
        ItemAddressableId(std::move(itemAddressableId)),
        ShowMREC(showMREC) {}

  std::string Title;
  std::string ItemName;
  std::string ItemAddressableId;
  bool ShowMREC;
};

}  // namespace pellucor
