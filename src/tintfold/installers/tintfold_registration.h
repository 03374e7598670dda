#pragma once
// What the coloring module adds to the game before its containers are
// built: its player-data records, its data controller, its blueprint tables
// and its sorting layer (RegisterTintfoldTypes), and its content in the
// asset catalog with its scene "2.MirravelScene" (RegisterTintfoldAssets).
// Both are idempotent.

#include "platform/assets/asset_system.h"

namespace tintfold {

// MirravelLevelLocalData and MirravelUserLocalData join the player-data
// family, MirravelLevelDataController the template's data controllers, the
// tables of TintfoldBlueprintTables the blueprint tables, and the sorting
// layer "Extra" (the decorations of level parts) the project's layers.
void RegisterTintfoldTypes();

void RegisterTintfoldAssets(platform::AssetSystem& assets);

}  // namespace tintfold
