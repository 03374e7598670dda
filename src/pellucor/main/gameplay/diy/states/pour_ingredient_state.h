/*
 * Declares a state that sits between the signal bus, the pour controller and the step data. Enter
 * opens the subscription, each report passes through OnUpdateStateProgress, and Exit closes the
 * subscription. The state shares ownership of its services, so they live at least as long as it
 * does.
 */
#pragma once
// A pour step: follows the pour progress; when it is full the pour object
// goes back and the next step begins. Leaving plays the end-of-step sound.

#include <memory>

#include "corbelin/audio/i_audio_service.h"
#include "pellucor/main/gameplay/diy/diy_data_manager.h"
#include "pellucor/main/gameplay/diy/i_diy_state.h"
#include "pellucor/main/gameplay/diy/pour_controller.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/tasks/task.h"

namespace pellucor {

class PourIngredientState : public IDIYState {
 public:
  using Inject = platform::Inject<platform::SignalSink, DIYDataManager, PourController, corbelin::IAudioService>;
  // The parameters follow the order of the types in Inject.
  PourIngredientState(std::shared_ptr<platform::SignalSink> signalBus, std::shared_ptr<DIYDataManager> diyDataManager,
                      std::shared_ptr<PourController> pourController,
                      std::shared_ptr<corbelin::IAudioService> audioService)
      : signalBus_(std::move(signalBus)),
        diyDataManager_(std::move(diyDataManager)),
        pourController_(std::move(pourController)),
        audioService_(std::move(audioService)) {}

  void Enter() override;
  void Exit() override;
  void OnUpdateStateProgress(const UpdateStateProgressSignal& signal);

 private:
  // A task because stopping the pour takes time; the step data is moved on only after that.
  platform::Task<> EndStep();

  std::shared_ptr<platform::SignalSink> signalBus_;
  std::shared_ptr<DIYDataManager> diyDataManager_;
  std::shared_ptr<PourController> pourController_;
  std::shared_ptr<corbelin::IAudioService> audioService_;
  // Its handler holds a plain pointer to this state, so it must not outlive the state.
  platform::SignalSubscription progress_;
};

}  // namespace pellucor
