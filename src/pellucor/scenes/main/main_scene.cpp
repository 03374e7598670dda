#include "pellucor/scenes/main/main_scene.h"

#include <string>

#include "corbelin/screenflow/ui_roots/root_ui_canvas.h"
#include "halvane/scenes/loading/loading_scene.h"
#include "pellucor/installers/main_scene_installer.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace pellucor {
namespace {

platform::Transform& StretchedChild(platform::GameObject& parent, const char* name) {
  platform::GameObject& child = platform::GameObject::Create<platform::RectTransform>(name);
  auto& rect = static_cast<platform::RectTransform&>(child.GetTransform());
  rect.SetParent(&parent.GetTransform(), false);
  rect.StretchToParent();
  return rect;
}

void BuildMainScene(platform::Scene&) {
  platform::GameObject& canvasObject = platform::GameObject::Create<platform::RectTransform>("RootUICanvas");
  canvasObject.AddComponent<platform::Canvas>();
  auto& canvas = canvasObject.AddComponent<corbelin::RootUICanvas>();
  canvas.rootUIShowTransform = &StretchedChild(canvasObject, "RootUIShow");
  canvas.rootUIClosedTransform = &StretchedChild(canvasObject, "RootUIClosed");
  canvas.rootUIOverlayTransform = &StretchedChild(canvasObject, "RootUIOverlay");

  platform::GameObject& gameEventHandler = platform::GameObject::Create("GameEventHandler");

  MainSceneObjects objects;
  objects.rootUICanvas = &canvas;
  objects.gameEventHandler = &gameEventHandler;
  platform::GameObject& contextObject = platform::GameObject::Create("SceneContext");
  auto& holder = contextObject.AddComponent<halvane::SceneContextHolder>();
  holder.Open([&](platform::SceneContext& context) { context.Install<MainSceneInstaller>(objects); });
}

}  // namespace

void RegisterMainScene(platform::SceneManager& scenes) {
  scenes.RegisterSceneBuilder(std::string(kMainSceneName), &BuildMainScene);
}

}  // namespace pellucor
