#include "pellucor/installers/pellucor_installer.h"

#include "pellucor/main/systems/remote_config/pellucor_remote_config.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/signal_bus_installer.h"

namespace pellucor {

void PellucorInstaller::BindSignal() { platform::DeclareSignal<ShowSkinSignal>(Container()); }

void PellucorInstaller::InstallBindings() {
  BindSignal();
  auto& container = Container();
  // Read once per visit of the main scene.
  container.Bind<PellucorRemoteConfig>().AsSingle().NonLazy();
  // The cat-scale helper, the daily-reward item and pack helpers, the
  // notification handler, feature unlock and the hand tutorial are bound
  // here, in that order, by the features that bring them.
  container.Bind<RunTimeData>().AsSingle();
  // Then the fly reward, the bubbles, the question systems, the piggy bank
  // and the skin preview, in that order, by the features that bring them.
}

}  // namespace pellucor
