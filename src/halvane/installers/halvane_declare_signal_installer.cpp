/*
 * Declares the template's signals on a signal bus. The installer only finds the bus in its
 * container and hands it to DeclareTemplateSignals, which takes any bus and so needs no container.
 */
#include "halvane/installers/halvane_declare_signal_installer.h"

#include "corbelin_services/remote_config/i_remote_config.h"
#include "halvane/ftue/ftue_signals.h"
#include "halvane/others/state_machine/state_signals.h"
#include "halvane/signals/currency_signals.h"
#include "halvane/signals/level_signals.h"
#include "halvane/signals/tutorial_completion_signal.h"
#include "platform/di/di_container.h"

namespace halvane {

void DeclareTemplateSignals(platform::SignalBus& signalBus) {
  signalBus.DeclareSignal<TutorialCompletionSignal>();
  signalBus.DeclareSignal<FTUEButtonClickSignal>();
  signalBus.DeclareSignal<FTUEDoActionSignal>();
  signalBus.DeclareSignal<FTUETriggerSignal>();
  signalBus.DeclareSignal<OnNotEnoughCurrencySignal>();
  signalBus.DeclareSignal<OnUpdateCurrencySignal>();
  signalBus.DeclareSignal<LevelStartedSignal>();
  signalBus.DeclareSignal<LevelEndedSignal>();
  signalBus.DeclareSignal<LevelSkippedSignal>();
  // This signal belongs to the corbelin services, but is declared here along with the template's
  // own.
  signalBus.DeclareSignal<corbelin::RemoteConfigFetchedSucceededSignal>();
  signalBus.DeclareSignal<OnStateEnterSignal>();
  signalBus.DeclareSignal<OnStateExitSignal>();
}

void HalvaneDeclareSignalInstaller::InstallBindings() {
  // Resolved during the install itself, so the bus must already be bound when this installer runs.
  DeclareTemplateSignals(*Container().Resolve<platform::SignalBus>());
}

}  // namespace halvane
