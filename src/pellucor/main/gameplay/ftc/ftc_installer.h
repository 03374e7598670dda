#pragma once
// Installs the feed-the-cat mode in the main scene's container, given the
// scene's feed-the-cat cat and bowl objects: the mode's state machine
// (made at scene start, so it hears the first start request) with its
// states, the cat's view and controller and the bowl's view and
// controller, all made at scene start.

#include "platform/di/installer.h"
#include "platform/scene/game_object.h"

namespace pellucor {

class FtcInstaller : public platform::Installer {
 public:
  FtcInstaller(platform::ObjectRef<platform::GameObject> catObj, platform::ObjectRef<platform::GameObject> bowlObj)
      : catObj_(catObj), bowlObj_(bowlObj) {}

  void InstallBindings() override;

 private:
  platform::ObjectRef<platform::GameObject> catObj_;
  platform::ObjectRef<platform::GameObject> bowlObj_;
};

}  // namespace pellucor
