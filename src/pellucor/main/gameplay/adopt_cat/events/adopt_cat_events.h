#pragma once
// The adoption's game events: the end of one of its cut scenes moves the
// adoption state machine on by one step.

#include "pellucor/main/game_event/base_game_event.h"

namespace pellucor {

// -> PlayOutDoorState
class EndIntroOutDoorCutSceneEvent : public BaseGameEvent {
 public:
  using Inject = platform::Inject<platform::SignalBus>;
  using BaseGameEvent::BaseGameEvent;
  void Executor() override;
};
// -> IntroSelectFamilyState
class EndOutDoorCutSceneEvent : public BaseGameEvent {
 public:
  using Inject = platform::Inject<platform::SignalBus>;
  using BaseGameEvent::BaseGameEvent;
  void Executor() override;
};
// -> SelectFamilyState
class EndIntroSelectFamilyCutSceneEvent : public BaseGameEvent {
 public:
  using Inject = platform::Inject<platform::SignalBus>;
  using BaseGameEvent::BaseGameEvent;
  void Executor() override;
};
// -> GiveNameState
class EndFamilyAdoptCutSceneEvent : public BaseGameEvent {
 public:
  using Inject = platform::Inject<platform::SignalBus>;
  using BaseGameEvent::BaseGameEvent;
  void Executor() override;
};
// -> GiveNameState; bound like every event, though no content runs it.
class GiveNameCatEvent : public BaseGameEvent {
 public:
  using Inject = platform::Inject<platform::SignalBus>;
  using BaseGameEvent::BaseGameEvent;
  void Executor() override;
};

}  // namespace pellucor
