/*
 * Looks up states by runtime type and runs each switch synchronously in RunTransition, the one
 * place that changes currentState_. Both kinds of TransitionTo end there, so exit, enter, signals
 * and logs keep one order.
 */
#include "halvane/others/state_machine/state_machine.h"

#include <stdexcept>
#include <string>

#include "corbelin/utilities/errors.h"
#include "halvane/others/state_machine/state_signals.h"
#include "platform/di/type_name.h"

namespace halvane {

namespace {

std::string ShortName(const IState& state) { return platform::ShortTypeName(typeid(state)); }

}  // namespace

StateMachine::StateMachine(const std::vector<std::shared_ptr<IState>>& states,
                           std::shared_ptr<corbelin::ILogService> logService,
                           std::shared_ptr<platform::SignalBus> signalBus)
    : logService_(std::move(logService)), signalBus_(std::move(signalBus)) {
  for (const std::shared_ptr<IState>& state : states) {
    if (!state) throw std::invalid_argument("StateMachine: the state list holds a null state");
    if (!typeToState_.emplace(StateTypeOf(*state), state).second) {
      throw corbelin::DuplicateKeyError(ShortName(*state));
    }
  }
}

// The subscriptions are the last member and so are destroyed first, while the states and the bus
// pointer still exist.
StateMachine::~StateMachine() = default;

void StateMachine::TransitionTo(StateType stateType) {
  if (const std::shared_ptr<IState> next = FindState(stateType)) RunTransition(next);
}

void StateMachine::Tick() {
  // The cast gives null for no state or a state that does not tick. The local pointer keeps the
  // state alive if its Tick switches to another.
  if (auto tickable = std::dynamic_pointer_cast<platform::ITickable>(currentState_)) tickable->Tick();
}

std::shared_ptr<IState> StateMachine::FindState(StateType stateType) const {
  const auto found = typeToState_.find(stateType);
  return found == typeToState_.end() ? nullptr : found->second;
}

bool StateMachine::IsCurrent(StateType stateType) const {
  return currentState_ && StateTypeOf(*currentState_) == stateType;
}

void StateMachine::RunTransition(const std::shared_ptr<IState>& next) {
  // Until Exit and the exit signal are done, CurrentState still returns the state being left.
  if (const std::shared_ptr<IState> leaving = currentState_) {
    leaving->Exit();
    signalBus_->Fire(OnStateExitSignal(leaving));
    logService_->Log("Exit " + ShortName(*leaving) + " State!!!", corbelin::LogLevel::LOG);
  }
  currentState_ = next;
  next->Enter();
  // Reads currentState_ rather than next: if A's Enter moves on to B, this outer signal carries B,
  // while the log line below still names A and comes after B's.
  signalBus_->Fire(OnStateEnterSignal(currentState_));
  logService_->Log("Enter " + ShortName(*next) + " State!!!", corbelin::LogLevel::LOG);
}

}  // namespace halvane
