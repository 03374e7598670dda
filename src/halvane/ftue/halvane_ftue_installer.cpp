/*
 * Binds the tutorial's classes in the container and registers the sorting layer that AddTo insists
 * on. The overlay is copied from the template when it is first resolved, and the cached binding
 * hands the same one to later requests. A template that is gone or lacks the controller makes that
 * resolve throw, not the installation.
 */
#include "halvane/ftue/halvane_ftue_installer.h"

#include <memory>
#include <stdexcept>

#include "halvane/ftue/ftue_families.h"
#include "halvane/ftue/halvane_ftue_control_element.h"
#include "halvane/ftue/halvane_ftue_controller.h"
#include "halvane/ftue/halvane_ftue_helper.h"
#include "halvane/ftue/halvane_ftue_system.h"
#include "platform/di/di_container.h"
#include "platform/rendering/sorting_layer.h"

namespace halvane {

void HalvaneFTUEInstaller::InstallBindings() {
  platform::DiContainer& container = Container();
  // The layer the highlighted buttons and the hand draw on.
  platform::SortingLayer::Add(HalvaneFTUEControlElement::CanvasSortingLayerName);

  FtueConditions::ForEach([&]<class T>() {
    container.Bind<IFtueCondition>().To<T>().AsCached().template WhenInjectedInto<HalvaneFTUESystem>();
  });
  container.BindInterfacesAndSelfTo<HalvaneFTUESystem>().AsCached();
  container.Bind<HalvaneFTUEController>()
      .FromMethod([overlay = overlayTemplate_](platform::DiContainer& c) -> std::shared_ptr<HalvaneFTUEController> {
        const platform::GameObject* original = overlay.Get();
        if (!original) throw std::runtime_error("The tutorial overlay template is gone or was never set");
        platform::GameObject& copy = platform::Instantiate(*original);
        auto* controller = copy.GetComponent<HalvaneFTUEController>();
        if (!controller) {
          // The copy already exists as an object of its own, so it is destroyed before the throw
          // rather than left behind.
          platform::Destroy(copy);
          throw std::runtime_error("The tutorial overlay template '" + original->Name() + "' has no HalvaneFTUEController");
        }
        c.Inject(*controller);
        // The overlay object owns the controller and lives for the run.
        return std::shared_ptr<HalvaneFTUEController>(std::shared_ptr<HalvaneFTUEController>(), controller);
      })
      .AsCached();
  container.Bind<HalvaneFTUEHelper>().AsCached();
  // NonLazy creates the listeners even if nothing else resolves them.
  FtueListeners::ForEach([&]<class T>() { container.BindInterfacesAndSelfTo<T>().AsCached().NonLazy(); });
}

}  // namespace halvane
