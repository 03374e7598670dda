#pragma once
// The game from its loading scene into the real main scene, for tests of
// the level loop, with small stand-ins of the modes bound in the main
// scene: each answers its mode's first-state request as the real mode's
// run ends, when the test says so (passing the level through the level
// data handler and asking for the next state with the same signals).

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "halvane/scenes/loading/loading_scene.h"
#include "halvane/others/state_machine/state_signals.h"
#include "halvane/signals/level_signals.h"
#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "pellucor/main/game_event/evaluate_next_event.h"
#include "pellucor/main/game_state/game_state_machine.h"
#include "pellucor/main/game_state/states/evaluate_next_game_state.h"
#include "pellucor/main/game_state/states/pre_process_evaluate_next_game_state.h"
#include "pellucor/main/gameplay/home/home_screen_presenter.h"
#include "pellucor/main/systems/level/level_data_handler.h"
#include "pellucor/main/systems/run_time_data/update_cat_stat_handler.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/scenes/main/main_scene.h"
#include "pellucor/signals/main_scene_signals.h"
#include "pellucor/support/game_loading_world.h"
#include "platform/core/device.h"
#include "platform/di/type_name.h"
#include "platform/scene/scene_manager.h"

namespace pellucor::testing {

// The class name a state or event signal carries, without its namespaces.
inline std::string ShortName(std::type_index type) {
  const std::string full = platform::FullTypeName(type);
  const std::size_t at = full.rfind("::");
  return at == std::string::npos ? full : full.substr(at + 2);
}

// Stand-ins of the adoption, feed-the-cat, cut-scene and DIY modes.
class StandInModes {
 public:
  using Inject = platform::Inject<platform::SignalBus, LevelDataHandler, UserLocalDataController, UpdateCatStatHandler,
                                  GameplayMiscParamBlueprint>;

  StandInModes(std::shared_ptr<platform::SignalBus> bus, std::shared_ptr<LevelDataHandler> levels,
               std::shared_ptr<UserLocalDataController> cats, std::shared_ptr<UpdateCatStatHandler> catStats,
               std::shared_ptr<GameplayMiscParamBlueprint> misc)
      : bus_(std::move(bus)),
        levels_(std::move(levels)),
        cats_(std::move(cats)),
        catStats_(std::move(catStats)),
        misc_(std::move(misc)) {
    Listen<ChangeAdoptCatStateSignal>("adoption");
    Listen<ChangeFtcStateSignal>("feed the cat");
    Listen<ChangeCutSceneStateSignal>("cut scene");
    subscriptions_.push_back(bus_->Subscribe<ChangeDIYStateSignal>([this](const ChangeDIYStateSignal& s) {
      requests.push_back("DIY: " + ShortName(s.NextState));
    }));
  }

  // The end of the adoption: the level passes, the named cat is chosen, and
  // the last cut scene asks for the next evaluation.
  void FinishAdoption(const std::string& catName) {
    levels_->PassLevel();
    cats_->SelectCat(catName);
    bus_->Fire(ExecuteGameEventSignal{typeid(EvaluateNextEvent)});
  }
  // The end of a feed-the-cat level.
  void FinishFeeding() {
    levels_->PassLevel();
    catStats_->SetCanUpdateCatAge(true);
    cats_->AddMonthToCurrentCat(misc_->MonthToAdd);
    bus_->Fire(ChangeGameStateSignal{typeid(EvaluateNextGameState)});
  }
  // The end of a cut scene, once its interstitial is over.
  void FinishCutScene() {
    levels_->PassLevel();
    bus_->Fire(ChangeGameStateSignal{typeid(PreProcessEvaluateNextGameState)});
  }

  // "<mode>: <state>" for every state a mode was asked for, in order.
  std::vector<std::string> requests;

 private:
  template <class TSignal>
  void Listen(const std::string& mode) {
    subscriptions_.push_back(bus_->Subscribe<TSignal>([this, mode](const TSignal& s) {
      requests.push_back(mode + ": " + ShortName(s.Type));
      levels_->StartLevel();
    }));
  }

  std::shared_ptr<platform::SignalBus> bus_;
  std::shared_ptr<LevelDataHandler> levels_;
  std::shared_ptr<UserLocalDataController> cats_;
  std::shared_ptr<UpdateCatStatHandler> catStats_;
  std::shared_ptr<GameplayMiscParamBlueprint> misc_;
  std::vector<platform::SignalSubscription> subscriptions_;
};

class LevelLoopWorld : public GameLoadingWorld {
 public:
  // Boots with the real main scene, the stand-in modes bound in it.
  void BootGame() {
    Boot();
    RegisterMainScene(engine.scenes, [](platform::SceneContext& context) {
      context.Container().Bind<StandInModes>().AsSingle().NonLazy();
    });
    auto bus = Resolve<platform::SignalBus>();
    levelEnds = bus->Subscribe<halvane::LevelEndedSignal>(
        [this](const halvane::LevelEndedSignal& s) { ended.push_back(s); });
    stateLog = bus->Subscribe<halvane::OnStateEnterSignal>([this](const halvane::OnStateEnterSignal& s) {
      const halvane::IState& state = *s.State;
      entered.push_back(platform::ShortTypeName(typeid(state)));
    });
  }

  // The main scene's container, while it is loaded.
  platform::DiContainer& Scene() {
    auto* holder = engine.scenes.FindFirstObjectOfType<halvane::SceneContextHolder>();
    EXPECT_TRUE(holder && holder->Context());
    return holder->Context()->Container();
  }
  template <class T>
  std::shared_ptr<T> InScene() {
    return Scene().Resolve<T>();
  }
  StandInModes& Modes() { return *InScene<StandInModes>(); }

  // The home screen that is open, once it is.
  std::shared_ptr<HomeScreenPresenter> OpenHome() {
    auto screens = Resolve<ScreenProvider>();
    std::shared_ptr<HomeScreenPresenter> home;
    RunUntil([&] {
      home = std::dynamic_pointer_cast<HomeScreenPresenter>(screens->CurrentActiveScreen());
      return home && home->ScreenStatus() == corbelin::ScreenStatus::Opened;
    });
    return home;
  }

  // The main game state machine's current state's class name.
  std::string CurrentState() {
    std::shared_ptr<halvane::IState> state = InScene<GameStateMachine>()->CurrentState();
    if (!state) return "none";
    const halvane::IState& current = *state;
    return platform::ShortTypeName(typeid(current));
  }

  std::vector<halvane::LevelEndedSignal> ended;
  std::vector<std::string> entered;
  platform::SignalSubscription levelEnds;
  platform::SignalSubscription stateLog;
};

}  // namespace pellucor::testing
