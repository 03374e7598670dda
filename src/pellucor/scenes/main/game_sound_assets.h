#pragma once
// Stand-in clips for the game's sound keys (SoundId), so that every sound
// the game plays resolves in the asset catalog until the real sounds exist.
// A key already in the catalog is left as it is.

#include "platform/assets/asset_system.h"

namespace pellucor {

void RegisterGameSoundAssets(platform::AssetSystem& assets);

}  // namespace pellucor
