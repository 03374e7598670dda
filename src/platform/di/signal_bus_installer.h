#pragma once
// Binds the container's SignalBus (and its SignalSink side) as one instance.
// Installed on a child container, the new bus sees the parent's signals.

#include "platform/di/di_container.h"
#include "platform/di/installer.h"
#include "platform/di/signal_bus.h"

namespace platform {

class SignalBusInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

// Declares signal T on the container's bus (as installers do).
template <class T>
void DeclareSignal(DiContainer& container) {
  container.Resolve<SignalBus>()->DeclareSignal<T>();
}

}  // namespace platform
