#include "pellucor/installers/main_scene_installer.h"

#include "pellucor/installers/pellucor_installer.h"
#include "pellucor/main/systems/level/level_data_handler.h"
#include "pellucor/models/user_data/stackable_item_data_controller.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/signal_bus_installer.h"

namespace pellucor {

MainSceneInstaller::MainSceneInstaller(MainSceneObjects objects)
    : BaseSceneInstaller(objects.rootUICanvas), objects_(objects) {}

void MainSceneInstaller::InstallBindings() {
  auto& container = Container();
  // The scene's own bus: its signals end with the scene, while it still
  // reaches every app-wide signal through the project's bus.
  Install<platform::SignalBusInstaller>();
  BaseSceneInstaller::InstallBindings();
  Install<PellucorInstaller>(objects_.previewCharacterView);
  BindSignal();
  // The touch input, drag and click systems and the cat-stat handler come
  // here with the feed-the-cat mode; the next-state handler on
  // `gameEventHandler` with the level routing.
  container.Bind<LevelDataHandler>().AsSingle();
  // The game-event system and its events, the game-state machine and its
  // states, the cut-scene manager, the feed-the-cat level cache and the DIY
  // context follow here as those modes are built.
  ResolveService();
  // Then the feed-the-cat (given `catView` and `bowlView`), cut-scene,
  // adoption, skin-shop and home-decoration installers, in that order.
}

void MainSceneInstaller::BindSignal() {
  platform::SignalBus& bus = *Container().Resolve<platform::SignalBus>();
  bus.DeclareSignal<ExecuteGameEventSignal>();
  bus.DeclareSignal<ChangeGameStateSignal>();
  bus.DeclareSignal<BeginTouchSignal>();
  bus.DeclareSignal<DragTouchSignal>();
  bus.DeclareSignal<ExitTouchSignal>();
  bus.DeclareSignal<ChangeFtcStateSignal>();
  bus.DeclareSignal<BlockDragItemSignal>();
  bus.DeclareSignal<ShowDragFoodSignal>();
  bus.DeclareSignal<ChangeDIYStateSignal>();
  bus.DeclareSignal<ChangeToNextDIYStepSignal>();
  bus.DeclareSignal<UpdateStateProgressSignal>();
  bus.DeclareSignal<ShowDialogSignal>();
  bus.DeclareSignal<ChangeCutSceneStateSignal>();
  bus.DeclareSignal<ChangeAdoptCatStateSignal>();
  bus.DeclareSignal<ShowDecorationItemSignal>();
}

void MainSceneInstaller::ResolveService() {
  // App-wide: made, and the stackable items built, on the first visit only.
  Container().Resolve<StackableItemDataController>();
  // The local notifications are set up here again on every visit once the
  // notification service exists.
}

}  // namespace pellucor
