/*
 * Enter starts the curtained entry without waiting for it and supplies the step that leaves
 * skinShopView as the only active group.
 */
#include "pellucor/main/game_state/states/skin_shop_state.h"

#include "pellucor/main/gameplay/skin_shop/skin_shop_screen_presenter.h"

namespace pellucor {

namespace {
void ShowSkinShopObjects(NextGameStateHandler& handler) {
  handler.SetActiveSubContext(false, false, false, false, false, false, true, false);
}
}  // namespace

void SkinShopState::Enter() { entry_.Run<SkinShopScreenPresenter>(&ShowSkinShopObjects, "SkinShopState").Forget(); }

}  // namespace pellucor
