#pragma once
// The game events of a cut scene's choice and endings. Each asks the
// cut-scene state machine for one state; the timelines and directors run
// them through ExecuteGameEventSignal.

#include "pellucor/main/game_event/base_game_event.h"

namespace pellucor {

// The choice marker of a timeline: the choice screen.
class SelectCutSceneEvent : public BaseGameEvent {
 public:
  using Inject = platform::Inject<platform::SignalBus>;
  using BaseGameEvent::BaseGameEvent;
  void Executor() override;
};

// A branch without further branches ended, with option Good / Bad / Hybrid.
class GoodEndCutSceneEvent : public BaseGameEvent {
 public:
  using Inject = platform::Inject<platform::SignalBus>;
  using BaseGameEvent::BaseGameEvent;
  void Executor() override;
};
class BadEndCutSceneEvent : public BaseGameEvent {
 public:
  using Inject = platform::Inject<platform::SignalBus>;
  using BaseGameEvent::BaseGameEvent;
  void Executor() override;
};
class HybridEndCutSceneEvent : public BaseGameEvent {
 public:
  using Inject = platform::Inject<platform::SignalBus>;
  using BaseGameEvent::BaseGameEvent;
  void Executor() override;
};

}  // namespace pellucor
