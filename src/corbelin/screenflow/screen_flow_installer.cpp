/*
 * Registers the screen flow in the container: the scene director, the screen manager, the signals
 * between them and the cooldown timer factory. Declaring the signals in one place lets both sides
 * rely on them: SceneDirector fires the two scene loading signals, and ScreenManager::Init
 * subscribes to six of the ten declared here.
 */
#include "corbelin/screenflow/screen_flow_installer.h"

#include "corbelin/screenflow/scene_director.h"
#include "corbelin/screenflow/screen_manager/screen_manager.h"
#include "corbelin/screenflow/utilities/auto_cooldown_timer_factory.h"
#include "corbelin/screenflow/signals/scene_signals.h"
#include "corbelin/screenflow/signals/screen_signals.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/glue/binding_sources.h"

namespace corbelin {

void ScreenFlowInstaller::InstallBindings() {
  platform::DiContainer& container = Container();
  container.Bind<SceneDirector>().AsCached();
  // The manager is a component, so it is made on a new game object. NonLazy creates it without
  // waiting for a first request, so it can be listening before a screen is shown.
  container.BindInterfacesAndSelfTo<ScreenManager>()
      .FromFactory(platform::NewComponentOnNewGameObject{})
      .AsSingle()
      .NonLazy();
  platform::DeclareSignal<StartLoadingNewSceneSignal>(container);
  platform::DeclareSignal<FinishLoadingNewSceneSignal>(container);
  platform::DeclareSignal<ScreenCloseSignal>(container);
  platform::DeclareSignal<ScreenShowSignal>(container);
  platform::DeclareSignal<ScreenHideSignal>(container);
  platform::DeclareSignal<ManualInitScreenSignal>(container);
  platform::DeclareSignal<ScreenSelfDestroyedSignal>(container);
  platform::DeclareSignal<PopupShowedSignal>(container);
  platform::DeclareSignal<PopupHiddenSignal>(container);
  platform::DeclareSignal<PopupBlurBgShowedSignal>(container);
  // Countdown timers come from a pool of reusable timers.
  container.BindInterfacesAndSelfTo<AutoCooldownTimerFactory>().AsCached();
}

}  // namespace corbelin
