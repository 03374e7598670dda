#pragma once
// The installer of "1.MainScene": runs each time the scene is loaded, on the
// scene's own container (a child of the project container), so everything
// bound here, the scene's signals included, is rebuilt on every visit and
// gone when the scene is left. App-wide services are only resolved.
//
// Needs the player data and the blueprints loaded (the loading scene sees to
// both): installing it builds the stackable items the first time.

#include "corbelin/screenflow/ui_roots/base_scene_installer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace pellucor {

// The scene objects and templates the main scene hands to its installer.
struct MainSceneObjects {
  platform::ObjectRef<corbelin::RootUICanvas> rootUICanvas;
  platform::ObjectRef<platform::GameObject> gameEventHandler;      // carries the next-state handler
  platform::ObjectRef<platform::GameObject> previewCharacterView;  // template of the cat preview
  platform::ObjectRef<platform::GameObject> catView;               // the feed-the-cat cat
  platform::ObjectRef<platform::GameObject> bowlView;              // the bowl
};

class MainSceneInstaller : public corbelin::BaseSceneInstaller {
 public:
  explicit MainSceneInstaller(MainSceneObjects objects = {});

  void InstallBindings() override;
  // Declares the main scene's signals on the scene's bus.
  void BindSignal();
  // Creates what must exist once the scene is installed.
  void ResolveService();

  const MainSceneObjects& Objects() const { return objects_; }

 private:
  MainSceneObjects objects_;
};

}  // namespace pellucor
