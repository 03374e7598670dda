#pragma once
// The game from its loading scene into the real main scene with every mode
// the main scene installs (adoption and cut scenes among them), for the
// story's scenario tests. Time moves only by stepped frames.

#include <functional>
#include <memory>
#include <string>

#include "halvane/others/state_machine/state_machine.h"
#include "halvane/scenes/loading/loading_scene.h"
#include "pellucor/main/game_state/game_state_machine.h"
#include "pellucor/main/gameplay/adopt_cat/adopt_cat_state_machine.h"
#include "pellucor/main/gameplay/cut_scene/cut_scene_state_machine.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/scenes/main/main_scene.h"
#include "pellucor/support/game_loading_world.h"
#include "platform/di/type_name.h"
#include "platform/scene/scene_manager.h"

namespace pellucor::testing {

class StoryWorld : public GameLoadingWorld {
 public:
  void BootGame() {
    Boot();
    RegisterMainScene(engine.scenes);
  }

  platform::DiContainer& Scene() {
    auto* holder = engine.scenes.FindFirstObjectOfType<halvane::SceneContextHolder>();
    EXPECT_TRUE(holder && holder->Context());
    return holder->Context()->Container();
  }
  template <class T>
  std::shared_ptr<T> InScene() {
    return Scene().Resolve<T>();
  }

  static std::string StateOf(const halvane::StateMachine& machine) {
    std::shared_ptr<halvane::IState> state = machine.CurrentState();
    if (!state) return "none";
    const halvane::IState& current = *state;
    return platform::ShortTypeName(typeid(current));
  }
  std::string MainState() { return StateOf(*InScene<GameStateMachine>()); }
  std::string CutSceneModeState() { return StateOf(*InScene<CutSceneStateMachine>()); }
  std::string AdoptState() { return StateOf(*InScene<AdoptCatStateMachine>()); }

  // The screen on top, as TPresenter, once it is open (else null).
  template <class TPresenter>
  std::shared_ptr<TPresenter> Open() {
    auto presenter = std::dynamic_pointer_cast<TPresenter>(Resolve<ScreenProvider>()->CurrentActiveScreen());
    return presenter && presenter->ScreenStatus() == corbelin::ScreenStatus::Opened ? presenter : nullptr;
  }

  // Steps frames of 1/60 s until `done`, for at most `seconds` of game time.
  bool Play(const std::function<bool()>& done, double seconds = 120) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) Frame();
    return done();
  }
  template <class TPresenter>
  std::shared_ptr<TPresenter> PlayUntilOpen(double seconds = 120) {
    std::shared_ptr<TPresenter> presenter;
    Play([&] { return static_cast<bool>(presenter = Open<TPresenter>()); }, seconds);
    return presenter;
  }
  // Frames for `seconds` of game time.
  void PlayFor(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }
};

}  // namespace pellucor::testing
