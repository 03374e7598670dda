#pragma once
// The coloring scene's container: its bus and signals, the UI roots for the
// screen manager, the coloring page (made at once and attached to the view
// in the scene), the state machine with its states, and the scene's board
// pieces (brush, camera, game manager from the scene; highlight, effects
// and marks made at once). Ads, haptics and the way back to the main scene
// take the game's bindings when it has them, else stand-ins of their own.

#include "corbelin/screenflow/ui_roots/base_scene_installer.h"

namespace tintfold {

class TintfoldInstaller : public corbelin::BaseSceneInstaller {
 public:
  using BaseSceneInstaller::BaseSceneInstaller;
  void InstallBindings() override;
};

}  // namespace tintfold
