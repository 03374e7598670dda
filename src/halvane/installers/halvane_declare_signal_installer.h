#pragma once
// The template's signal declarations, made on the project container's bus
// before anything fires or subscribes to them.

#include "platform/di/installer.h"
#include "platform/di/signal_bus.h"

namespace halvane {

// Declares, in this order: TutorialCompletionSignal, FTUEButtonClickSignal,
// FTUEDoActionSignal, FTUETriggerSignal, OnNotEnoughCurrencySignal,
// OnUpdateCurrencySignal, LevelStartedSignal, LevelEndedSignal,
// LevelSkippedSignal, OnStateEnterSignal and OnStateExitSignal.
void DeclareTemplateSignals(platform::SignalBus& signalBus);

// Runs DeclareTemplateSignals on the container's SignalBus (bound before).
class HalvaneDeclareSignalInstaller final : public platform::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace halvane
