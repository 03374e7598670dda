#pragma once
// The foundation's audio content in the asset catalog.

#include "platform/assets/asset_system.h"

namespace corbelin {

// Registers the template of AudioService::AudioSourceKey ("AudioSource"): a
// scene object whose root carries an AudioSource.
void RegisterFoundationAudioAssets(platform::AssetSystem& assets);

}  // namespace corbelin
