/*
 * Binds the skin shop's controller and the scene view it works on, so that the controller is built
 * without anyone asking for it and a scene lacking the view fails with a clear error.
 */
#include "pellucor/main/gameplay/skin_shop/skin_shop_installer.h"

#include <memory>
#include <stdexcept>

#include "pellucor/main/gameplay/skin_shop/skin_shop_controller.h"
#include "pellucor/main/gameplay/skin_shop/skin_shop_view.h"
#include "platform/di/di_container.h"
#include "platform/scene/scene_manager.h"

namespace pellucor {

void SkinShopInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<SkinShopController>().AsSingle().NonLazy();
  container.Bind<SkinShopView>()
      .FromMethod([](platform::DiContainer&) {
        SkinShopView* view = platform::SceneManager::Require().FindFirstObjectOfType<SkinShopView>(true);
        if (!view) throw std::runtime_error("The main scene has no SkinShopView");
        // The scene owns the view: this pointer shares ownership with an empty one, so releasing
        // it never deletes the component.
        return std::shared_ptr<SkinShopView>(std::shared_ptr<SkinShopView>(), view);
      })
      .AsSingle()
      .WhenInjectedInto<SkinShopController>();
}

}  // namespace pellucor
