#pragma once
// The main scene's cat installer: the game systems the main-scene features
// share, bound in the main scene's container and gone with it.

#include "platform/di/installer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace pellucor {

class PellucorInstaller : public platform::Installer {
 public:
  // `previewCharacterView`: the template of the preview cat (with its
  // PreviewCharacterView), copied into the scene when it starts.
  explicit PellucorInstaller(platform::ObjectRef<platform::GameObject> previewCharacterView = {})
      : previewCharacterView_(previewCharacterView) {}

  void InstallBindings() override;
  // Declares ShowSkinSignal.
  void BindSignal();
  // PreviewCharacterView from a copy of the template, then its system; both
  // made when the scene starts.
  void BindPreviewCharacter();

 private:
  platform::ObjectRef<platform::GameObject> previewCharacterView_;
};

}  // namespace pellucor
