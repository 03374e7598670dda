#pragma once
// A game event: one operation that timelines, directors and screens run by
// naming the event's class in ExecuteGameEventSignal, without holding the
// systems the event moves on.

namespace pellucor {

class IGameEvent {
 public:
  virtual ~IGameEvent() = default;
  virtual void Executor() = 0;
};

}  // namespace pellucor
