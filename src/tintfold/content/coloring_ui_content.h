#pragma once
// The coloring scene's screens and pictures in the asset catalog, until
// real art exists: the view of each screen and popup (under its screen
// path), the UI copy of each shipped gallery picture ("GalleryImage_<id>"),
// an icon per shipped level ("<level>.icon"), and the two sprites of each
// brush ("<image>.colored", "<image>.base"). A key already in the catalog is
// left as it is.

#include "platform/assets/asset_system.h"

namespace tintfold::content {

// The brush items' image addresses of the shipped item table.
inline constexpr const char* kShippedBrushImages[] = {"brush_pencil", "brush_crayon", "brush_marker",
                                                      "brush_watercolor", "brush_glitter", "brush_neon",
                                                      "brush_rainbow"};

void RegisterColoringUiContent(platform::AssetSystem& assets);

}  // namespace tintfold::content
