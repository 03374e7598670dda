/*
 * Binds the game state machine as a single eager instance and then each type in the GameStates
 * tuple as an IGameState for it, so a state is added by extending that tuple.
 */
#include "tintfold/installers/game_state_machine_installer.h"

#include <tuple>

#include "platform/di/di_container.h"
#include "tintfold/gameplay/brush.h"
#include "tintfold/gameplay/game_manager.h"
#include "tintfold/state_machines/game/game_state_machine.h"
#include "tintfold/state_machines/game/game_states.h"

namespace tintfold {
namespace {

// The tuple pointer serves only to deduce States and is never dereferenced, which is why the
// caller can pass a null one. The fold expression then makes one binding per type.
template <class... States>
void BindStates(platform::DiContainer& container, std::tuple<States...>*) {
  (container.Bind<IGameState>().To<States>().AsCached().template WhenInjectedInto<GameStateMachine>(), ...);
}

}  // namespace

void GameStateMachineInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<GameStateMachine>().AsSingle().NonLazy();
  BindStates(container, static_cast<GameStates*>(nullptr));
}

}  // namespace tintfold
