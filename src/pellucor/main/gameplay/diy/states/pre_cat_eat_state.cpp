/*
 * Opens the cat eat screen on entry and does not wait for it.
 */
#include "pellucor/main/gameplay/diy/states/pre_cat_eat_state.h"

#include "pellucor/main/ui/screens/diy/diy_cat_eat_screen_presenter.h"

namespace pellucor {

void PreCatEatState::Enter() { screenProvider_->ShowScreen<DIYCatEatScreenPresenter>().Forget(); }

}  // namespace pellucor
