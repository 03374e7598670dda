#pragma once
// Declares NewHighScoreSignal; the record and its controller come with the
// template's player-data bindings.

#include "platform/di/installer.h"

namespace halvane {

class HalvaneHighScoreInstaller final : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace halvane
