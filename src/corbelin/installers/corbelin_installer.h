#pragma once
// Registers every foundation service in the project container, in a fixed
// order; the services marked eager are created when installation finishes,
// in that order. Needs the engine around it: the preference store
// (platform::PreferenceStore) bound, and an asset system, audio device and
// audio playback alive, with the foundation's assets registered
// (RegisterFoundationAssets).

#include "platform/di/installer.h"

namespace corbelin {

class CorbelinInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

// Registers the foundation's configuration-entry and record classes; runs
// once before any configuration asset or player data is read.
void RegisterFoundationTypes();
}  // namespace corbelin

namespace platform {
class AssetSystem;
}

namespace corbelin {
// Registers the foundation's object templates (the pooled audio source, the notice popup).
void RegisterFoundationAssets(platform::AssetSystem& assets);

}  // namespace corbelin
