/*
 * Opens the cooking phase in a fixed order: camera, screen, then the first step.
 */
#include "pellucor/main/gameplay/diy/states/start_select_ingredient_state.h"

#include "pellucor/main/ui/screens/diy/diy_screen_presenter.h"

namespace pellucor {

platform::Task<> StartSelectIngredientState::OnEnter() {
  const std::shared_ptr<IDIYState> keep = weak_from_this().lock();
  const std::shared_ptr<ScreenProvider> screens = screenProvider_;
  const std::shared_ptr<DIYDataManager> data = diyDataManager_;
  if (DIYView* view = diyView_.get()) view->ActiveCamera(true, false);
  // Awaited so that the step changes only once the screen call has completed; the locals above
  // outlast the wait.
  co_await screens->ShowScreen<DIYScreenPresenter>();
  data->ChangeToNextDIYStep();
}

}  // namespace pellucor
