/*
 * Entering the state requests the store rating popup and returns at once, without waiting for it.
 */
#include "pellucor/main/gameplay/ftc/states/ftc_show_rating_state.h"

#include "pellucor/main/ui/popups/rating/store_rating_popup_presenter.h"
#include "pellucor/provider/screen_provider.h"

namespace pellucor {

void FtcShowRatingState::Enter() { screenProvider_->ShowPopup<StoreRatingPopupPresenter>().Forget(); }

}  // namespace pellucor
