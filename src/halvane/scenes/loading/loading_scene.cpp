/*
 * Registers builders for the loading view's template and for the loading scene that shows it. When
 * the scene is built, it creates the canvas, loads the template by key, puts a copy under the
 * canvas and last opens the scene context, whose installer receives a reference to that canvas.
 * The project container has to exist by then, as the scene context is made from it.
 */
#include "halvane/scenes/loading/loading_scene.h"

#include <stdexcept>
#include <utility>

#include "corbelin/screenflow/mvp/ui_screen_transition.h"
#include "halvane/scenes/loading/halvane_loading_scene_installer.h"
#include "halvane/scenes/loading/halvane_loading_screen_view.h"
#include "halvane/scenes/loading/progress_slider.h"
#include "platform/di/container_locator.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace halvane {

namespace {

// The view on a full-screen object named `key`, its bar a child along the bottom.
platform::GameObject& BuildLoadingView(const std::string& key) {
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>(key);
  static_cast<platform::RectTransform&>(root.GetTransform()).StretchToParent();
  root.AddComponent<platform::CanvasGroup>();
  root.AddComponent<corbelin::UIScreenTransition>();
  auto& slider = root.AddComponent<ProgressSlider>();
  // The bar: a dark track with the fill over it, growing from the left.
  auto barPart = [&root](const char* name, glm::vec2 size, platform::Color color) -> platform::Image& {
    platform::GameObject& part = platform::GameObject::CreateTemplate<platform::RectTransform>(name);
    auto& rect = static_cast<platform::RectTransform&>(part.GetTransform());
    rect.SetParent(&root.GetTransform(), false);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.0F, -600.0F});
    auto& image = part.AddComponent<platform::Image>();
    image.SetColor(color);
    return image;
  };
  // The track comes first so that the fill, a later sibling, is drawn over it; at 820 by 60 it is
  // 20 units larger each way than the fill and shows around its edges.
  barPart("Track", {820.0F, 60.0F}, {0.23F, 0.17F, 0.13F, 0.85F});
  slider.SetFillImage(&barPart("Fill", {800.0F, 40.0F}, {0.97F, 0.64F, 0.25F, 1.0F}));
  root.AddComponent<HalvaneLoadingScreenView>().SetLoadingSlider(&slider);
  return root;
}

}  // namespace

void SceneContextHolder::Open(const Install& install) {
  platform::DiContainer* project = platform::ContainerLocator::Project();
  if (!project) throw std::logic_error("A scene context needs the project context");
  // shared_from_this needs the project container to be owned by a shared_ptr already.
  // FinishInstall comes after install, once the caller's bindings are in place.
  context_ = std::make_shared<platform::SceneContext>(project->shared_from_this());
  if (install) install(*context_);
  context_->FinishInstall();
}

void RegisterLoadingScene(platform::AssetSystem& assets, platform::SceneManager& scenes, std::string sceneName,
                          std::string viewKey, LoadingSceneInstall install) {
  // The builder runs later, so it keeps a pointer to the asset system, which must outlive it, and
  // its own copies of the key and installer.
  platform::AssetSystem* system = &assets;
  scenes.RegisterSceneBuilder(
      std::move(sceneName), [system, viewKey = std::move(viewKey), install = std::move(install)](platform::Scene&) {
        platform::GameObject& canvasObject = platform::GameObject::Create<platform::RectTransform>("RootUICanvas");
        canvasObject.AddComponent<platform::Canvas>();
        auto& canvas = canvasObject.AddComponent<corbelin::RootUICanvas>();

        platform::AsyncOperationHandle<platform::GameObject> view = system->LoadAssetAsync<platform::GameObject>(viewKey);
        // Blocks until the load ends, so the view is in place before the scene context opens.
        platform::GameObject* viewTemplate = view.WaitForCompletion();
        if (!viewTemplate) {
          throw std::runtime_error("The loading view '" + viewKey + "' could not be loaded");
        }
        platform::GameObject& shown = platform::Instantiate(*viewTemplate, &canvasObject.GetTransform());
        shown.SetName(viewKey);
        // Released only now because the handle keeps the template loaded while it is copied.
        system->Release(view);

        platform::GameObject& contextObject = platform::GameObject::Create("SceneContext");
        auto& holder = contextObject.AddComponent<SceneContextHolder>();
        const platform::ObjectRef<corbelin::RootUICanvas> canvasRef(&canvas);
        // Capturing by reference works here because Open calls the function before returning and
        // does not store it.
        holder.Open([&](platform::SceneContext& context) { install(context, canvasRef); });
      });
}

void RegisterLoadingViewTemplate(platform::AssetSystem& assets, std::string key) {
  assets.RegisterObjectBuilder(key, [key]() -> platform::GameObject& { return BuildLoadingView(key); });
}

void RegisterHalvaneLoadingScene(platform::AssetSystem& assets, platform::SceneManager& scenes) {
  // Both registrations use the same key, which is how the scene's load by key reaches the view
  // built here.
  RegisterLoadingViewTemplate(assets, std::string(kLoadingViewKey));
  RegisterLoadingScene(assets, scenes, std::string(kLoadingSceneName), std::string(kLoadingViewKey),
                       [](platform::SceneContext& context, platform::ObjectRef<corbelin::RootUICanvas> canvas) {
                         context.Install<HalvaneLoadingSceneInstaller>(canvas);
                       });
}

}  // namespace halvane
