#include "pellucor/main/gameplay/diy/diy_context_installer.h"

#include "pellucor/main/gameplay/diy/diy_data_manager.h"
#include "pellucor/main/gameplay/diy/pour_controller.h"

namespace pellucor {

void DIYContextInstaller::InstallBindings() {
  Container().Bind<DIYDataManager>().AsSingle();
  Container().Bind<PourController>().AsSingle();
}

}  // namespace pellucor
