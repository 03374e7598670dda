/*
 * Turns drag events into stirring progress and holds the state of the looping mix sound. Drags
 * count only after ActiveController(true), and DeActiveSound must follow the drag for the loop to
 * end.
 */
#include "pellucor/main/gameplay/diy/mix_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

MixController::MixController(std::shared_ptr<platform::SignalBus> signalBus,
                             std::shared_ptr<GameplayMiscParamBlueprint> miscParamBlueprint,
                             std::shared_ptr<corbelin::IAudioService> audioService)
    : signalBus_(std::move(signalBus)),
      miscParamBlueprint_(std::move(miscParamBlueprint)),
      audioService_(std::move(audioService)) {}

void MixController::ActiveController(bool isActive) {
  isActive_ = isActive;
  progress_ = 0.0F;
}

void MixController::OnDragMix() {
  if (!isActive_) return;
  // With a MixProgressPerFrame of 0.25, four drags reach 1; further drags keep reporting 1.
  progress_ = std::min(progress_ + miscParamBlueprint_->MixProgressPerFrame, 1.0F);
  signalBus_->Fire(UpdateStateProgressSignal{progress_});
  ActiveSound();
}

void MixController::ActiveSound() {
  // Drag events repeat, so without this flag each one would start another loop.
  if (isActiveSound_) return;
  audioService_->PlaySound(std::string(SoundId::MixFood), true, 1.0F, 1.0F);
  isActiveSound_ = true;
}

void MixController::DeActiveSound() {
  if (!isActiveSound_) return;
  audioService_->StopAllSound();
  isActiveSound_ = false;
}

}  // namespace pellucor
