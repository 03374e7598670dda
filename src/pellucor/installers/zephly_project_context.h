#pragma once
// The app-wide composition root: runs once at start-up, before any scene's
// own bindings; everything it binds lives until the app ends.
//
// Order matters: the colour cell converter is registered before the
// foundation installer can read a table; the game's controllers exist before
// the template's player-data installation binds their records; the UI event
// system exists before any screen opens.
//
// RegisterGameTypes() must have run (it fills the record and table
// families), and the asset catalog must hold the game's object templates
// (RegisterGameAssets).

#include "platform/assets/asset_system.h"
#include "platform/di/installer.h"

namespace pellucor {

// The key of the object template carrying the app's UI event system.
inline constexpr const char* kEventSystemTemplateKey = "EventSystem";

class ZephlyProjectContext : public platform::Installer {
 public:
  void InstallBindings() override;
  // The game's project context declares no signals of its own.
  void BindSignal() {}
};

// Fills the record and table families of every layer up to the game's.
// Idempotent.
void RegisterGameTypes();

// Registers the game's object templates the project context instantiates
// (and the foundation's), the stand-in views of the shell's screens and
// popups and the stand-in sounds in `assets`.
void RegisterGameAssets(platform::AssetSystem& assets);

}  // namespace pellucor
