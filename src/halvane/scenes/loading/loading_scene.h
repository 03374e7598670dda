#pragma once
// The scene "0.LoadingScene": a UI canvas holding the loading view, and a
// scene context over the project container installed with the loading
// scene's installer. The context lives on an object of the scene and ends
// with it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "corbelin/screenflow/ui_roots/root_ui_canvas.h"
#include "platform/assets/asset_system.h"
#include "platform/di/scene_context.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/fwd.h"

namespace halvane {

inline constexpr std::string_view kLoadingSceneName = "0.LoadingScene";
inline constexpr std::string_view kLoadingViewKey = "HalvaneLoadingScreenView";

// Owns a scene's container while its object lives.
class SceneContextHolder : public platform::Cloneable<SceneContextHolder> {
 public:
  using Install = std::function<void(platform::SceneContext&)>;

  // A child of the project container (std::logic_error without one), set up
  // by `install` and finished.
  void Open(const Install& install);
  platform::SceneContext* Context() const { return context_.get(); }

 protected:
  void OnDestroy() override { context_.reset(); }

 private:
  std::shared_ptr<platform::SceneContext> context_;
};

// Installs the scene's bindings, given the scene's canvas.
using LoadingSceneInstall =
    std::function<void(platform::SceneContext&, platform::ObjectRef<corbelin::RootUICanvas> canvas)>;

// Registers a loading scene named `sceneName` whose canvas holds an instance
// of the view template `viewKey` (named `viewKey`), then a scene context
// installed by `install`.
void RegisterLoadingScene(platform::AssetSystem& assets, platform::SceneManager& scenes, std::string sceneName,
                          std::string viewKey, LoadingSceneInstall install);

// Registers under `key` the loading view template: a HalvaneLoadingScreenView
// with its bar and a transition without animation, on an object named `key`.
void RegisterLoadingViewTemplate(platform::AssetSystem& assets, std::string key);

// The template's loading scene: registers the view template
// "HalvaneLoadingScreenView" (a view with its bar and a transition without
// animation) and the scene "0.LoadingScene" with HalvaneLoadingSceneInstaller.
void RegisterHalvaneLoadingScene(platform::AssetSystem& assets, platform::SceneManager& scenes);

}  // namespace halvane
