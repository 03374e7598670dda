#pragma once
// The factory of AutoCooldownTimer that the screen flow binds for the whole
// app: timers come from one memory pool (empty at first, growing on demand)
// and go back to it when their countdown ends or is disposed.

#include <memory>

#include "corbelin/screenflow/utilities/auto_cooldown_timer.h"
#include "corbelin/utilities/container/memory_pool.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace corbelin {

class AutoCooldownTimerFactory : public IFactory<AutoCooldownTimer> {
 public:
  using Inject = platform::Inject<platform::SignalSink>;
  using Interfaces = platform::Contracts<IFactory<AutoCooldownTimer>>;

  explicit AutoCooldownTimerFactory(std::shared_ptr<platform::SignalSink> signalBus);

  // A spawned timer, ready for CountDown.
  std::shared_ptr<AutoCooldownTimer> Create() override;

  const MemoryPool<AutoCooldownTimer>& Pool() const { return pool_; }

 private:
  std::shared_ptr<platform::SignalSink> signalBus_;
  MemoryPool<AutoCooldownTimer> pool_;
};

}  // namespace corbelin
