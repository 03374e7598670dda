/*
 * Adds the loading presenter to the scene's container, after the base scene bindings.
 */
#include "halvane/scenes/loading/halvane_loading_scene_installer.h"

namespace halvane {

void HalvaneLoadingSceneInstaller::InstallBindings() {
  BaseSceneInstaller::InstallBindings();
  BindLoadingScreenPresenter<HalvaneLoadingScreenPresenter>(Container());
}

}  // namespace halvane
