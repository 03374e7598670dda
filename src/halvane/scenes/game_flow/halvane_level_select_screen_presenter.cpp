/*
 * Fills the level grid, scrolls it to the current level and handles clicks on its cells. BindData
 * readies the grid and passes a snapshot of the level list and the current level to FillAndScroll,
 * which waits for the cells and then animates the scroll offset. The cells and the screen share
 * one level data controller, so a cell's click changes the same records that the screen reads.
 */
#include "halvane/scenes/game_flow/halvane_level_select_screen_presenter.h"

#include <algorithm>

#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/scenes/game_flow/halvane_home_screen_presenters.h"
#include "halvane/scenes/game_flow/template_screen_wiring.h"
#include "platform/core/random.h"
#include "platform/di/di_container.h"
#include "platform/tweens/tween_shortcuts.h"
#include "platform/ui/scroll_rect.h"

namespace halvane {

// [SECTION] Level cell

HalvaneLevelItemPresenter::HalvaneLevelItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                                     std::shared_ptr<HalvaneLevelDataController> levelDataController)
    : BaseUIItemPresenter(std::move(gameAssets)), levelDataController_(std::move(levelDataController)) {}

void HalvaneLevelItemPresenter::BindData(const ModelType& model) {
  // Stored before the view check, so the model is kept even when there is no view to draw it.
  model_ = model;
  HalvaneLevelItemView* view = View();
  if (!view) return;
  view->InitView(*model_, *levelDataController_);
  if (platform::Button* button = view->LevelButton.Get()) {
    // The same cell can be bound more than once. Without dropping the old listeners, one click
    // would run OnClick once per binding; this also removes listeners that other code put on the
    // button.
    click_.Dispose();
    button->OnClick().RemoveAllListeners();
    click_ = button->OnClick().Subscribe([this] { OnClick(); });
  }
}

void HalvaneLevelItemPresenter::OnClick() {
  const HalvaneLevelDataController::LevelPtr current = levelDataController_->GetCurrentLevelData();
  current->LevelStatus = LevelData::Status::Passed;
  // The upper bound is exclusive, so the result is 1, 2 or 3. The record is changed in place, and
  // this method does not redraw the cell.
  current->StarCount = platform::Random::Global().IntRange(1, 4);
}

// [SECTION] Screen

HalvaneLevelSelectScreenPresenter::HalvaneLevelSelectScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<HalvaneLevelDataController> levelDataController,
    std::shared_ptr<corbelin::IScreenManager> screenManager, platform::DiContainer& container)
    : HalvaneBaseScreenPresenter(std::move(signalBus)),
      levelDataController_(std::move(levelDataController)),
      screenManager_(std::move(screenManager)),
      container_(&container) {}

void HalvaneLevelSelectScreenPresenter::OnViewReady() {
  HalvaneBaseScreenPresenter::OnViewReady();
  HalvaneLevelSelectScreenView* view = View();
  if (!view) return;
  clicks_.clear();
  WireButton(clicks_, view->HomeButton, [this] { OnClickHome(); });
  InjectCurrencyView(*container_, view->CoinText);
}

std::vector<std::shared_ptr<LevelData>> HalvaneLevelSelectScreenPresenter::getLevelList() {
  return levelDataController_->GetAllLevels();
}

platform::Task<> HalvaneLevelSelectScreenPresenter::BindData() {
  // The open waits for the grid to be filled. The view is shown only after
  // this, so the grid (which sets itself up when it first runs) is set up
  // here, or the wait would never end.
  HalvaneLevelSelectScreenView* view = View();
  if (!view) return platform::Task<>::Completed();
  HalvaneLevelGridAdapter* grid = view->LevelGridAdapter.Get();
  if (!grid) return platform::Task<>::Completed();
  // This method is not a coroutine, so an exception from Init would leave it directly; it is
  // turned into a failed task to reach the caller through the await.
  try {
    grid->Init();
  } catch (...) {
    return platform::Task<>::FromException(std::current_exception());
  }
  return FillAndScroll(grid, levelDataController_->GetAllLevels(), levelDataController_->CurrentLevel());
}

platform::Task<> HalvaneLevelSelectScreenPresenter::FillAndScroll(platform::ObjectRef<HalvaneLevelGridAdapter> gridRef,
                                                                 std::vector<std::shared_ptr<LevelData>> levels,
                                                                 int current) {
  // The grid is held by a reference that can become empty, so it is checked here and again after
  // the wait, during which it may be destroyed.
  HalvaneLevelGridAdapter* grid = gridRef.Get();
  if (!grid) co_return;
  // Counted now because the list is moved away on the next line.
  const int count = static_cast<int>(levels.size());
  co_await grid->InitItemAdapter(std::move(levels), *container_);
  // An empty list must stop here: the clamp below would get an upper bound of -1, under its lower
  // bound of 0, which std::clamp does not allow.
  if (!gridRef || count == 0) co_return;
  // The cell at index "current level" (one past the current level's own
  // cell); at the last level that index is past the grid, so it is kept on
  // the last cell.
  const int target = std::clamp(current, 0, count - 1);
  platform::ScrollRect* scroll = gridRef->GetScrollRect();
  if (!scroll) co_return;
  // The end offset is found by jumping to the cell, reading the offset and jumping back. There is
  // no wait in between, so the animation starts from where the grid stood.
  const glm::vec2 from = scroll->ContentOffset();
  gridRef->ScrollTo(target);
  const glm::vec2 to = scroll->ContentOffset();
  scroll->SetContentOffset(from);
  const platform::ObjectRef<platform::ScrollRect> scrollRef(scroll);
  // Stops an earlier scroll, which would otherwise write to the same offset as the new one.
  scroll_.Kill();
  // The scroll view is looked up on every step, as it can go away before the animation ends.
  // Moving from 0 to 300, t = 0.5 gives 150.
  scroll_ = platform::TweenValue(0.0F, 1.0F, kScrollSeconds, [scrollRef, from, to](float t) {
    if (platform::ScrollRect* s = scrollRef.Get()) s->SetContentOffset(from + (to - from) * t);
  });
}

void HalvaneLevelSelectScreenPresenter::OnClickHome() {
  platform::Forget(screenManager_->OpenScreen<HalvaneHomeSimpleScreenPresenter>());
}

}  // namespace halvane
