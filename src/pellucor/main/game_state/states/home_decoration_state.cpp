/*
 * Enter only starts the shared curtained entry and returns, so the objects change later, once the
 * curtain has been shown.
 */
#include "pellucor/main/game_state/states/home_decoration_state.h"

#include "pellucor/main/gameplay/home_decoration/upgrade_home_decoration_screen_presenter.h"

namespace pellucor {

namespace {
// A plain function, since Run takes a function pointer and passes the handler in.
void ShowHomeDecorationObjects(NextGameStateHandler& handler) {
  handler.SetActiveSubContext(false, false, false, false, false, true, false, false);
}
}  // namespace

void HomeDecorationState::Enter() {
  entry_.Run<UpgradeHomeDecorationScreenPresenter>(&ShowHomeDecorationObjects, "HomeDecorationState").Forget();
}

}  // namespace pellucor
