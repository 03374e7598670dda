#pragma once
// The stirring of the DIY mode: while active, each drag event on the mix
// area adds MixProgressPerFrame to the progress (at most 1), reports it with
// UpdateStateProgressSignal and keeps the looping mixing sound on until the
// finger is lifted.
//
// One instance in the main scene's container, made on first use.

#include <memory>

#include "corbelin/audio/i_audio_service.h"
#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace pellucor {

class MixController {
 public:
  using Inject = platform::Inject<platform::SignalBus, GameplayMiscParamBlueprint, corbelin::IAudioService>;
  MixController(std::shared_ptr<platform::SignalBus> signalBus,
                std::shared_ptr<GameplayMiscParamBlueprint> miscParamBlueprint,
                std::shared_ptr<corbelin::IAudioService> audioService);

  // Mixing allowed or not; the progress starts again at 0 either way.
  void ActiveController(bool isActive);
  void OnDragMix();
  void OnExitMix() { DeActiveSound(); }
  void ActiveSound();
  void DeActiveSound();

  float Progress() const { return progress_; }
  bool IsActive() const { return isActive_; }
  bool IsActiveSound() const { return isActiveSound_; }

 private:
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<GameplayMiscParamBlueprint> miscParamBlueprint_;
  std::shared_ptr<corbelin::IAudioService> audioService_;
  float progress_ = 0.0F;
  bool isActive_ = false;
  bool isActiveSound_ = false;
};

}  // namespace pellucor
