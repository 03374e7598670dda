#pragma once
// Fired by StackableItemDataController after it changed an item's amount
// (also when the cap left the amount as it was).

#include <memory>

#include "pellucor/models/user_data/stackable_item_local_data.h"

namespace pellucor {

struct UpdateStackableItemSignal {
  std::shared_ptr<pellucor::StackableItemData> StackableItemData;
};

}  // namespace pellucor
