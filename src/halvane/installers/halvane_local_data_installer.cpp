/*
 * Binds the records first and then the controllers that work on them. The log service is resolved
 * on the spot and must be bound earlier.
 */
#include "halvane/installers/halvane_local_data_installer.h"

#include "corbelin/utilities/log/i_log_service.h"
#include "halvane/models/local_datas/template_local_data.h"
#include "platform/di/di_container.h"

namespace halvane {

void HalvaneLocalDataInstaller::InstallBindings() {
  auto& container = Container();
  BindLocalDataRecords(container, *container.Resolve<corbelin::ILogService>());
  BindDataControllers(container);
}

}  // namespace halvane
