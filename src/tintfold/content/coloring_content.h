#pragma once
// The coloring module's content in the asset catalog, until real art
// exists: a level object per shipped level file (under its PrefabName), a
// picture per shipped gallery file ("Gallery_<id>"), and the pooled
// templates the board uses ("PaintingPoint", "Highlighter", "StartMark",
// "EndMark" and the praise effects). Sprites are cut from the files'
// outlines as painting regions are. A key already in the catalog is left
// as it is, so real content may be registered before or after.

#include "platform/assets/asset_system.h"
#include "platform/scene/game_object.h"
#include "tintfold/content/level_file.h"

namespace tintfold::content {

void RegisterColoringContent(platform::AssetSystem& assets);

// The builders behind the keys (each makes a template object).
platform::GameObject& BuildLevel(const LevelDescription& level);
platform::GameObject& BuildGallery(const GalleryDescription& gallery);
platform::GameObject& BuildPaintingPoint();
platform::GameObject& BuildHighlighter();
platform::GameObject& BuildMark(const char* key);
platform::GameObject& BuildEffect(const char* key);

}  // namespace tintfold::content
