#include "corbelin/screenflow/screen_flow_installer.h"

#include "corbelin/screenflow/screen_manager/screen_manager.h"
#include "corbelin/screenflow/signals/scene_signals.h"
#include "corbelin/screenflow/signals/screen_signals.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/glue/binding_sources.h"

namespace corbelin {

void ScreenFlowInstaller::InstallBindings() {
  platform::DiContainer& container = Container();
  // SCENE DIRECTOR: container.Bind<SceneDirector>().AsCached(); goes here,
  // first, once the scene director exists.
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
  // AUTO COOLDOWN TIMER: the pooled factory of AutoCooldownTimer goes here,
  // last, once the timer exists.
}

}  // namespace corbelin
