/*
 * Drives the mix step with two coroutines, one on entry and one for each progress report. Both run
 * detached from their callers, so they hold the state and refer to the view through an ObjectRef
 * while they wait.
 */
#include "pellucor/main/gameplay/diy/states/mix_ingredient_state.h"

#include "pellucor/main/gameplay/diy/states/pre_cat_eat_state.h"

namespace pellucor {

platform::Task<> MixIngredientState::OnEnter() {
  const std::shared_ptr<IDIYState> keep = weak_from_this().lock();
  const platform::ObjectRef<DIYView> view(diyView_.get());
  const std::shared_ptr<MixController> mix = mixController_;
  if (SpoonView* spoon = view ? view->GetSpoonView() : nullptr) co_await spoon->SetActiveSpoon(true, false);
  mix->ActiveController(true);
  // Subscribed after the spoon's move has been awaited, so no report is handled here before then.
  progress_ = signalBus_->Subscribe<UpdateStateProgressSignal>(
      [this](const UpdateStateProgressSignal& signal) { OnUpdateProgress(signal); });
  isUnsubscribeProgressSignal = false;
}

void MixIngredientState::Exit() {
  mixController_->ActiveController(false);
  UnSubscribeProgressSignal();
}

void MixIngredientState::UnSubscribeProgressSignal() {
  // The flag starts true, so leaving before the subscription exists does nothing here.
  if (isUnsubscribeProgressSignal) return;
  progress_.Unsubscribe();
  isUnsubscribeProgressSignal = true;
}

platform::Task<> MixIngredientState::HandleProgress(float percent) {
  const std::shared_ptr<IDIYState> keep = weak_from_this().lock();
  const platform::ObjectRef<DIYView> view(diyView_.get());
  const std::shared_ptr<platform::SignalBus> bus = signalBus_;
  SpoonView* spoon = view ? view->GetSpoonView() : nullptr;
  if (spoon) spoon->OnRotateSpoon();
  if (percent < 1.0F) co_return;
  // Must come before the await, or another full report during the spoon's move would fire the
  // state change again.
  UnSubscribeProgressSignal();
  if (spoon) co_await spoon->SetActiveSpoon(false, false);
  bus->Fire(ChangeDIYStateSignal{typeid(PreCatEatState)});
}

}  // namespace pellucor
