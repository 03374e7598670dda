/*
 * Builds the coloring scene in code, object by object, whenever the registered builder runs. The
 * order follows the wiring: the canvas and its layers come first because the page is placed in one
 * of them, and the camera comes before the brush that points at it. The scene context is opened
 * last, when the other objects exist, and its installer receives a reference to the canvas. A page
 * that cannot be loaded ends the build with an exception.
 */
#include "tintfold/scenes/mirravel_scene.h"

#include <stdexcept>
#include <string>

#include "corbelin/screenflow/ui_roots/root_ui_canvas.h"
#include "halvane/scenes/loading/loading_scene.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "tintfold/gameplay/brush.h"
#include "tintfold/gameplay/camera_manager.h"
#include "tintfold/gameplay/game_manager.h"
#include "tintfold/installers/tintfold_installer.h"

namespace tintfold {
namespace {

constexpr const char* kPageViewKey = "MirravelPageScreenView";

// The child is created with a RectTransform as its transform, which is what makes the static_cast
// below valid.
platform::Transform& StretchedChild(platform::GameObject& parent, const char* name) {
  platform::GameObject& child = platform::GameObject::Create<platform::RectTransform>(name);
  auto& rect = static_cast<platform::RectTransform&>(child.GetTransform());
  rect.SetParent(&parent.GetTransform(), false);
  // Stretching comes after parenting because it needs a parent to fit.
  rect.StretchToParent();
  return rect;
}

// Each sound gets a child and a source of its own, so one can loop without disturbing the others.
platform::AudioSource& AudioChild(platform::GameObject& parent, const char* name, bool loop) {
  platform::GameObject& child = platform::GameObject::Create(name);
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  auto& source = child.AddComponent<platform::AudioSource>();
  source.SetLoop(loop);
  return source;
}

void BuildMirravelScene(platform::AssetSystem& assets) {
  platform::GameObject& canvasObject = platform::GameObject::Create<platform::RectTransform>("RootUICanvas");
  canvasObject.AddComponent<platform::Canvas>();
  auto& canvas = canvasObject.AddComponent<corbelin::RootUICanvas>();
  canvas.rootUIShowTransform = &StretchedChild(canvasObject, "RootUIShow");
  canvas.rootUIClosedTransform = &StretchedChild(canvasObject, "RootUIClosed");
  canvas.rootUIOverlayTransform = &StretchedChild(canvasObject, "RootUIOverlay");

  // The page lies in the scene from the start; its presenter attaches to it.
  platform::AsyncOperationHandle<platform::GameObject> page = assets.LoadAssetAsync<platform::GameObject>(kPageViewKey);
  // Blocks until the load ends, so the page is in place before the rest of the scene is built. A
  // null result is treated as a failed load.
  platform::GameObject* pageTemplate = page.WaitForCompletion();
  if (!pageTemplate) throw std::runtime_error(std::string("The coloring page '") + kPageViewKey + "' could not be loaded");
  platform::GameObject& pageView = platform::Instantiate(*pageTemplate, canvas.rootUIShowTransform.Get(), false);
  pageView.SetName(kPageViewKey);
  // The scene keeps its own instance, so the template is given back here. It must not be released
  // earlier, because Instantiate still reads it.
  assets.Release(page);

  platform::GameObject& cameraObject = platform::GameObject::Create("Main Camera");
  // Woken once wired: the camera manager records the camera's place then.
  cameraObject.SetActive(false);
  cameraObject.GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
  auto& camera = cameraObject.AddComponent<platform::Camera>();
  camera.SetOrthographic(true);
  // This is half the height of the view: 6 shows 12 world units from top to bottom.
  // FollowPointerWithBrush relies on the same meaning when it limits the brush.
  camera.SetOrthographicSize(6.0F);
  camera.SetFarClipPlane(2000.0F);
  camera.SetMainCamera(true);
  cameraObject.AddComponent<CameraManager>().GameplayCamera = &camera;
  cameraObject.SetActive(true);

  platform::GameObject& brushObject = platform::GameObject::Create("Brush");
  auto& brush = brushObject.AddComponent<Brush>();
  auto& collider = brushObject.AddComponent<platform::BoxCollider>();
  collider.center = {0.0F, 0.0F, 0.0F};
  // Centred on the brush's origin, the box reaches from -0.3 to 0.3 across and from -0.8 to 0.8
  // upwards.
  collider.size = {0.6F, 1.6F, 1.0F};
  platform::GameObject& body = platform::GameObject::Create("Base");
  body.GetTransform().SetParent(&brushObject.GetTransform(), false);
  brush.baseRenderer = &body.AddComponent<platform::SpriteRenderer>();
  platform::GameObject& colored = platform::GameObject::Create("Colored");
  colored.GetTransform().SetParent(&brushObject.GetTransform(), false);
  // Sits 0.35 below the origin while the base stays on it. Both are children of the brush object
  // and so move with it.
  colored.GetTransform().SetLocalPosition({0.0F, -0.35F, 0.0F});
  brush.coloredRenderer = &colored.AddComponent<platform::SpriteRenderer>();
  brush.targetCamera = &camera;
  brush.idlePositionOnViewport = {0.8F, 0.2F};
  brush.SetInitialBrushType(BrushType::None);
  // Switched off only after the wiring above, with the type None that the drawing and painting
  // states also set when they exit.
  brushObject.SetActive(false);

  platform::GameObject& managerObject = platform::GameObject::Create("GameManager");
  auto& manager = managerObject.AddComponent<GameManager>();
  manager.DrawingAudioSource = &AudioChild(managerObject, "DrawingAudio", true);
  manager.PaintingAudioSource = &AudioChild(managerObject, "PaintingAudio", true);
  manager.BgmAudioSource = &AudioChild(managerObject, "BgmAudio", true);

  platform::GameObject& contextObject = platform::GameObject::Create("SceneContext");
  auto& holder = contextObject.AddComponent<halvane::SceneContextHolder>();
  const platform::ObjectRef<corbelin::RootUICanvas> canvasRef(&canvas);
  // The lambda captures by reference, so it has to run before this function returns.
  holder.Open([&](platform::SceneContext& context) { context.Install<TintfoldInstaller>(canvasRef); });
}

}  // namespace

void RegisterMirravelScene(platform::AssetSystem& assets) {
  // The builder keeps this raw pointer, so the asset system must outlive the registration.
  platform::AssetSystem* system = &assets;
  assets.Scenes().RegisterSceneBuilder(std::string(kMirravelSceneName),
                                       [system](platform::Scene&) { BuildMirravelScene(*system); });
}

}  // namespace tintfold
