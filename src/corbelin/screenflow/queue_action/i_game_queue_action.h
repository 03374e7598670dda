#pragma once
// The contract of an action in the per-screen action queue: something to do
// on one screen (open a popup, play a timeline or a tween, run a callback),
// after the actions it depends on have completed.
//
// An action passes through: created -> queued -> chosen (OnExecute; executing;
// it waits out its delay while still queued) -> started (OnStart; it leaves
// its queue) -> completed (OnComplete) -> disposed (events cleared, back to its
// pool when it came from one).

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corbelin/utilities/container/memory_pool.h"
#include "platform/di/lifecycle.h"

namespace corbelin {

class IGameQueueAction;

// A multicast callback taking the action. Handlers run in the order they were
// added, on a snapshot: a handler added or removed while it runs takes effect
// at the next call.
class QueueActionEvent {
 public:
  using Handler = std::function<void(IGameQueueAction&)>;
  // Adds `handler`; the returned token removes it again.
  int Add(Handler handler);
  // Removes the handler of `token`; an unknown token is ignored.
  void Remove(int token);
  void Clear() { handlers_.clear(); }
  bool Empty() const { return handlers_.empty(); }
  void Invoke(IGameQueueAction& action) const;

 private:
  struct Entry {
    int token;
    std::shared_ptr<Handler> handler;
  };
  std::vector<Entry> handlers_;
  int nextToken_ = 1;
};

class IGameQueueAction : public platform::IDisposable {
 public:
  // Identity of the action; unique within its location's queue.
  virtual const std::string& actionId() const = 0;
  // Ids of the actions that must have completed first; empty means none.
  virtual const std::vector<std::string>& dependActions() const = 0;
  // The screen id where the action runs.
  virtual const std::string& location() const = 0;
  // A free payload (a popup action carries its model here).
  virtual const std::any& state() const = 0;
  // Seconds between being chosen and starting; -1 (the default) or anything
  // not above 0 means none.
  virtual float delay() const = 0;
  // True from the moment the action is chosen until it is disposed.
  virtual bool isExecuting() const = 0;

  virtual QueueActionEvent& OnExecute() = 0;
  virtual QueueActionEvent& OnStart() = 0;
  virtual QueueActionEvent& OnComplete() = 0;

  // Chooses and runs the action.
  virtual void Execute() = 0;
  // Finishes the action: OnComplete, then Dispose.
  virtual void Complete() = 0;

  virtual IGameQueueAction& SetState(std::any state) = 0;
  virtual IGameQueueAction& SetDelay(float seconds) = 0;
  virtual IGameQueueAction& SetDependActions(std::vector<std::string> ids) = 0;
};

}  // namespace corbelin
