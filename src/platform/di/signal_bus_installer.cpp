/*
 * Binds one bus whose factory runs on resolve: it asks the parent container, if any, for a bus and
 * links the new one to it.
 */
#include "platform/di/signal_bus_installer.h"

#include "platform/di/di_container.h"

namespace platform {

void SignalBusInstaller::InstallBindings() {
  Container()
      .Bind<SignalBus, SignalSink>()
      .AsSingle()
      .FromMethod([](DiContainer& container) {
        std::shared_ptr<SignalBus> parentBus =
            container.Parent() ? container.Parent()->TryResolve<SignalBus>() : nullptr;
        return std::make_shared<SignalBus>(std::move(parentBus));
      });
}

}  // namespace platform
