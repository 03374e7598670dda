/*
 * Presents the finished dish, with the sound and the camera change started before the screen is
 * awaited and the dance after it.
 */
#include "pellucor/main/gameplay/diy/states/total_state.h"

#include <string>

#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/ftc/cat/cat_view.h"
#include "pellucor/main/ui/screens/diy/diy_order_and_total_screen_presenter.h"

namespace pellucor {

platform::Task<> TotalState::OnEnter() {
  const std::shared_ptr<IDIYState> keep = weak_from_this().lock();
  const std::shared_ptr<ScreenProvider> screens = screenProvider_;
  const float danceTime = gameplayMiscParamBlueprint_->CatDanceTime;
  audioService_->PlaySound(std::string(SoundId::EndDIY), false, 1.0F, 1.0F);
  if (DIYView* view = diyView_.get()) view->ActiveCamera(false, true);
  co_await screens->ShowScreen<DIYOrderAndTotalScreenPresenter>();
  // Looked up only after the wait, so a missing cat just means no dance. The dance is not awaited
  // either.
  if (CatView* cat = CatView::Instance()) cat->PlayDance(danceTime).Forget();
}

}  // namespace pellucor
