#include "corbelin/blueprint/blueprint_services_installer.h"

namespace corbelin {

void BlueprintServicesInstaller::InstallBindings() {}

}  // namespace corbelin
