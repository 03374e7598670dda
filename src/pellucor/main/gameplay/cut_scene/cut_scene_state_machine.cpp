/*
 * Drives the cut-scene states from bus signals: both subscriptions made in the constructor end in
 * OnTransition, which does the filtering.
 */
#include "pellucor/main/gameplay/cut_scene/cut_scene_state_machine.h"

#include "halvane/others/state_machine/state_signals.h"
#include "pellucor/main/game_state/states/cut_scene_state.h"
#include "pellucor/main/gameplay/cut_scene/states/cutscene_states.h"

namespace pellucor {

// The bus is copied into the base, not moved, because the body still subscribes through it.
CutSceneStateMachine::CutSceneStateMachine(const std::vector<std::shared_ptr<halvane::IState>>& listState,
                                           std::shared_ptr<corbelin::ILogService> logService,
                                           std::shared_ptr<platform::SignalBus> signalBus)
    : StateMachine(listState, std::move(logService), signalBus) {
  transitionRequests_ = signalBus->Subscribe<ChangeCutSceneStateSignal>(
      [this](const ChangeCutSceneStateSignal& signal) { OnTransition(signal); });
  // The cast picks out the main machine's cut-scene state from other exits. Without a current
  // state there is nothing to leave, so the machine stays stateless instead of entering idle.
  mainStateExits_ = signalBus->Subscribe<halvane::OnStateExitSignal>([this](const halvane::OnStateExitSignal& signal) {
    if (std::dynamic_pointer_cast<CutSceneState>(signal.State) && CurrentState()) {
      OnTransition(ChangeCutSceneStateSignal{typeid(IdleCutsceneState)});
    }
  });
}

void CutSceneStateMachine::OnTransition(const ChangeCutSceneStateSignal& signal) {
  if (IsCurrent(signal.Type)) return;
  TransitionTo(signal.Type);
}

}  // namespace pellucor
