#pragma once
// The base bindings of a scene: hands the scene's UI roots to the screen
// manager, so that screens of this scene open under its canvas.

#include "corbelin/screenflow/ui_roots/root_ui_canvas.h"
#include "platform/di/installer.h"
#include "platform/scene/object.h"

namespace corbelin {

class BaseSceneInstaller : public platform::Installer {
 public:
  explicit BaseSceneInstaller(platform::ObjectRef<RootUICanvas> canvas = {})
      : rootUICanvas(canvas) {}
  void InstallBindings() override;

  platform::ObjectRef<RootUICanvas> rootUICanvas;
};

}  // namespace corbelin
