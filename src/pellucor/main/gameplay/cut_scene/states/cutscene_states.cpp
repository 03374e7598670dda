#include "pellucor/main/gameplay/cut_scene/states/cutscene_states.h"

#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/game_state/states/pre_process_evaluate_next_game_state.h"
#include "pellucor/main/ui/screen/cut_scene/play_cut_scene_screen_presenter.h"
#include "pellucor/main/ui/screen/cut_scene/select_cut_scene_screen_presenter.h"
#include "pellucor/main/ui/transition/title_transition_presenter.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

platform::Task<> PlayCutsceneState::EnterAsync() {
  const std::uint64_t visit = BeginVisit();
  co_await levelCutsceneManager_->SpawnCurrentLevel();
  co_await ScreenProvider->ShowScreen<PlayCutSceneScreenPresenter>();
  if (visit != Visit()) co_return;
  transitionManager_->HideTransition().Forget();
  levelDataHandler_->StartLevel();
}

platform::Task<> SelectCutsceneState::EnterAsync() {
  const std::uint64_t visit = BeginVisit();
  co_await ScreenProvider->ShowScreen<SelectCutSceneScreenPresenter>();
  if (visit != Visit()) co_return;
  signalBus_->Fire(ChangeCutSceneStateSignal{typeid(PlaySelectionCutsceneState)});
}

void AfterEndCutsceneState::Enter() {
  adServiceWrapper_->ShowInterstitialAd(
      std::string(InterstitialPlacement::RemoveAds), [this](bool) { MoveOnAsync().Forget(); }, false);
}

platform::Task<> AfterEndCutsceneState::MoveOnAsync() {
  co_await transitionManager_->ShowTransition<TitleTransitionPresenter>();
  signalBus_->Fire(ChangeGameStateSignal{typeid(PreProcessEvaluateNextGameState)});
}

}  // namespace pellucor
