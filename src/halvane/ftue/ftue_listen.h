#pragma once
// What triggers tutorial steps. A listener follows something in the game and
// fires FTUETriggerSignal for the steps it concerns; the tutorial system
// decides whether they show.

#include <memory>
#include <string>
#include <utility>

#include "halvane/ftue/halvane_ftue_blueprint.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_subscription.h"

namespace halvane {

class FTUEBaseListen : public platform::IInitializable {
 public:
  using Interfaces = platform::Contracts<platform::IInitializable>;

  FTUEBaseListen(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<HalvaneFTUEBlueprint> ftueBlueprint)
      : signalBus_(std::move(signalBus)), ftueBlueprint_(std::move(ftueBlueprint)) {}

  void Initialize() final { InitInternal(); }
  void FireFtueTriggerSignal(const std::string& stepId);

 protected:
  virtual void InitInternal() = 0;
  platform::SignalBus& SignalBus() const { return *signalBus_; }
  const HalvaneFTUEBlueprint& FtueBlueprint() const { return *ftueBlueprint_; }

 private:
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<HalvaneFTUEBlueprint> ftueBlueprint_;
};

// Triggers, when a screen shows, every step of that screen's presenter class
// that has EnableTrigger, in table order.
class FTUEListenScreenShow final : public FTUEBaseListen {
 public:
  using Inject = platform::Inject<platform::SignalBus, HalvaneFTUEBlueprint>;
  using FTUEBaseListen::FTUEBaseListen;

 protected:
  void InitInternal() override;

 private:
  platform::SignalSubscription screenShow_;
};

}  // namespace halvane
