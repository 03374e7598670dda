/*
 * Registers a builder that assembles the main scene in a fixed order on each load. The canvas
 * roots, the camera and the mode groups come first, then the rooms and backdrops that fill those
 * groups, so that the objects handed to the installer exist before the container is opened. The
 * foods, the home cat's skin and the gift boxes follow once it is installed. NextGameStateHandler
 * ties the steps together: its fields hold the groups, and later steps reach their rooms through
 * them.
 */
#include "pellucor/scenes/main/main_scene.h"

#include <string>
#include <utility>

#include "corbelin/screenflow/ui_roots/root_ui_canvas.h"
#include "halvane/scenes/loading/loading_scene.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/installers/main_scene_installer.h"
#include "pellucor/main/game_state/next_game_state_handler.h"
#include "pellucor/scenes/main/diy_scene_content.h"
#include "pellucor/scenes/main/ftc_scene_content.h"
#include "pellucor/scenes/main/shop_scene_content.h"
#include "platform/assets/asset_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace pellucor {
namespace {

// Creating the child with a RectTransform is what makes the static_cast valid. The parent is set
// before the stretch, because the stretch is measured against it.
platform::Transform& StretchedSceneChild(platform::GameObject& parent, const char* name) {
  platform::GameObject& child = platform::GameObject::Create<platform::RectTransform>(name);
  auto& rect = static_cast<platform::RectTransform&>(child.GetTransform());
  rect.SetParent(&parent.GetTransform(), false);
  rect.StretchToParent();
  return rect;
}

// With a null `parent` the group stays unparented.
platform::GameObject& Group(const char* name, platform::GameObject* parent = nullptr) {
  platform::GameObject& group = platform::GameObject::Create(name);
  if (parent) group.GetTransform().SetParent(&parent->GetTransform(), false);
  return group;
}

// The object carrying the next-state handler, with one group of objects per
// mode; the modes fill their groups with their own objects.
platform::GameObject& BuildGameEventHandler() {
  platform::GameObject& object = platform::GameObject::Create("GameEventHandler");
  auto& handler = object.AddComponent<NextGameStateHandler>();
  platform::GameObject& home = Group("HomeView");
  handler.homeView = &home;
  // These three groups sit under HomeView. The mode groups, HomeView included, have no parent and
  // are tied to the handler by its references alone.
  handler.ftcItemHolder = &Group("FtcItemHolder", &home);
  handler.skinGiftItem = &Group("SkinGiftItem", &home);
  handler.decorGiftItem = &Group("DecorGiftItem", &home);
  handler.diyHolder = &Group("DIYHolder");
  handler.adoptCatView = &Group("AdoptCatView");
  handler.cutSceneView = &Group("CutSceneView");
  handler.decorationView = &Group("DecorationView");
  handler.skinShopView = &Group("SkinShopView");
  return object;
}

void BuildMainScene(const MainSceneExtraInstall& extraInstall) {
  platform::GameObject& canvasObject = platform::GameObject::Create<platform::RectTransform>("RootUICanvas");
  canvasObject.AddComponent<platform::Canvas>();
  auto& canvas = canvasObject.AddComponent<corbelin::RootUICanvas>();
  canvas.rootUIShowTransform = &StretchedSceneChild(canvasObject, "RootUIShow");
  canvas.rootUIClosedTransform = &StretchedSceneChild(canvasObject, "RootUIClosed");
  canvas.rootUIOverlayTransform = &StretchedSceneChild(canvasObject, "RootUIOverlay");

  BuildMainCamera();
  platform::GameObject& gameEventHandler = BuildGameEventHandler();
  // BuildGameEventHandler has just filled this field, so it is dereferenced without a null check.
  platform::GameObject& ftcItemHolder = *gameEventHandler.GetComponent<NextGameStateHandler>()->ftcItemHolder.Get();
  const FtcSceneObjects ftcRoom = BuildFtcRoom(ftcItemHolder);
  // The cat belongs to the home room, so that cooking shows it too.
  NextGameStateHandler& groups = *gameEventHandler.GetComponent<NextGameStateHandler>();
  // The cat was built under FtcItemHolder with the bowl; after this it hangs directly under
  // HomeView and no longer depends on the holder. `ftcRoom.cat` still refers to the same object.
  ftcRoom.cat->GetTransform().SetParent(&groups.homeView->GetTransform(), true);
  BuildDIYKitchen(*groups.diyHolder);
  // Has to come before the container is opened below, because the container looks for the shop's
  // cat.
  BuildSkinShopRoom(*groups.skinShopView.Get());
  BuildDecorationRoom(*groups.decorationView.Get());
  // The rooms' walls and floors.
  BuildRoomBackdrop(*groups.homeView, "place_room");
  BuildRoomBackdrop(*groups.decorationView.Get(), "place_room");
  BuildRoomBackdrop(*groups.diyHolder, "place_kitchen");

  // The preview cat's template stays loaded while the installer copies it.
  platform::AssetSystem& assets = platform::AssetSystem::Require();
  const platform::AsyncOperationHandle<platform::GameObject> preview =
      assets.LoadAssetAsync<platform::GameObject>("PreviewCharacterView");
  MainSceneObjects objects;
  // Waits for the load to finish, so the installer receives the template itself and not a pending
  // load.
  objects.previewCharacterView = preview.WaitForCompletion();
  objects.rootUICanvas = &canvas;
  objects.gameEventHandler = &gameEventHandler;
  objects.catView = ftcRoom.cat;
  objects.bowlView = ftcRoom.bowl;
  platform::GameObject& contextObject = platform::GameObject::Create("SceneContext");
  auto& holder = contextObject.AddComponent<halvane::SceneContextHolder>();
  holder.Open([&](platform::SceneContext& context) {
    context.Install<MainSceneInstaller>(objects);
    // Runs after MainSceneInstaller, so extra bindings are added on top of the game's own. The
    // test matters because calling an empty std::function throws.
    if (extraInstall) extraInstall(context);
  });
  // Only after Open, which copies the template; an earlier release would drop this hold on it too
  // soon.
  assets.Release(preview);
  BuildFtcFoods(ftcItemHolder, ftcRoom);
  // Needs the installed container, since the skin manager asks it for services on waking.
  DressHomeCat(*ftcRoom.cat);
  BuildGiftBoxes(*groups.skinGiftItem.Get(), *groups.decorGiftItem.Get());
}

}  // namespace

void RegisterMainScene(platform::SceneManager& scenes, MainSceneExtraInstall extraInstall) {
  // The builder keeps its own copy of `extraInstall` and passes it by reference to each build, so
  // every load of the scene applies the same extra bindings.
  scenes.RegisterSceneBuilder(std::string(kMainSceneName),
                              [extraInstall = std::move(extraInstall)](platform::Scene&) { BuildMainScene(extraInstall); });
  // The coloring scene stands empty until the coloring game registers its own.
  if (!scenes.HasSceneBuilder(SceneName::MirravelScene)) {
    scenes.RegisterSceneBuilder(std::string(SceneName::MirravelScene), [](platform::Scene&) {});
  }
}

}  // namespace pellucor
