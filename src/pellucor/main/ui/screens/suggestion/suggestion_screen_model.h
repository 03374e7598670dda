#pragma once
// What a suggestion screen offers: the player's record of one item, linked
// to its item row (category, picture address).

#include <utility>

#include "halvane/models/controllers/halvane_inventory_data_controller.h"

namespace pellucor {

struct SuggestionScreenModel {
  explicit SuggestionScreenModel(halvane::HalvaneInventoryDataController::ItemPtr itemData)
      : ItemData(std::move(itemData)) {}

  halvane::HalvaneInventoryDataController::ItemPtr ItemData;
};

}  // namespace pellucor
