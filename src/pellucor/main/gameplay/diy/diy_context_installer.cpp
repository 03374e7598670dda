/*
 * Binds the objects of the DIY mode as single instances that share the scene's container, with the
 * view taken from the scene hierarchy.
 */
#include "pellucor/main/gameplay/diy/diy_context_installer.h"

#include "pellucor/main/gameplay/diy/diy_data_manager.h"
#include "pellucor/main/gameplay/diy/diy_interstitial_manager.h"
#include "pellucor/main/gameplay/diy/diy_state_family.h"
#include "pellucor/main/gameplay/diy/diy_state_machine.h"
#include "pellucor/main/gameplay/diy/diy_view.h"
#include "pellucor/main/gameplay/diy/mix_controller.h"
#include "pellucor/main/gameplay/diy/pour_controller.h"
#include "platform/di/di_container.h"
#include "platform/glue/binding_sources.h"

namespace pellucor {

void DIYContextInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<DIYView>().FromFactory(platform::ComponentInHierarchy{}).AsSingle();
  container.Bind<DIYDataManager>().AsSingle().NonLazy();
  // The machine subscribes to ChangeDIYStateSignal in its constructor, so it has to exist before
  // the first request is fired.
  container.Bind<DIYStateMachine>().AsSingle().NonLazy();
  DIYStates::Bind(container);
  container.Bind<PourController>().AsSingle();
  container.Bind<MixController>().AsSingle();
  // The time of the last shown ad lives in this instance; a second one would start as never shown
  // and pass the cap.
  container.Bind<DIYInterstitialManager>().AsSingle();
}

}  // namespace pellucor
