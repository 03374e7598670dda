/*
 * Builds and hands out pooled timers; the pool's maker reads signalBus_ through the captured this,
 * so the factory must keep its address.
 */
#include "corbelin/screenflow/utilities/auto_cooldown_timer_factory.h"

#include <utility>

namespace corbelin {

AutoCooldownTimerFactory::AutoCooldownTimerFactory(std::shared_ptr<platform::SignalSink> signalBus)
    : signalBus_(std::move(signalBus)),
      pool_([this] { return std::make_shared<AutoCooldownTimer>(signalBus_); }) {}

std::shared_ptr<AutoCooldownTimer> AutoCooldownTimerFactory::Create() { return pool_.Spawn(); }

}  // namespace corbelin
