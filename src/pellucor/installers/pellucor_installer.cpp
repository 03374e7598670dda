#include "pellucor/installers/pellucor_installer.h"

#include "pellucor/main/systems/bubble_chat/bubble_chat_system.h"
#include "pellucor/main/systems/feature_unlock/feature_unlock_system.h"
#include "pellucor/main/systems/remote_config/pellucor_remote_config.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/systems/tutorial/tutorial_system.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/signal_bus_installer.h"

namespace pellucor {

void PellucorInstaller::BindSignal() { platform::DeclareSignal<ShowSkinSignal>(Container()); }

void PellucorInstaller::InstallBindings() {
  BindSignal();
  auto& container = Container();
  // Read once per visit of the main scene.
  container.Bind<PellucorRemoteConfig>().AsSingle().NonLazy();
  // The cat-scale helper, the daily-reward item and pack helpers and the
  // notification handler are bound here, in that order, by the features
  // that bring them.
  container.Bind<FeatureUnlockSystem>().AsSingle();
  container.Bind<TutorialSystem>().AsSingle();
  container.Bind<RunTimeData>().AsSingle();
  // The fly reward comes here with its screens.
  container.Bind<BubbleChatSystem>().AsSingle();
  // Then the question systems, the piggy bank and the skin preview, in that
  // order, by the features that bring them.
}

}  // namespace pellucor
