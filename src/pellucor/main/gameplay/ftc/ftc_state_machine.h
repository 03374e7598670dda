#pragma once
// The feed-the-cat mode's own state machine: it runs one even level from
// placing the cat to passing the level, moved by ChangeFtcStateSignal. A
// request for the state that is current is dropped (nothing exits, enters
// or is logged); one for a class the machine does not hold is ignored.
// It starts with no state: the main game's feed-the-cat state asks for the
// start state at each even level, and after the end state it stays there
// until then.
//
// Bound in the main scene's container to its interfaces and itself, made at
// scene start; its states come from the feed-the-cat state family.

#include <memory>
#include <vector>

#include "halvane/others/state_machine/state_machine.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/inject.h"

namespace pellucor {

class FtcStateMachine : public halvane::StateMachine {
 public:
  using Inject = platform::Inject<std::vector<std::shared_ptr<halvane::IState>>, corbelin::ILogService,
                                  platform::SignalBus>;

  FtcStateMachine(const std::vector<std::shared_ptr<halvane::IState>>& listState,
                  std::shared_ptr<corbelin::ILogService> logService, std::shared_ptr<platform::SignalBus> signalBus);

  void OnTransition(const ChangeFtcStateSignal& signal);

 private:
  platform::SignalSubscription transitionRequests_;
};

}  // namespace pellucor
