#pragma once
// Binds the daily-reward popup's two view helpers, one instance each; a game
// rebinds them to its own subclasses to restyle the packs and items.

#include "platform/di/installer.h"

namespace halvane {

class HalvaneDailyRewardInstaller final : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace halvane
