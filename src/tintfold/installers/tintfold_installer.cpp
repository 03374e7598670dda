/*
 * Wires up the coloring scene's container. The bus comes first and its signals second, then the
 * base scene bindings, the page, the state machine and the board pieces. Pieces that live in the
 * scene are looked up there by ComponentInHierarchy, while the others are built by the container.
 * Ads, haptics and the main scene loader come last and are bound only where no binding exists yet.
 */
#include "tintfold/installers/tintfold_installer.h"

#include <memory>
#include <stdexcept>

#include "halvane/scenes/loading/halvane_loading_scene_installer.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/di/type_name.h"
#include "platform/scene/scene_manager.h"
#include "tintfold/common/coloring_ads.h"
#include "tintfold/common/coloring_haptics.h"
#include "tintfold/common/main_scene_loader.h"
#include "tintfold/gameplay/brush.h"
#include "tintfold/gameplay/camera_manager.h"
#include "tintfold/gameplay/game_manager.h"
#include "tintfold/gameplay/highlight_controller.h"
#include "tintfold/gameplay/mark_manager.h"
#include "tintfold/gameplay/vfx_manager.h"
#include "tintfold/installers/game_state_machine_installer.h"
#include "tintfold/installers/signal_declaration_installer.h"
#include "tintfold/ui/page/mirravel_page_screen_presenter.h"

namespace tintfold {
namespace {

// The first component C in the loaded scenes (inactive objects included),
// injected by the container; the scene object owns it.
struct ComponentInHierarchy {
  template <class C>
  std::shared_ptr<C> Create(platform::DiContainer& container) const {
    C* found = platform::SceneManager::Require().FindFirstObjectOfType<C>(true);
    // The bindings that use this factory are NonLazy, so a scene lacking the component fails when
    // the eager objects are made, not at some later first use.
    if (!found) throw std::runtime_error("The coloring scene has no " + platform::TypeName<C>());
    container.Inject(*found);
    // The aliasing constructor with an empty owner gives a pointer that is not null but owns
    // nothing, so releasing it never deletes the component. It is valid only while the scene
    // object lives.
    return std::shared_ptr<C>(std::shared_ptr<C>(), found);
  }
};

}  // namespace

void TintfoldInstaller::InstallBindings() {
  auto& container = Container();
  Install<platform::SignalBusInstaller>();
  // Resolves the bus in its own InstallBindings, so it cannot move above SignalBusInstaller.
  Install<SignalDeclarationInstaller>();
  BaseSceneInstaller::InstallBindings();
  halvane::BindLoadingScreenPresenter<MirravelPageScreenPresenter>(container);
  Install<GameStateMachineInstaller>();
  container.Bind<Brush>().FromFactory(ComponentInHierarchy{}).AsSingle().NonLazy();
  container.Bind<HighlightController>().AsSingle().NonLazy();
  container.Bind<CameraManager>().FromFactory(ComponentInHierarchy{}).AsSingle().NonLazy();
  container.Bind<GameManager>().FromFactory(ComponentInHierarchy{}).AsSingle().NonLazy();
  container.Bind<VFXManager>().AsSingle().NonLazy();
  container.Bind<MarkManager>().AsSingle().NonLazy();
  // Testing for a binding first lets one installed earlier win and avoids a second binding of the
  // same interface. The same holds for haptics and the scene loader below.
  if (!container.HasBinding<IColoringAds>()) container.Bind<IColoringAds>().To<AdServicesColoringAds>().AsSingle();
  if (!container.HasBinding<IColoringHaptics>()) {
    container.Bind<IColoringHaptics>().To<SilentColoringHaptics>().AsSingle();
  }
  if (!container.HasBinding<IMainSceneLoader>()) {
    container.Bind<IMainSceneLoader>().To<SceneDirectorMainSceneLoader>().AsSingle();
  }
}

}  // namespace tintfold
