#include "pellucor/installers/pellucor_installer.h"

#include "pellucor/main/systems/remote_config/pellucor_remote_config.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/signal_bus_installer.h"

namespace pellucor {

void PellucorInstaller::BindSignal() { platform::DeclareSignal<ShowSkinSignal>(Container()); }

void PellucorInstaller::InstallBindings() {
  BindSignal();
  auto& container = Container();
  // Read once per visit of the main scene.
  container.Bind<PellucorRemoteConfig>().AsSingle().NonLazy();
  // The skin preview, the daily-reward item and pack helpers, the hand
  // tutorial, the runtime data, the fly reward, the bubbles, the question
  // systems and the piggy bank are bound after this line, in that order, by
  // the features that bring them.
}

}  // namespace pellucor
