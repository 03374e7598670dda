/*
 * Prepares the scene for a new dish, then shows the order screen: the camera and the sprite
 * preload come first, and the spoon is awaited before the screen opens.
 */
#include "pellucor/main/gameplay/diy/states/start_state.h"

#include "pellucor/main/ui/screens/diy/diy_order_and_total_screen_presenter.h"

namespace pellucor {

platform::Task<> StartState::OnEnter() {
  const std::shared_ptr<IDIYState> keep = weak_from_this().lock();
  const std::shared_ptr<ScreenProvider> screens = screenProvider_;
  const platform::ObjectRef<DIYView> view(diyView_.get());
  view->ActiveCamera(false, true);
  diyDataManager_->PreloadIngredientSprite();
  // With no spoon the screen follows directly.
  if (SpoonView* spoon = view->GetSpoonView()) co_await spoon->SetActiveSpoon(false, true);
  co_await screens->ShowScreen<DIYOrderAndTotalScreenPresenter>();
}

}  // namespace pellucor
