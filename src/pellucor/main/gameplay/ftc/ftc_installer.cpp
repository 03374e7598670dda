/*
 * Registers the mode's parts in one container, where constructor injection joins them: each class
 * names what it needs in its Inject list.
 */
#include "pellucor/main/gameplay/ftc/ftc_installer.h"

#include "pellucor/main/gameplay/ftc/bowl/bow_item_controller.h"
#include "pellucor/main/gameplay/ftc/bowl/bowl_item_view.h"
#include "pellucor/main/gameplay/ftc/cat/ftc_cat_controller.h"
#include "pellucor/main/gameplay/ftc/cat/ftc_cat_view.h"
#include "pellucor/main/gameplay/ftc/ftc_state_family.h"
#include "pellucor/main/gameplay/ftc/ftc_state_machine.h"
#include "platform/di/di_container.h"
#include "platform/glue/binding_sources.h"

namespace pellucor {

void FtcInstaller::InstallBindings() {
  auto& container = Container();
  // Cached: the main game state machine holds the single ITickable binding.
  container.BindInterfacesAndSelfTo<FtcStateMachine>().AsCached().NonLazy();
  // The machine's constructor takes its states as a list of IState, which these bindings supply.
  FtcStates::Bind(container);
  // The view is looked for on the scene's cat object. FtcCatController names FtcCatView in its
  // Inject list, so it depends on this binding.
  container.Bind<FtcCatView>().FromFactory(platform::ComponentOnGameObject{catObj_, false}).AsSingle().NonLazy();
  container.Bind<FtcCatController>().AsSingle().NonLazy();
  container.Bind<BowlItemView>().FromFactory(platform::ComponentOnGameObject{bowlObj_, false}).AsSingle().NonLazy();
  container.Bind<BowItemController>().AsSingle().NonLazy();
}

}  // namespace pellucor
