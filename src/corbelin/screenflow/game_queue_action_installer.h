#pragma once
// Binds the per-screen queue of popups and actions.

#include "platform/di/installer.h"

namespace corbelin {

class GameQueueActionInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace corbelin
