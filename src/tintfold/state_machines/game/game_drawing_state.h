#pragma once
// Tracing: the player traces the level's parts one after another. While the
// brush is held, the current part's stroke grows along its curve at a fixed
// speed with the brush on its tip (the finger does not steer it); holding
// on past the end grows a straight wrong stroke. A release short of the end
// by less than AutoCompleteDistance completes the part with a reward sound
// and a word of praise; a full stroke completes it on release. After the
// last part the machine moves on to painting. Undo clears the current
// part's stroke, or steps back a part when it is still empty.

#include <memory>

#include "corbelin/audio/i_audio_service.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_subscription.h"
#include "tintfold/common/coloring_haptics.h"
#include "tintfold/common/sound_keys.h"
#include "tintfold/gameplay/camera_manager.h"
#include "tintfold/gameplay/mark_manager.h"
#include "tintfold/gameplay/vfx_manager.h"
#include "tintfold/state_machines/game/i_game_state.h"

namespace tintfold {

class Brush;
class GameManager;
class LevelPart;

class GameDrawingState : public IGameState, public std::enable_shared_from_this<GameDrawingState> {
 public:
  static constexpr float DrawingSpeed = 4.2F;          // curve units a second
  static constexpr float AutoCompleteDistance = 0.3F;  // curve units
  static constexpr const char* kStepWonSound = SoundKey::StepWon;

  using Inject = platform::Inject<GameManager, Brush, CameraManager, MarkManager, VFXManager, platform::SignalSink,
                                  corbelin::IAudioService, IColoringHaptics>;
  GameDrawingState(std::shared_ptr<GameManager> gameManager, std::shared_ptr<tintfold::Brush> brush,
                   std::shared_ptr<tintfold::CameraManager> cameraManager,
                   std::shared_ptr<tintfold::MarkManager> markManager, std::shared_ptr<VFXManager> vfxManager,
                   std::shared_ptr<platform::SignalSink> signalBus, std::shared_ptr<corbelin::IAudioService> audioService,
                   std::shared_ptr<IColoringHaptics> vibrationService);

  int CurrentPartIdx() const { return currentPartIdx_; }
  // Also marks the part as not pressed yet.
  void SetCurrentPartIdx(int index) {
    currentPartIdx_ = index;
    isCurrentPartChanged_ = true;
  }
  LevelPart& CurrentPart() const;

  void Enter() override;
  void Exit() override;
  void ResetDrawing();
  void StartDrawing();
  void OnBrushDown();
  void OnBrushDrag();
  void OnBrushUp();
  void OnUndo();

 private:
  static platform::Task<> FrameCurrentPartLater(std::weak_ptr<GameDrawingState> self);

  int currentPartIdx_ = 0;
  std::shared_ptr<platform::IDisposable> hapticDisposable_;
  bool isCurrentPartChanged_ = true;

  std::shared_ptr<tintfold::GameManager> gameManager_;
  std::shared_ptr<tintfold::Brush> brush_;
  std::shared_ptr<tintfold::CameraManager> cameraManager_;
  std::shared_ptr<tintfold::MarkManager> markManager_;
  std::shared_ptr<VFXManager> vfxManager_;
  std::shared_ptr<platform::SignalSink> signalBus_;
  std::shared_ptr<corbelin::IAudioService> audioService_;
  std::shared_ptr<IColoringHaptics> vibrationService_;
  platform::SignalSubscription undo_;
};

}  // namespace tintfold
