#pragma once
// BaseQueueAction: the plain base of every queued action. On its own it only
// raises OnStart when it runs; whoever queued it calls Complete when its work
// is done. Subclasses put their work in Action().
//
// Actions are held by std::shared_ptr (the queue keeps them while they wait,
// a running action keeps itself). Actions made from a MemoryPool go back to
// it when disposed; actions made with `new` have no pool. Main thread only.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "corbelin/screenflow/queue_action/i_game_queue_action.h"
#include "corbelin/utilities/container/memory_pool.h"
#include "platform/reactive/subscription.h"

namespace corbelin {

class BaseQueueAction : public IGameQueueAction, public std::enable_shared_from_this<BaseQueueAction> {
 public:
  // Not executing, no dependencies, no state, no delay (-1).
  BaseQueueAction(std::string actionId, std::string location);
  ~BaseQueueAction() override = default;
  BaseQueueAction(const BaseQueueAction&) = delete;
  BaseQueueAction& operator=(const BaseQueueAction&) = delete;

  const std::string& actionId() const override { return actionId_; }
  void SetActionId(std::string id) { actionId_ = std::move(id); }
  const std::vector<std::string>& dependActions() const override { return dependActions_; }
  const std::string& location() const override { return location_; }
  void SetLocation(std::string location) { location_ = std::move(location); }
  const std::any& state() const override { return state_; }
  float delay() const override { return delay_; }
  bool isExecuting() const override { return isExecuting_; }
  void SetIsExecuting(bool executing) { isExecuting_ = executing; }

  QueueActionEvent& OnExecute() override { return onExecute_; }
  QueueActionEvent& OnStart() override { return onStart_; }
  QueueActionEvent& OnComplete() override { return onComplete_; }

  // OnExecute, then executing; after `delay` seconds of game time (at once
  // without a delay) Action().
  void Execute() override;
  // OnComplete, then Dispose. A second call finds no handlers.
  void Complete() override;
  // Clears the three events, stops a pending delay, ends executing, and goes
  // back to the pool it came from (if any).
  void Dispose() override;

  IGameQueueAction& SetState(std::any state) override;
  IGameQueueAction& SetDelay(float seconds) override;
  IGameQueueAction& SetDependActions(std::vector<std::string> ids) override;

  // The pool hooks (MemoryPool<BaseQueueAction>::Spawn(actionId, location)):
  // a spawned action starts afresh under the given id and location.
  void OnSpawned(IMemoryPool<BaseQueueAction>& pool, std::string actionId, std::string location);
  void OnDespawned();
  // The pool this action came from, or null.
  IMemoryPool<BaseQueueAction>* Pool() const { return pool_; }

 protected:
  // The work of the action; the base raises OnStart.
  virtual void Action();

 private:
  std::string actionId_;
  std::vector<std::string> dependActions_;
  std::string location_;
  std::any state_;
  float delay_ = -1.0F;
  bool isExecuting_ = false;
  QueueActionEvent onExecute_;
  QueueActionEvent onStart_;
  QueueActionEvent onComplete_;
  IMemoryPool<BaseQueueAction>* pool_ = nullptr;
  platform::Subscription delayTimer_;
  // Held from Execute to Dispose: a running action keeps itself alive after
  // it has left its queue, until it completes.
  std::shared_ptr<BaseQueueAction> running_;
};

}  // namespace corbelin
