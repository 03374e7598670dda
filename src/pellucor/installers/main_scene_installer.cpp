#include "pellucor/installers/main_scene_installer.h"

#include "pellucor/installers/pellucor_installer.h"
#include "pellucor/main/gameplay/adopt_cat/adopt_cat_installer.h"
#include "pellucor/main/gameplay/cut_scene/cut_scene_installer.h"
#include "pellucor/main/gameplay/ftc/ftc_installer.h"
#include "pellucor/main/gameplay/ftc/ftc_level_data_cache.h"
#include "pellucor/main/systems/drag_item/ftc_drag_item_system.h"
#include "pellucor/main/systems/input/player_input_system.h"
#include "pellucor/main/game_event/game_event_family.h"
#include "pellucor/main/game_event/game_event_system.h"
#include "pellucor/main/game_state/game_state_family.h"
#include "pellucor/main/game_state/game_state_machine.h"
#include "pellucor/main/game_state/next_game_state_handler.h"
#include "pellucor/main/gameplay/cut_scene/level_cutscene_manager.h"
#include "pellucor/main/gameplay/diy/diy_context_installer.h"
#include "pellucor/main/gameplay/home/clickable_item_system.h"
#include "pellucor/main/gameplay/home_decoration/home_decoration_installer.h"
#include "pellucor/main/gameplay/skin_shop/skin_shop_installer.h"
#include "pellucor/main/systems/level/level_data_handler.h"
#include "pellucor/main/systems/run_time_data/update_cat_stat_handler.h"
#include "pellucor/models/user_data/stackable_item_data_controller.h"
#include "pellucor/notification/mobile_notification_handler.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/di_container.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/glue/binding_sources.h"

namespace pellucor {

namespace {

// Injects the next-state handler in the container's initialise pass, once
// every eager service of the scene (every mode's state machine among them)
// exists: the first level evaluation waits for that injection, so the
// state it asks for reaches machines that are already listening.
class InjectNextGameStateHandler : public platform::IInitializable {
 public:
  using Inject = platform::Inject<platform::DiContainer, NextGameStateHandler>;
  InjectNextGameStateHandler(platform::DiContainer& container, std::shared_ptr<NextGameStateHandler> handler)
      : container_(container), handler_(std::move(handler)) {}
  void Initialize() override { container_.Inject(*handler_); }

 private:
  platform::DiContainer& container_;
  std::shared_ptr<NextGameStateHandler> handler_;
};

}  // namespace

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
  container.BindInterfacesAndSelfTo<PlayerInputSystem>().AsCached().NonLazy();
  container.Bind<FtcDragItemSystem>().AsSingle().NonLazy();
  container.Bind<ClickableItemSystem>().AsSingle().NonLazy();
  container.Bind<UpdateCatStatHandler>().AsSingle();
  container.Bind<NextGameStateHandler>()
      .FromFactory(platform::ComponentOnGameObject{objects_.gameEventHandler, false})
      .AsSingle()
      .NonLazy();
  container.Bind<LevelDataHandler>().AsSingle();
  container.Bind<GameEventSystem>().AsSingle().NonLazy();
  GameEvents::Bind(container);
  container.BindInterfacesAndSelfTo<GameStateMachine>().AsSingle().NonLazy();
  GameStates::Bind(container);
  container.Bind<LevelCutsceneManager>().AsSingle().NonLazy();
  container.Bind<FtcLevelDataCache>().AsSingle().NonLazy();
  Install<DIYContextInstaller>();
  ResolveService();
  if (objects_.catView.Get() && objects_.bowlView.Get()) Install<FtcInstaller>(objects_.catView, objects_.bowlView);
  Install<CutSceneInstaller>();
  Install<AdoptCatInstaller>();
  Install<SkinShopInstaller>();
  Install<HomeDecorationInstaller>();

  // Last, so that it is the last step of the initialise pass.
  container.Bind<platform::IInitializable>().To<InjectNextGameStateHandler>().AsSingle();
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
  // The reminders name the current cat on every visit (nothing before one
  // is adopted).
  Container().Resolve<MobileNotificationHandler>()->SetupNotification();
}

}  // namespace pellucor
