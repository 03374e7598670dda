#pragma once
// The entry the hub's modes share that open behind the title curtain (the
// skin shop, home decoration): the curtain first, then the mode's objects,
// then the mode's screen, which takes the curtain away once it is bound. A
// state holds one and starts it from Enter.

#include <memory>
#include <utility>

#include "pellucor/main/game_state/next_game_state_handler.h"
#include "pellucor/main/ui/transition/title_transition_presenter.h"
#include "pellucor/main/ui/transition/transition_manager.h"
#include "pellucor/provider/screen_provider.h"
#include "platform/tasks/alive_flag.h"
#include "platform/tasks/task.h"

namespace pellucor {

class CurtainedModeEntry {
 public:
  CurtainedModeEntry(std::shared_ptr<ScreenProvider> screenProvider,
                     std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
                     std::shared_ptr<TransitionManager> transitionManager)
      : screenProvider_(std::move(screenProvider)),
        nextGameStateHandler_(std::move(nextGameStateHandler)),
        transitionManager_(std::move(transitionManager)) {}

  // Behind the curtain, `showModeObjects` sets the scene's objects for the
  // mode, then TScreen opens. The curtain is the app's; a state (named
  // `owner`) that went with its scene meanwhile stops there.
  template <class TScreen>
  platform::Task<> Run(void (*showModeObjects)(NextGameStateHandler&), const char* owner) {
    const std::shared_ptr<const bool> alive = alive_.Token();
    co_await transitionManager_->ShowTransition<TitleTransitionPresenter>();
    platform::ThrowIfEnded(alive, owner);
    showModeObjects(*nextGameStateHandler_);
    co_await screenProvider_->ShowScreen<TScreen>();
  }

 private:
  std::shared_ptr<ScreenProvider> screenProvider_;
  std::shared_ptr<NextGameStateHandler> nextGameStateHandler_;
  std::shared_ptr<TransitionManager> transitionManager_;
  platform::AliveFlag alive_;
};

}  // namespace pellucor
