#pragma once
// The adoption's bindings in the main scene: its state machine and states,
// and its scene component, made from the adoption's content under the
// adoption's object group. The adoption's game events are bound with every
// other game event.

#include "platform/di/installer.h"

namespace pellucor {

class AdoptCatInstaller : public platform::Installer {
 public:
  // The asset key of the adoption's objects and directors.
  static constexpr const char* AdoptCatContentKey = "AdoptCatContent";
  void InstallBindings() override;
};

}  // namespace pellucor
