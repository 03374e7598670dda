#include "halvane/installers/halvane_services_installer.h"

#include "halvane/scenes/features_config/halvane_feature_config.h"

namespace halvane {

void HalvaneServicesInstaller::InstallBindings() {
  Container().BindInterfacesAndSelfTo<HalvaneFeatureConfig>().AsSingle().NonLazy();
}

}  // namespace halvane
