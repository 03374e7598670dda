/*
 * Splits its work over the two ends of the state: entry tells the drag side to let go by signal,
 * and exit celebrates.
 */
#include "pellucor/main/gameplay/ftc/states/ftc_feeding_state.h"

#include <string>
#include <utility>

#include "corbelin/audio/i_audio_service.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/systems/vfx/spawn_vfx_system.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/core/device.h"

namespace pellucor {

FtcFeedingState::FtcFeedingState(std::shared_ptr<SpawnVfxSystem> spawnVfxSystem,
                                 std::shared_ptr<platform::SignalBus> signalBus,
                                 std::shared_ptr<corbelin::IAudioService> audioService)
    : spawnVfxSystem_(std::move(spawnVfxSystem)),
      signalBus_(std::move(signalBus)),
      audioService_(std::move(audioService)) {}

void FtcFeedingState::Enter() { signalBus_->Fire(BlockDragItemSignal{}); }

// Tied to leaving the state, so the celebration runs whichever state comes next.
void FtcFeedingState::Exit() {
  // Worked out in pixels from the screen size at the time of exit: a 1080 by 1920 screen gives
  // (540, 1536, 0).
  const glm::vec3 position(0.5F * static_cast<float>(platform::Device::ScreenWidth()),
                           0.8F * static_cast<float>(platform::Device::ScreenHeight()), 0.0F);
  spawnVfxSystem_->SpawnOverlayVfx(std::string(VfxId::Confetti), position);
  audioService_->PlaySound(std::string(SoundId::ConfettiSfx), false, 1.0F, 1.0F);
}

}  // namespace pellucor
