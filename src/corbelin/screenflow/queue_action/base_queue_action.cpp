/*
 * Carries one action through its run. Execute raises onExecute_, Action raises onStart_ at once or
 * after the delay, and Complete raises onComplete_ and then calls Dispose, which drops the
 * handlers and hands a pooled action back. running_ is filled in Execute and emptied in Dispose,
 * so in between the action needs no outside owner.
 */
#include "corbelin/screenflow/queue_action/base_queue_action.h"

#include <algorithm>
#include <utility>

#include "platform/reactive/frame_streams.h"

namespace corbelin {

// [SECTION] QueueActionEvent

int QueueActionEvent::Add(Handler handler) {
  const int token = nextToken_++;
  handlers_.push_back({token, std::make_shared<Handler>(std::move(handler))});
  return token;
}

void QueueActionEvent::Remove(int token) {
  std::erase_if(handlers_, [token](const Entry& entry) { return entry.token == token; });
}

// Walks a copy, because a handler may change the list while it is being called: a Complete from
// inside an OnStart handler ends in Clear on this same event. The copied entries share their
// handlers, so one removed meanwhile is still called in this round.
void QueueActionEvent::Invoke(IGameQueueAction& action) const {
  const std::vector<Entry> snapshot = handlers_;
  for (const auto& entry : snapshot) {
    if (*entry.handler) (*entry.handler)(action);
  }
}

// [SECTION] BaseQueueAction

BaseQueueAction::BaseQueueAction(std::string actionId, std::string location)
    : actionId_(std::move(actionId)), location_(std::move(location)) {}

void BaseQueueAction::Execute() {
  // The handlers may drop the last outside reference to this action.
  const std::shared_ptr<BaseQueueAction> keep = weak_from_this().lock();
  onExecute_.Invoke(*this);
  isExecuting_ = true;
  running_ = keep;
  if (delay_ > 0) {
    delayTimer_ = platform::Timer(delay_).Subscribe([this](std::int64_t) {
      // Action() may complete the action and so release running_; `self` holds it until this
      // callback has ended.
      const std::shared_ptr<BaseQueueAction> self = weak_from_this().lock();
      delayTimer_.Dispose();
      Action();
    });
  } else {
    Action();
  }
}

void BaseQueueAction::Action() { onStart_.Invoke(*this); }

void BaseQueueAction::Complete() {
  const std::shared_ptr<BaseQueueAction> keep = weak_from_this().lock();
  onComplete_.Invoke(*this);
  Dispose();
}

void BaseQueueAction::Dispose() {
  // Released last: this call may hold the last reference.
  const std::shared_ptr<BaseQueueAction> keep = std::move(running_);
  // OnSpawned does not touch the events, so they must be empty before the action goes back to its
  // pool.
  onExecute_.Clear();
  onStart_.Clear();
  onComplete_.Clear();
  delayTimer_.Dispose();
  isExecuting_ = false;
  if (IMemoryPool<BaseQueueAction>* pool = pool_) pool->Despawn(*this);
}

IGameQueueAction& BaseQueueAction::SetState(std::any state) {
  state_ = std::move(state);
  return *this;
}

IGameQueueAction& BaseQueueAction::SetDelay(float seconds) {
  delay_ = seconds;
  return *this;
}

IGameQueueAction& BaseQueueAction::SetDependActions(std::vector<std::string> ids) {
  dependActions_ = std::move(ids);
  return *this;
}

void BaseQueueAction::OnSpawned(IMemoryPool<BaseQueueAction>& pool, std::string actionId, std::string location) {
  actionId_ = std::move(actionId);
  location_ = std::move(location);
  isExecuting_ = false;
  dependActions_.clear();
  state_.reset();
  delay_ = -1.0F;
  pool_ = &pool;
}

void BaseQueueAction::OnDespawned() { pool_ = nullptr; }

}  // namespace corbelin
