#pragma once
// The loading scene's container: the scene's UI roots handed to the screen
// manager, then the loading presenter, made at once and announced to the
// screen manager (which attaches the view already in the scene, without
// binding data; the view's readiness then opens it and starts the loading).

#include <memory>

#include "corbelin/screenflow/signals/screen_signals.h"
#include "corbelin/screenflow/screen_manager/screen_type.h"
#include "corbelin/screenflow/ui_roots/base_scene_installer.h"
#include "halvane/scenes/loading/halvane_loading_screen_presenter.h"
#include "platform/di/di_container.h"
#include "platform/di/lifecycle.h"

namespace halvane {

// Binds TPresenter (one instance, made when the container finishes
// installing, disposed with it) and announces it with ManualInitScreenSignal.
template <class TPresenter>
void BindLoadingScreenPresenter(platform::DiContainer& container) {
  container.Bind<TPresenter, platform::IDisposable>()
      .FromMethod([](platform::DiContainer& c) {
        std::shared_ptr<TPresenter> presenter = c.Instantiate<TPresenter>();
        c.Resolve<platform::SignalBus>()->Fire(corbelin::ManualInitScreenSignal::For(presenter, false));
        return presenter;
      })
      .AsSingle()
      .NonLazy();
}

class HalvaneLoadingSceneInstaller : public corbelin::BaseSceneInstaller {
 public:
  using BaseSceneInstaller::BaseSceneInstaller;
  void InstallBindings() override;
};

}  // namespace halvane
