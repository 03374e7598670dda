#pragma once
// The cat eats the dish: the eating animation and its chewing loop, the
// pieces cleared one by one over 3 s and the liquid drained over 6 s; then
// the result. Leaving ends the chewing.

#include <memory>

#include "corbelin/audio/i_audio_service.h"
#include "pellucor/main/gameplay/diy/diy_view.h"
#include "pellucor/main/gameplay/diy/i_diy_state.h"
#include "pellucor/main/gameplay/diy/pour_controller.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/tasks/task.h"

namespace pellucor {

class CatEatState : public IDIYState {
 public:
  static constexpr float AnimDuration = 6.0F;
  static constexpr float ClearIngredientDuration = 3.0F;

  using Inject = platform::Inject<platform::SignalBus, DIYView, PourController, corbelin::IAudioService>;
  CatEatState(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<DIYView> diyView,
              std::shared_ptr<PourController> pourController, std::shared_ptr<corbelin::IAudioService> audioService)
      : signalBus_(std::move(signalBus)),
        diyView_(std::move(diyView)),
        pourController_(std::move(pourController)),
        audioService_(std::move(audioService)) {}

  void Enter() override { OnEnter().Forget(); }
  void Exit() override { audioService_->StopAllSound(); }

 private:
  platform::Task<> OnEnter();

  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<DIYView> diyView_;
  std::shared_ptr<PourController> pourController_;
  std::shared_ptr<corbelin::IAudioService> audioService_;
};

}  // namespace pellucor
