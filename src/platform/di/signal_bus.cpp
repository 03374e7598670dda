/*
 * Routes signals by type to a channel on the nearest declaring bus, walking up the parents.
 * Subscribing and unsubscribing copy the channel's handler list and swap in the copy under its
 * mutex, so a fire locks only to take the current list. Each handler's alive flag stops delivery
 * from lists taken earlier.
 */
#include "platform/di/signal_bus.h"

#include <algorithm>
#include <mutex>

namespace platform {

void SignalSubscription::Unsubscribe() {
  if (!handler_) return;
  // Cleared before the list is edited, because a running fire may hold an older list that still
  // contains this handler.
  handler_->alive.store(false, std::memory_order_release);
  if (auto channel = channel_.lock()) {
    std::lock_guard lock(channel->mutex);
    auto next = std::make_shared<detail::HandlerList>(*channel->handlers);
    std::erase(*next, handler_);
    channel->handlers = std::move(next);
  }
  channel_.reset();
  handler_.reset();
}

std::shared_ptr<detail::SignalChannel> SignalSink::FindChannel(TypeId type) const {
  for (const SignalSink* bus = this; bus; bus = bus->parent_.get()) {
    // Released before the parent is searched, so the walk holds one bus's lock at a time.
    std::shared_lock lock(bus->channelsMutex_);
    auto it = bus->channels_.find(type);
    if (it != bus->channels_.end()) return it->second;
  }
  return nullptr;
}

void SignalSink::DeclareRaw(TypeId type) {
  std::unique_lock lock(channelsMutex_);
  // A new type gets a null entry here; an existing channel is kept along with its subscribers.
  auto& channel = channels_[type];
  if (!channel) {
    channel = std::make_shared<detail::SignalChannel>();
    channel->type = type;
  }
}

SignalSubscription SignalSink::SubscribeRaw(TypeId type, std::function<void(const void*)> call) {
  std::shared_ptr<detail::SignalChannel> channel = FindChannel(type);
  if (!channel) {
    throw SignalError("Signal '" + TypeName(type) +
                      "' was subscribed to but is not declared; call DeclareSignal first");
  }
  auto handler = std::make_shared<detail::SignalHandler>();
  handler->call = std::move(call);
  {
    std::lock_guard lock(channel->mutex);
    auto next = std::make_shared<detail::HandlerList>(*channel->handlers);
    next->push_back(handler);
    channel->handlers = std::move(next);
  }
  return SignalSubscription(channel, std::move(handler));
}

bool SignalSink::FireRaw(TypeId type, const void* signal, bool required) {
  std::shared_ptr<detail::SignalChannel> channel = FindChannel(type);
  if (!channel) {
    if (!required) return false;
    throw SignalError("Signal '" + TypeName(type) +
                      "' was fired but is not declared; call DeclareSignal first");
  }
  std::shared_ptr<const detail::HandlerList> snapshot;
  {
    std::lock_guard lock(channel->mutex);
    snapshot = channel->handlers;
  }
  // The snapshot shares ownership of its handlers, so one that unsubscribes itself is not
  // destroyed during its own call.
  for (const auto& handler : *snapshot) {
    if (handler->alive.load(std::memory_order_acquire)) handler->call(signal);
  }
  return true;
}

}  // namespace platform
