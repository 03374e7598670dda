#include "app/game_status.h"

#include <string>

#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "platform/di/di_container.h"

namespace app {

std::vector<frontend::StatusField> GameStatus::Fields() const {
  std::vector<frontend::StatusField> fields;
  try {
    if (auto levels = project_.TryResolve<halvane::HalvaneLevelDataController>()) {
      fields.push_back({"level", std::to_string(levels->CurrentLevel())});
    }
    if (auto inventory = project_.TryResolve<halvane::HalvaneInventoryDataController>()) {
      fields.push_back({"coins", std::to_string(inventory->GetCurrencyValue())});
    }
    if (auto users = project_.TryResolve<pellucor::UserLocalDataController>()) {
      if (auto cat = users->GetCurrentCatData()) {
        fields.push_back({"cat", cat->Id});
        fields.push_back({"age", std::to_string(cat->CatStat.Months)});
      }
    }
  } catch (const std::exception&) {
    // The records are not there yet: show what was found.
  }
  return fields;
}

}  // namespace app
