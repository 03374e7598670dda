/*
 * Declares the coloring signals on the bus resolved from the container, which therefore has to be
 * bound before this installer runs; TintfoldInstaller installs SignalBusInstaller just ahead of
 * it.
 */
#include "tintfold/installers/signal_declaration_installer.h"

#include "platform/di/di_container.h"
#include "platform/di/signal_bus.h"
#include "tintfold/signals/coloring_signals.h"

namespace tintfold {

void SignalDeclarationInstaller::InstallBindings() {
  auto bus = Container().Resolve<platform::SignalBus>();
  bus->DeclareSignal<UndoSignal>();
  bus->DeclareSignal<TapToStartSignal>();
  bus->DeclareSignal<GalleryStartedSignal>();
  bus->DeclareSignal<ChangeBrushSignal>();
  bus->DeclareSignal<EnterVoidStateSignal>();
}

}  // namespace tintfold
