#pragma once
// The DIY cooking mode, started from the hub: stops the music, starts the
// DIY mode and shows its objects; leaving stops every pour and clears the
// dish's run data before the hub is entered again.

#include <memory>

#include "corbelin/audio/i_audio_service.h"
#include "pellucor/main/game_state/i_game_state.h"
#include "pellucor/main/game_state/next_game_state_handler.h"
#include "pellucor/main/gameplay/diy/diy_data_manager.h"
#include "pellucor/main/gameplay/diy/pour_controller.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace pellucor {

class DIYState : public IGameState {
 public:
  using Inject = platform::Inject<platform::SignalBus, NextGameStateHandler, PourController, DIYDataManager,
                                  corbelin::IAudioService>;
  DIYState(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
           std::shared_ptr<PourController> pourController, std::shared_ptr<DIYDataManager> diyDataManager,
           std::shared_ptr<corbelin::IAudioService> audioService)
      : signalBus_(std::move(signalBus)),
        nextGameStateHandler_(std::move(nextGameStateHandler)),
        pourController_(std::move(pourController)),
        diyDataManager_(std::move(diyDataManager)),
        audioService_(std::move(audioService)) {}

  void Enter() override;
  void Exit() override;

 private:
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<NextGameStateHandler> nextGameStateHandler_;
  std::shared_ptr<PourController> pourController_;
  std::shared_ptr<DIYDataManager> diyDataManager_;
  std::shared_ptr<corbelin::IAudioService> audioService_;
};

}  // namespace pellucor
