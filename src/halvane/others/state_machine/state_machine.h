#pragma once
// The state-machine base of every mode.
//
// A machine holds a fixed set of states keyed by their concrete runtime type
// and switches between them on request. A transition to `next`, all inside
// the call:
//   1. when a state is current: its Exit(), then OnStateExitSignal with it,
//      then the log line "Exit <Name> State!!!";
//   2. `next` becomes current;
//   3. next.Enter();
//   4. OnStateEnterSignal with the state current after Enter returned;
//   5. the log line "Enter <Name of next> State!!!".
// A request for the current state's type exits and re-enters that state. A
// request made inside Enter runs to its end before step 4 of the outer one,
// whose signal then carries the state entered by the nested request. An
// exception from Exit leaves the current state unchanged with no signal;
// one from Enter leaves `next` current with no enter signal; both reach the
// caller.
//
// A mode derives from this class, receives its states from the container and
// requests transitions itself, as a rule by following its own change-state
// signal (FollowChangeStateSignal). Main thread only.

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "corbelin/utilities/log/i_log_service.h"
#include "halvane/others/state_machine/i_state.h"
#include "halvane/others/state_machine/i_state_machine.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_subscription.h"

namespace halvane {

// What a machine does with a change-state request for its current state's
// type.
enum class CurrentStateRequest {
  Reenter,  // exit and enter it again
  Ignore,   // drop the request: nothing exits, enters, fires or logs
};

class StateMachine : public IStateMachine, public platform::ITickable {
 public:
  using Interfaces = platform::Contracts<IStateMachine, platform::ITickable>;

  // Keys `states` by their concrete runtime types. Throws
  // corbelin::DuplicateKeyError when two states have the same type and
  // std::invalid_argument for a null entry. No state is current yet.
  StateMachine(const std::vector<std::shared_ptr<IState>>& states,
               std::shared_ptr<corbelin::ILogService> logService,
               std::shared_ptr<platform::SignalBus> signalBus);
  ~StateMachine() override;
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  std::shared_ptr<IState> CurrentState() const override { return currentState_; }

  // Transition to the state held under `stateType`; an unknown type is
  // ignored (no log, no signal, the current state stays).
  void TransitionTo(StateType stateType) override;

  // TransitionTo(StateTypeOf<TState>()).
  template <class TState>
  void TransitionTo() {
    TransitionTo(StateTypeOf<TState>());
  }

  // Sets the model of the state held under TState and enters it. Nothing
  // happens when no state is held under TState or it is not an
  // IModelState<TModel>. Runs the transition directly, without the virtual
  // TransitionTo(StateType).
  template <class TState, class TModel>
  void TransitionTo(TModel model) {
    const std::shared_ptr<IState> state = FindState(StateTypeOf<TState>());
    auto modelState = std::dynamic_pointer_cast<IModelState<TModel>>(state);
    if (!modelState) return;
    modelState->SetModel(std::move(model));
    RunTransition(state);
  }

  // Ticks the current state when it is platform::ITickable.
  void Tick() override;

  // The state held under `stateType`, or null.
  std::shared_ptr<IState> FindState(StateType stateType) const;

 protected:
  // Requests TransitionTo(signal.Type) on every fire of TSignal, a mode's
  // change-state signal (one field `Type`, a StateType), until the machine is
  // destroyed. With CurrentStateRequest::Ignore a request for the current
  // state's type is dropped.
  template <class TSignal>
  void FollowChangeStateSignal(CurrentStateRequest forCurrent) {
    subscriptions_.push_back(
        signalBus_->Subscribe<TSignal>([this, forCurrent](const TSignal& signal) {
          if (forCurrent == CurrentStateRequest::Ignore && IsCurrent(signal.Type)) return;
          TransitionTo(signal.Type);
        }));
  }

  // True when a state is current and its type is `stateType`.
  bool IsCurrent(StateType stateType) const;

  const std::shared_ptr<corbelin::ILogService>& LogService() const { return logService_; }
  const std::shared_ptr<platform::SignalBus>& Signals() const { return signalBus_; }

 private:
  void RunTransition(const std::shared_ptr<IState>& next);

  std::shared_ptr<corbelin::ILogService> logService_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::unordered_map<StateType, std::shared_ptr<IState>> typeToState_;
  std::shared_ptr<IState> currentState_;
  std::vector<platform::SignalSubscription> subscriptions_;
};

}  // namespace halvane
