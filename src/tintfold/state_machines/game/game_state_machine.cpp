/*
 * Turns the load signals into state changes and ties the states to their machine. Initialize only
 * asks the game manager to start a level; the transitions here follow from the signals that
 * arrive.
 */
#include "tintfold/state_machines/game/game_state_machine.h"

#include <utility>

#include "halvane/signals/level_signals.h"
#include "tintfold/gameplay/game_manager.h"
#include "tintfold/gameplay/level/level.h"
#include "tintfold/signals/coloring_signals.h"
#include "tintfold/state_machines/game/game_states.h"

namespace tintfold {
namespace {

// A vector of derived pointers does not convert to a vector of base pointers, so the range
// constructor converts them one by one; both vectors share ownership of the states.
std::vector<std::shared_ptr<halvane::IState>> AsStates(const std::vector<std::shared_ptr<IGameState>>& states) {
  return {states.begin(), states.end()};
}

}  // namespace

GameStateMachine::GameStateMachine(const std::vector<std::shared_ptr<IGameState>>& listState,
                                   std::shared_ptr<corbelin::ILogService> logService,
                                   std::shared_ptr<platform::SignalBus> signalBus,
                                   std::shared_ptr<tintfold::GameManager> gameManager)
    : StateMachine(AsStates(listState), std::move(logService), signalBus),
      gameManager_(std::move(gameManager)),
      states_(listState) {
  // The back pointers are set before subscribing, because a state entered through a signal may use
  // its machine at once, as the waiting state does.
  for (const auto& state : states_) state->SetStateMachine(this);
  subscriptions_.push_back(signalBus->Subscribe<halvane::LevelStartedSignal>([this] { OnLevelStarted(); }));
  subscriptions_.push_back(signalBus->Subscribe<GalleryStartedSignal>([this] { OnGalleryStarted(); }));
  subscriptions_.push_back(
      signalBus->Subscribe<EnterVoidStateSignal>([this] { TransitionTo<GameVoidState>(); }));
}

GameStateMachine::~GameStateMachine() {
  // The states are shared and may outlive the machine, so their raw pointers to it are cleared.
  for (const auto& state : states_) state->SetStateMachine(nullptr);
}

void GameStateMachine::Initialize() { gameManager_->StartCurrentLevelAsync().Forget(); }

void GameStateMachine::OnLevelStarted() {
  // The guide is created before the transition, since entering the waiting state can lead straight
  // on to drawing. A level without parts, or with a dead first reference, still goes to waiting.
  if (Level* level = gameManager_->CurrentLevel(); level && !level->LevelParts.empty()) {
    if (LevelPart* first = level->LevelParts.front().Get()) first->CreateDotLine();
  }
  TransitionTo<GameWaitingStateState>();
}

void GameStateMachine::OnGalleryStarted() { TransitionTo<GameGalleryModeState>(); }

}  // namespace tintfold
