#pragma once
// The game's pictures, and stand-in content for the views the loading scene
// preloads until the real views exist. Neither function replaces a key
// already in the catalog, so other content may be registered before them.

#include "platform/assets/asset_system.h"

namespace pellucor {

// The shipped pictures ("Pictures/<key>.png") under their keys: each loads
// as a sprite, and as a texture for a model's material. A skin or food
// texture key that the shipped tables name (the ImageAddress of each
// "Cat Skin" row of "BlueprintData/HalvaneItem.csv", each FoodTex of
// "BlueprintData/FtcLevelData.csv") and that has no picture is logged and
// gets a checkered placeholder, so the game still runs. A table that is
// missing or does not read is logged too.
void RegisterGamePictures(platform::AssetSystem& assets);

inline constexpr const char* kGamePicturesFolder = "Pictures";

// An empty UI object template for each view the loading scene preloads
// ("HomeScreenView", "FtcInventoryScreenView", "FtcShopScreenView").
void RegisterPreloadedViewTemplates(platform::AssetSystem& assets);

}  // namespace pellucor
