/*
 * Runs the entries of the states that wait on screens, transitions or an ad. After each wait the
 * code first makes sure the state still exists and only then touches its members; the two screen
 * states also compare visit numbers, so an entry that was left meanwhile stops without acting.
 */
#include "pellucor/main/gameplay/cut_scene/states/cutscene_states.h"

#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/game_state/states/pre_process_evaluate_next_game_state.h"
#include "pellucor/main/ui/screen/cut_scene/play_cut_scene_screen_presenter.h"
#include "pellucor/main/ui/screen/cut_scene/select_cut_scene_screen_presenter.h"
#include "pellucor/main/ui/transition/title_transition_presenter.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

platform::Task<> PlayCutsceneState::EnterAsync() {
  const std::shared_ptr<const bool> alive = AliveToken();
  const std::uint64_t visit = BeginVisit();
  co_await levelCutsceneManager_->SpawnCurrentLevel();
  platform::ThrowIfEnded(alive, "PlayCutsceneState");
  co_await ScreenProvider->ShowScreen<PlayCutSceneScreenPresenter>();
  platform::ThrowIfEnded(alive, "PlayCutsceneState");
  // A first entry makes the count 1 and leaving makes it 2, so an entry left while waiting sees 1
  // against 2 and neither hides the transition nor starts the level.
  if (visit != Visit()) co_return;
  transitionManager_->HideTransition().Forget();
  levelDataHandler_->StartLevel();
}

platform::Task<> SelectCutsceneState::EnterAsync() {
  const std::shared_ptr<const bool> alive = AliveToken();
  const std::uint64_t visit = BeginVisit();
  co_await ScreenProvider->ShowScreen<SelectCutSceneScreenPresenter>();
  platform::ThrowIfEnded(alive, "SelectCutsceneState");
  if (visit != Visit()) co_return;
  signalBus_->Fire(ChangeCutSceneStateSignal{typeid(PlaySelectionCutsceneState)});
}

void AfterEndCutsceneState::Enter() {
  // The ad may end after the main scene, and this state with it, has gone.
  adServiceWrapper_->ShowInterstitialAd(
      std::string(InterstitialPlacement::RemoveAds),
      [this, alive = alive_.Token()](bool) {
        // The ad's result is ignored, so the game moves on either way.
        if (*alive) MoveOnAsync().Forget();
      },
      false);
}

platform::Task<> AfterEndCutsceneState::MoveOnAsync() {
  // Takes its own token, because the transition is a second wait after the ad's.
  const std::shared_ptr<const bool> alive = alive_.Token();
  co_await transitionManager_->ShowTransition<TitleTransitionPresenter>();
  platform::ThrowIfEnded(alive, "AfterEndCutsceneState");
  signalBus_->Fire(ChangeGameStateSignal{typeid(PreProcessEvaluateNextGameState)});
}

}  // namespace pellucor
