#pragma once
// Silent stand-in clips for the coloring module's sounds (SoundKey::All), so
// that every sound the coloring scene plays resolves in the asset catalog
// until the real sounds exist. A key already in the catalog is left as it is.

#include "platform/assets/asset_system.h"

namespace tintfold::content {

void RegisterColoringSoundAssets(platform::AssetSystem& assets);

}  // namespace tintfold::content
