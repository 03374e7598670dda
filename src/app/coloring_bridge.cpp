/*
 * Adapts the game's TranslateSceneProvider to the IMainSceneLoader interface that the coloring
 * module asks for, and binds the adapter in the project container. The coloring code thus depends
 * on its own interface and not on the game's provider.
 */
#include "app/coloring_bridge.h"

#include <memory>
#include <utility>

#include "pellucor/provider/translate_scene_provider.h"
#include "platform/di/di_container.h"
#include "tintfold/common/main_scene_loader.h"

namespace app {
namespace {

class TranslateSceneMainSceneLoader : public tintfold::IMainSceneLoader {
 public:
  explicit TranslateSceneMainSceneLoader(std::shared_ptr<pellucor::TranslateSceneProvider> provider)
      : provider_(std::move(provider)) {}
  platform::Task<> LoadMainScene() override { return provider_->LoadMainScene(); }

 private:
  std::shared_ptr<pellucor::TranslateSceneProvider> provider_;
};

}  // namespace

void BindColoringBridge(platform::DiContainer& projectContainer) {
  projectContainer.Bind<tintfold::IMainSceneLoader>()
      .FromMethod([](platform::DiContainer& c) -> std::shared_ptr<tintfold::IMainSceneLoader> {
        // The provider is resolved from the container handed to the factory, and the adapter
        // shares its ownership.
        return std::make_shared<TranslateSceneMainSceneLoader>(c.Resolve<pellucor::TranslateSceneProvider>());
      })
      .AsSingle();
}

}  // namespace app
