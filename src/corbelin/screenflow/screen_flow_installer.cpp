#include "corbelin/screenflow/screen_flow_installer.h"

namespace corbelin {

void ScreenFlowInstaller::InstallBindings() {}

}  // namespace corbelin
