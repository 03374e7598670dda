#pragma once
// Installs the first-time tutorial's runtime: the conditions (seen only by
// the tutorial system), the system, the overlay made from the template
// object given to the installer, the comparison helper and the listeners
// that trigger steps. Installed by a context that wants the tutorial shown;
// the tutorial's record, controller and signals exist without it.

#include "platform/di/installer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace halvane {

class HalvaneFTUEInstaller : public platform::Installer {
 public:
  // The asset key of the template's own overlay template.
  static constexpr const char* kOverlayKey = "HalvaneFTUEOverlay";

  // `overlayTemplate` carries a HalvaneFTUEController.
  explicit HalvaneFTUEInstaller(platform::ObjectRef<platform::GameObject> overlayTemplate)
      : overlayTemplate_(overlayTemplate) {}

  void InstallBindings() override;

 private:
  platform::ObjectRef<platform::GameObject> overlayTemplate_;
};

}  // namespace halvane
