/*
 * Runs the entry and exit work of the waiting, level-completed and gallery-completed states.
 * Waiting listens for TapToStartSignal and hands over to drawing. Level completed finds the
 * rewards around the current level in a looping table and queues its result screens; the level
 * number moves on later, from the callbacks given to the last screen. Gallery completed records
 * the picture's status, saves it, then opens its screen.
 */
#include "tintfold/state_machines/game/game_simple_states.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "corbelin/utilities/extension/list_extension.h"
#include "corbelin/utilities/user_data/save_change.h"
#include "tintfold/gameplay/game_manager.h"
#include "tintfold/signals/coloring_signals.h"
#include "tintfold/state_machines/game/game_state_machine.h"
#include "tintfold/state_machines/game/game_states.h"
#include "tintfold/ui/gallery/gallery_complete_screen_presenter.h"
#include "tintfold/ui/gallery/gallery_select_screen_presenter.h"
#include "tintfold/ui/level_complete/level_complete_screen_presenter.h"
#include "tintfold/ui/level_complete/progress_screen_presenter.h"
#include "tintfold/ui/page/mirravel_page_screen_presenter.h"

namespace tintfold {

// [SECTION] Waiting

void GameWaitingStateState::Enter() {
  // The subscription has to exist before the signal fired at the end of this method, because that
  // signal is what leaves the state on later entries.
  tapToStart_ = signalBus_->Subscribe<TapToStartSignal>([this] { OnTapToStart(); });
  signalBus_->Fire(ChangeBrushSignal{inventoryDataController_->GetCurrentItemSelected(kBrushCategory)});
  screenManager_->OpenScreen<MirravelPageScreenPresenter>().Forget();
  // The flag is cleared by the tap handler, not here, so entering again before the first tap still
  // waits. Later entries take the same path as a real tap.
  if (!firstTime_) signalBus_->Fire(TapToStartSignal{});
}

void GameWaitingStateState::OnTapToStart() {
  firstTime_ = false;
  StateMachine()->TransitionTo<GameDrawingState>();
}

// Without this, a tap signal fired during another state would force a move back to drawing.
void GameWaitingStateState::Exit() { tapToStart_.Unsubscribe(); }

// [SECTION] Level completed

const MirravelLevelDataRecord& GameLevelCompletedState::RowOf(int level) const {
  const int count = static_cast<int>(levelDataBlueprint_->Count());
  // Levels count from 1, so the shift by one keeps the last row reachable: with 10 rows, level 10
  // gives 10, level 11 gives 1 and level 23 gives 3. An empty table skips the modulo, which would
  // divide by zero.
  const int key = count > 0 ? ((level - 1) % count) + 1 : level;
  return levelDataBlueprint_->GetDataById(key);
}

// Searches outwards from the current level. With 10 rows and rewards on rows 3 and 7, level 5
// gives 3 to 7, and level 8 gives 7 to 13, since level 13 reads row 3 again. Before the first
// rewarded level, start stays 0.
GameLevelCompletedState::RewardSegment GameLevelCompletedState::GetCurrentRewardSegment() const {
  const int n = levelDataController_->CurrentLevel();
  const int count = static_cast<int>(levelDataBlueprint_->Count());
  RewardSegment segment;
  if (count <= 0) return segment;
  // Within one pass of the table backwards and forwards: beyond that the
  // rows repeat.
  for (int m = n - 1; m >= std::max(1, n - count); --m) {
    if (!RowOf(m).Rewards.empty()) {
      segment.start = m;
      break;
    }
  }
  // Starts at the current level itself, while the backward search starts one below it, so a
  // rewarded level closes its segment instead of opening the next.
  for (int m = std::max(1, n); m <= std::max(1, n) + count - 1; ++m) {
    if (!RowOf(m).Rewards.empty()) {
      segment.end = m;
      break;
    }
  }
  return segment;
}

float GameLevelCompletedState::SegmentProgress(const RewardSegment& segment, int level) {
  // Equal ends would divide by zero below. For a segment from 3 to 7, level 5 gives 2 / 4 = 0.5
  // and level 7 gives 1.
  if (segment.start == segment.end) return 1.0F;
  const float ratio = static_cast<float>(level - segment.start) / static_cast<float>(segment.end - segment.start);
  return std::clamp(ratio, 0.0F, 1.0F);
}

void GameLevelCompletedState::Enter() {
  const int n = levelDataController_->CurrentLevel();
  const RewardSegment segment = GetCurrentRewardSegment();
  // The first test rules out the 0 to 0 segment of a table without rewards.
  if (segment.start < segment.end && n == segment.end) {
    std::vector<halvane::HalvaneInventoryDataController::ItemPtr> candidates;
    for (const std::string& id : RowOf(n).Rewards) {
      auto item = inventoryDataController_->GetItemData(id, halvane::Status::Locked);
      if (item && item->CurrentStatus != halvane::Status::Owned) candidates.push_back(item);
    }
    const auto picked = corbelin::ListExtension::PickRandomOrDefault(
        candidates, halvane::HalvaneInventoryDataController::ItemPtr{});
    // A null pick, the default handed over above, queues no reward screen.
    if (picked) {
      queueActionContext_->AddScreenToQueueAction<ProgressScreenPresenter, ProgressScreenModel>(
          ProgressScreenModel{picked->Id}, "", "");
    }
  }
  LevelCompleteScreenModel model;
  // The callbacks hold their own shared pointers rather than this state, so they stay valid
  // however long the screen keeps them.
  std::shared_ptr<MirravelLevelDataController> levels = levelDataController_;
  std::shared_ptr<GameManager> manager = gameManager_;
  // The finished level is passed once, by Next or by leaving for the hub.
  const auto passed = std::make_shared<bool>(false);
  // The lambda is copied into two callbacks, so the flag is shared on the heap. The exchange
  // returns the old value: false on the first call, which passes the level, and true afterwards.
  const auto passOnce = [levels, passed] {
    if (std::exchange(*passed, true)) return;
    levels->PassCurrentLevel(0.0F);
  };
  model.OnNextLevel = [passOnce, manager] {
    // Passing comes before the start, so the manager starts from the advanced level. Replay starts
    // without passing.
    passOnce();
    manager->StartCurrentLevelAsync().Forget();
  };
  model.OnLeaveLevel = passOnce;
  model.OnReplayLevel = [manager] { manager->StartCurrentLevelAsync().Forget(); };
  model.Progress = SegmentProgress(segment, n);
  queueActionContext_->AddScreenToQueueAction<LevelCompleteScreenPresenter, LevelCompleteScreenModel>(std::move(model),
                                                                                                      "", "");
}

// [SECTION] Gallery completed

void GameGalleryCompletedState::Enter() {
  Gallery* gallery = gameManager_->CurrentGallery();
  if (!gallery) throw std::logic_error("The gallery picture was completed with no picture on the board");
  // The status is set before the save below so that the saved data includes it.
  userData_->IdToStatus[gallery->Id()] = MirravelUserLocalData::GalleryStatusTypes::Done;
  corbelin::SaveChangeNow(userDataServices_, nullptr, "a finished gallery picture");
  GalleryCompleteScreenModel model;
  std::shared_ptr<corbelin::IScreenManager> screens = screenManager_;
  model.OnNextLevel = [screens] { screens->OpenScreen<GallerySelectScreenPresenter>().Forget(); };
  screenManager_->OpenScreen<GalleryCompleteScreenPresenter>(std::move(model)).Forget();
}

}  // namespace tintfold
