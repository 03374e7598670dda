#pragma once
// The ladder of a decoration category: its items by rung ("ItemLevel"), in
// the item table's order. Shared by the upgrade screen and the hub's
// decoration gift, which offer the same next rung.

#include <optional>
#include <string>

#include "halvane/blueprints/halvane_item_blueprint.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "pellucor/blueprints/upgrade_decoration_item_level_blueprint.h"

namespace pellucor {

// The rung of the category's chosen item, 0 when none is chosen; a chosen
// item without a rung row fails with the table's missing-id error.
int CurrentDecorationRung(const halvane::HalvaneInventoryDataController& inventory,
                          const UpgradeDecorationItemLevelBlueprint& itemLevels, const std::string& category);

// The rung row one above `currentRung` among the category's items (the last
// such item in table order wins); null at the top of the ladder.
const UpgradeDecorationItemLevelRecord* FindNextDecorationRung(const halvane::HalvaneItemBlueprint& items,
                                                               const UpgradeDecorationItemLevelBlueprint& itemLevels,
                                                               const std::string& category, int currentRung);

}  // namespace pellucor
