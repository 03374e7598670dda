#pragma once
// Stand-in content for the keys the loading scene preloads, so that the
// shipped data resolves in the asset catalog until the real art exists.
// Neither function replaces a key already in the catalog, so real content
// may be registered before or after them.

#include "platform/assets/asset_system.h"

namespace pellucor {

// A 1 x 1 placeholder platform::Texture for every texture key the shipped
// tables name: the ImageAddress of each "Cat Skin" row of
// "BlueprintData/HalvaneItem.csv" and each FoodTex of
// "BlueprintData/FtcLevelData.csv". A table that is missing or does not read
// is logged and adds nothing.
void RegisterGameTextureAssets(platform::AssetSystem& assets);

// An empty UI object template for each view the loading scene preloads
// ("HomeScreenView", "FtcInventoryScreenView", "FtcShopScreenView").
void RegisterPreloadedViewTemplates(platform::AssetSystem& assets);

}  // namespace pellucor
