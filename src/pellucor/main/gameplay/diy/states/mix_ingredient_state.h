#pragma once
// The mix step, the last of a dish: the spoon moves in and mixing starts;
// each progress report turns the spoon one step, and full progress moves
// the spoon out and brings the eat screen. Leaving stops the mixing.

#include <memory>

#include "pellucor/main/gameplay/diy/diy_view.h"
#include "pellucor/main/gameplay/diy/i_diy_state.h"
#include "pellucor/main/gameplay/diy/mix_controller.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/tasks/task.h"

namespace pellucor {

class MixIngredientState : public IDIYState {
 public:
  using Inject = platform::Inject<platform::SignalBus, DIYView, MixController>;
  MixIngredientState(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<DIYView> diyView,
                     std::shared_ptr<MixController> mixController)
      : signalBus_(std::move(signalBus)), diyView_(std::move(diyView)), mixController_(std::move(mixController)) {}

  void Enter() override { OnEnter().Forget(); }
  void Exit() override;
  void OnUpdateProgress(const UpdateStateProgressSignal& signal) { HandleProgress(signal.Percent).Forget(); }
  // Stops following the progress, once.
  void UnSubscribeProgressSignal();

 private:
  platform::Task<> OnEnter();
  platform::Task<> HandleProgress(float percent);

  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<DIYView> diyView_;
  std::shared_ptr<MixController> mixController_;
  platform::SignalSubscription progress_;
  bool isUnsubscribeProgressSignal = true;
};

}  // namespace pellucor
