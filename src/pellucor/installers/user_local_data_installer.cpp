/*
 * Registers the two player-data controllers as cached bindings, so those who ask for one through
 * its binding share an instance, and declares the update signal in the same container.
 */
#include "pellucor/installers/user_local_data_installer.h"

#include "pellucor/models/user_data/stackable_item_data_controller.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "pellucor/signals/update_stackable_item_signal.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus_installer.h"

namespace pellucor {

void UserLocalDataInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<UserLocalDataController>().AsCached();
  container.Bind<StackableItemDataController>().AsCached();
  platform::DeclareSignal<UpdateStackableItemSignal>(container);
}

}  // namespace pellucor
