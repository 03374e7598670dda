/*
 * Registers a builder instead of a finished object, so the template that pooled sources come from
 * is created when the builder runs.
 */
#include "corbelin/audio/foundation_audio_assets.h"

#include <string>

#include "corbelin/audio/audio_service.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"

namespace corbelin {

void RegisterFoundationAudioAssets(platform::AssetSystem& assets) {
  const std::string key(AudioService::AudioSourceKey);
  // The lambda holds its own copy of the key and can therefore run after this function has
  // returned.
  assets.RegisterObjectBuilder(key, [key]() -> platform::GameObject& {
    platform::GameObject& root = platform::GameObject::CreateTemplate(key);
    root.AddComponent<platform::AudioSource>();
    return root;
  });
}

}  // namespace corbelin
