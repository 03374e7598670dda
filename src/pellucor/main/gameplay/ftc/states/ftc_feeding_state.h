#pragma once
// The cat eats from the full bowl: the food being carried is let go, and
// when the meal is over confetti and its sound celebrate it.

#include <memory>

#include "pellucor/main/gameplay/ftc/i_ftc_state.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "pellucor/main/systems/vfx/spawn_vfx_system.h"
#include "corbelin/audio/i_audio_service.h"

namespace pellucor {


class FtcFeedingState : public IFtcState {
 public:
  using Inject = platform::Inject<SpawnVfxSystem, platform::SignalBus, corbelin::IAudioService>;

  FtcFeedingState(std::shared_ptr<SpawnVfxSystem> spawnVfxSystem, std::shared_ptr<platform::SignalBus> signalBus,
                  std::shared_ptr<corbelin::IAudioService> audioService);

  void Enter() override;
  // The confetti at (0.5, 0.8) of the screen.
  void Exit() override;

 private:
  std::shared_ptr<SpawnVfxSystem> spawnVfxSystem_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<corbelin::IAudioService> audioService_;
};

}  // namespace pellucor
