/*
 * Registers the controller as a single eager instance and supplies it with the view already placed
 * in the scene, failing when there is none.
 */
#include "pellucor/main/gameplay/home_decoration/home_decoration_installer.h"

#include <memory>
#include <stdexcept>

#include "pellucor/main/gameplay/home_decoration/home_decoration_controller.h"
#include "platform/di/di_container.h"
#include "platform/scene/scene_manager.h"

namespace pellucor {

void HomeDecorationInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<HomeDecorationController>().AsSingle().NonLazy();
  container.Bind<HomeDecorationView>()
      .FromMethod([](platform::DiContainer&) {
        HomeDecorationView* view = platform::SceneManager::Require().FindFirstObjectOfType<HomeDecorationView>(true);
        if (!view) throw std::runtime_error("The main scene has no HomeDecorationView");
        // Built with an empty owner, this pointer never deletes the view and does not keep it
        // alive either; the scene object has to outlast its users.
        return std::shared_ptr<HomeDecorationView>(std::shared_ptr<HomeDecorationView>(), view);
      })
      .AsSingle()
      .WhenInjectedInto<HomeDecorationController>();
}

}  // namespace pellucor
