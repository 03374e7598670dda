/*
 * Fills the container with what the cut-scene mode needs to run.
 */
#include "pellucor/main/gameplay/cut_scene/cut_scene_installer.h"

#include "pellucor/main/gameplay/cut_scene/cut_scene_state_family.h"
#include "pellucor/main/systems/dialog/dialog_system.h"
#include "platform/di/di_container.h"

namespace pellucor {

void CutSceneInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<DialogSystem>().AsCached();
  // The machine subscribes to its signals in its constructor. Without NonLazy it could be created
  // too late and miss a state request.
  container.BindInterfacesAndSelfTo<CutSceneStateMachine>().AsCached().NonLazy();
  CutSceneStates::Bind(container);
}

}  // namespace pellucor
