#pragma once
// The contracts of the states a StateMachine switches between.

namespace halvane {

// One state of a mode. The machine calls Exit on the state it leaves and
// Enter on the state it enters; a state is created once and reused for every
// visit. A state that also implements platform::ITickable is ticked by its
// machine while it is current.
class IState {
 public:
  virtual ~IState() = default;
  virtual void Enter() = 0;
  virtual void Exit() = 0;
};

// Implemented beside IState (or a mode's state contract) by a state that
// takes a model before it is entered (StateMachine::TransitionTo<TState,
// TModel>). The model is set first, so Enter can read it.
template <class TModel>
class IModelState {
 public:
  virtual ~IModelState() = default;
  virtual void SetModel(TModel model) = 0;
};

}  // namespace halvane
