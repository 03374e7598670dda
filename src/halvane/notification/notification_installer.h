#pragma once
// Binds the local notifications for the whole app: the device service (to
// its contracts and itself, made at start-up) and the text mapping helper.

#include "platform/di/installer.h"

namespace halvane {

class NotificationInstaller : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace halvane
