#pragma once
// The scene installer of the template's own game flow: the base scene
// bindings, the currency signal of the scene, and the simple home screen,
// whose view is already placed under the scene's screen root and which is
// started by hand (its data is not bound). A game built on the template
// places this installer in its main scene; this game installs its own.

#include "corbelin/screenflow/ui_roots/base_scene_installer.h"

namespace halvane {

class HalvaneMainSceneInstaller : public corbelin::BaseSceneInstaller {
 public:
  using BaseSceneInstaller::BaseSceneInstaller;
  void InstallBindings() override;
};

}  // namespace halvane
