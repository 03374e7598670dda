/*
 * Passes the canvas and its three roots to the screen manager resolved from the container.
 */
#include "corbelin/screenflow/ui_roots/base_scene_installer.h"

#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "platform/di/di_container.h"

namespace corbelin {

void BaseSceneInstaller::InstallBindings() {
  RootUICanvas* canvas = rootUICanvas.Get();
  // With no canvas, the manager keeps whatever roots it had.
  if (canvas == nullptr) return;
  auto screenManager = Container().Resolve<IScreenManager>();
  screenManager->SetRootUICanvas(canvas);
  // The references are copied now; reassigning the canvas's fields later does not reach the
  // manager.
  screenManager->SetCurrentRootScreen(canvas->rootUIShowTransform);
  screenManager->SetCurrentHiddenRoot(canvas->rootUIClosedTransform);
  screenManager->SetCurrentOverlayRoot(canvas->rootUIOverlayTransform);
}

}  // namespace corbelin
