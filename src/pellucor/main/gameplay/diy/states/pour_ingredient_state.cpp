/*
 * Ends the pour step when a progress report reaches 1, for as long as the subscription made on
 * entry lasts.
 */
#include "pellucor/main/gameplay/diy/states/pour_ingredient_state.h"

#include <string>

#include "pellucor/extensions/static_value/static_value.h"

namespace pellucor {

void PourIngredientState::Enter() {
  progress_ = signalBus_->Subscribe<UpdateStateProgressSignal>(
      [this](const UpdateStateProgressSignal& signal) { OnUpdateStateProgress(signal); });
}

void PourIngredientState::Exit() {
  progress_.Unsubscribe();
  audioService_->PlaySound(std::string(SoundId::EndDIYStep), false, 1.0F, 1.0F);
}

void PourIngredientState::OnUpdateStateProgress(const UpdateStateProgressSignal& signal) {
  // A report of 0.99 does nothing; 1.0 starts the ending.
  if (signal.Percent >= 1.0F) EndStep().Forget();
}

platform::Task<> PourIngredientState::EndStep() {
  // Keeps the state alive across the await, as nobody waits for this task.
  const std::shared_ptr<IDIYState> keep = weak_from_this().lock();
  const std::shared_ptr<DIYDataManager> data = diyDataManager_;
  const std::shared_ptr<PourController> pour = pourController_;
  // Awaited so that the step changes only after the pour has stopped.
  co_await pour->StopPour();
  data->ChangeToNextDIYStep();
}

}  // namespace pellucor
