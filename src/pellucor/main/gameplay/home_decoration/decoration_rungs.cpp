/*
 * Finds where a category stands on its ladder and which row comes next; the rung returned by the
 * first function serves as the currentRung of the second.
 */
#include "pellucor/main/gameplay/home_decoration/decoration_rungs.h"

namespace pellucor {

int CurrentDecorationRung(const halvane::HalvaneInventoryDataController& inventory,
                          const UpgradeDecorationItemLevelBlueprint& itemLevels, const std::string& category) {
  const std::optional<std::string> selected = inventory.GetCurrentItemSelected(category);
  return selected && !selected->empty() ? itemLevels.GetDataById(*selected).ItemLevel : 0;
}

const UpgradeDecorationItemLevelRecord* FindNextDecorationRung(const halvane::HalvaneItemBlueprint& items,
                                                               const UpgradeDecorationItemLevelBlueprint& itemLevels,
                                                               const std::string& category, int currentRung) {
  const UpgradeDecorationItemLevelRecord* next = nullptr;
  for (const auto& [id, row] : items) {
    if (row.Category != category) continue;
    const UpgradeDecorationItemLevelRecord* level = itemLevels.TryGetValue(id);
    // Only a gap of exactly one counts: from rung 2 a row at 3 matches and a row at 4 does not, so
    // a gap in the rungs ends the ladder there.
    if (level && level->ItemLevel - currentRung == 1) next = level;
  }
  return next;
}

}  // namespace pellucor
