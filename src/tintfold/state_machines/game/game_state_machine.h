#pragma once
// The coloring scene's state machine: void while a level or picture loads,
// waiting for the first tap, tracing, painting, level completed, and the
// gallery picture's painting and completion. It follows the load signals of
// the game manager (EnterVoidStateSignal, the template's LevelStartedSignal,
// GalleryStartedSignal) and, once the scene's bindings are complete, starts
// the player's current coloring level. No state is current until the first
// of those signals arrives. A request for the current state re-enters it.
//
// Container: one per coloring scene, made eagerly, under its interfaces and
// itself (GameStateMachineInstaller).

#include <memory>
#include <vector>

#include "corbelin/utilities/log/i_log_service.h"
#include "halvane/others/state_machine/state_machine.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_subscription.h"
#include "tintfold/state_machines/game/i_game_state.h"

namespace tintfold {

class GameManager;

class GameStateMachine : public halvane::StateMachine, public platform::IInitializable {
 public:
  using Interfaces = platform::Contracts<halvane::IStateMachine, platform::ITickable, platform::IInitializable>;
  using Inject = platform::Inject<std::vector<std::shared_ptr<IGameState>>, corbelin::ILogService, platform::SignalBus,
                                  tintfold::GameManager>;

  GameStateMachine(const std::vector<std::shared_ptr<IGameState>>& listState,
                   std::shared_ptr<corbelin::ILogService> logService, std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<tintfold::GameManager> gameManager);
  ~GameStateMachine() override;

  tintfold::GameManager& GameManager() const { return *gameManager_; }

  // Starts the player's current level, not awaited.
  void Initialize() override;
  // Shows the first part's dotted guide, then waits for the tap.
  void OnLevelStarted();
  void OnGalleryStarted();

 private:
  std::shared_ptr<tintfold::GameManager> gameManager_;
  std::vector<std::shared_ptr<IGameState>> states_;
  std::vector<platform::SignalSubscription> subscriptions_;
};

}  // namespace tintfold
