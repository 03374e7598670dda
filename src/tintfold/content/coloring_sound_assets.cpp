/*
 * Gives each sound name the catalog doesn't know yet a one-second clip, made from just the name
 * and the length, at once rather than on demand.
 */
#include "tintfold/content/coloring_sound_assets.h"

#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "tintfold/common/sound_keys.h"

namespace tintfold::content {

namespace {
constexpr double kSoundSeconds = 1.0;
}  // namespace

void RegisterColoringSoundAssets(platform::AssetSystem& assets) {
  for (const char* name : SoundKey::All) {
    const std::string key(name);
    if (assets.IsKnownKey(key)) continue;
    assets.RegisterAsset(key, std::make_shared<platform::AudioClip>(key, kSoundSeconds));
  }
}

}  // namespace tintfold::content
