#pragma once
// The coloring scene "2.MirravelScene": a UI canvas holding the coloring
// page, the gameplay camera with its camera manager, the brush, the game
// manager with its three audio sources, and a scene context installed with
// TintfoldInstaller. Entering it starts the player's current coloring level.

#include <string_view>

#include "platform/assets/asset_system.h"

namespace tintfold {

inline constexpr std::string_view kMirravelSceneName = "2.MirravelScene";

// Registers the scene's builder with the asset system's scene manager.
void RegisterMirravelScene(platform::AssetSystem& assets);

}  // namespace tintfold
