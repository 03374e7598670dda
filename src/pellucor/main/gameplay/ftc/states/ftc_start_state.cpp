/*
 * Entering starts one coroutine that places the cat, requests the stat reset, waits for the feed
 * screen and then starts the level. Waiting for the screen is the only suspension, so the timer,
 * the curtain and both signals follow in order in one go. The first start's position, direction
 * and distance stay in the state and serve later starts.
 */
#include "pellucor/main/gameplay/ftc/states/ftc_start_state.h"

#include <utility>

#include <glm/geometric.hpp>

#include "pellucor/main/gameplay/ftc/bowl/bowl_item_view.h"
#include "pellucor/main/gameplay/ftc/cat/ftc_cat_controller.h"
#include "pellucor/main/gameplay/ftc/cat/ftc_cat_view.h"
#include "pellucor/main/gameplay/ftc/states/ftc_feed_state.h"
#include "pellucor/main/gameplay/skin_shop/cat_scale_helper.h"
#include "pellucor/main/systems/level/level_data_handler.h"
#include "pellucor/main/ui/screens/feed_the_cat/feed_the_cat_screen_presenter.h"
#include "pellucor/main/ui/transition/transition_manager.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

namespace {
// Below this the cat stands on the bowl: no line to keep.
constexpr float kMinDistance = 1e-5F;
}  // namespace

FtcStartState::FtcStartState(std::shared_ptr<ScreenProvider> screenProvider,
                             std::shared_ptr<FtcCatController> ftcCatController,
                             std::shared_ptr<LevelDataHandler> levelDataHandler,
                             std::shared_ptr<platform::SignalBus> signalBus,
                             std::shared_ptr<TransitionManager> transitionManager,
                             std::shared_ptr<FtcCatView> ftcCatView, std::shared_ptr<BowlItemView> bowlItemView,
                             std::shared_ptr<CatScaleHelper> catScaleHelper)
    : screenProvider_(std::move(screenProvider)),
      ftcCatController_(std::move(ftcCatController)),
      levelDataHandler_(std::move(levelDataHandler)),
      signalBus_(std::move(signalBus)),
      transitionManager_(std::move(transitionManager)),
      ftcCatView_(std::move(ftcCatView)),
      bowlItemView_(std::move(bowlItemView)),
      catScaleHelper_(std::move(catScaleHelper)) {}

// Scales the recorded distance, not the cat's present one. With the bowl at (1,0,0) and the cat
// first at (1,0,4), the distance is 4 and the direction (0,0,1); a factor of 1.5 puts the cat at
// (1,0,6).
void FtcStartState::CalculateCatPositionDependOnScale() {
  platform::Transform* anchor = bowlItemView_->ItemTransform();
  // The bowl is read at each call, so the recorded line moves along with it.
  const glm::vec3 bowl = anchor ? anchor->Position() : bowlItemView_->GetTransform().Position();
  platform::Transform& cat = ftcCatView_->GetTransform();
  // An all-zero position means nothing is recorded yet. Once a nonzero one is stored, the block is
  // skipped; measuring again would compound the factor, 4 to 6 to 9.
  if (glm::dot(initialPosition, initialPosition) == 0.0F) {
    initialPosition = cat.Position();
    initialDistance = glm::distance(initialPosition, bowl);
    // The vector points from the bowl towards the cat. The check avoids dividing by zero.
    directionFromCatToBowl =
        initialDistance > kMinDistance ? (initialPosition - bowl) / initialDistance : glm::vec3(0.0F);
  }
  cat.SetPosition(bowl + directionFromCatToBowl * initialDistance * catScaleHelper_->GetScaleFactor());
}

platform::Task<> FtcStartState::EnterAsync() {
  // Taken before the wait, so that the check after it can tell whether the state has ended and
  // stop before touching members.
  const std::shared_ptr<const bool> alive = alive_.Token();
  CalculateCatPositionDependOnScale();
  ftcCatController_->ResetStat().Forget();
  co_await screenProvider_->ShowScreen<FeedTheCatScreenPresenter>();
  platform::ThrowIfEnded(alive, "The feed-the-cat start state");
  levelDataHandler_->StartLevel();
  transitionManager_->HideTransition().Forget();
  signalBus_->Fire(ShowDragFoodSignal{});
  // Fired last, when everything the feed state follows on from has been started.
  signalBus_->Fire(ChangeFtcStateSignal{typeid(FtcFeedState)});
}

}  // namespace pellucor
