/*
 * Runs the tracing of a level. Enter connects the brush callbacks and the undo signal, then starts
 * at part 0. Drag calls lengthen the stroke, and a release decides whether the part is done. A
 * finished part raises the index and leads back to StartDrawing, until the index reaches the part
 * count and the machine goes on to painting. Camera framing and the start mark follow in a delayed
 * task that looks at the state afresh.
 */
#include "tintfold/state_machines/game/game_drawing_state.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/loop/frame_loop.h"
#include "platform/tasks/frame_awaiters.h"
#include "tintfold/gameplay/brush.h"
#include "tintfold/gameplay/game_manager.h"
#include "tintfold/gameplay/level/level.h"
#include "tintfold/signals/coloring_signals.h"
#include "tintfold/state_machines/game/game_state_machine.h"
#include "tintfold/state_machines/game/game_states.h"

namespace tintfold {
namespace {

// Without a running frame loop the delta is 0, so a drag adds nothing to the stroke.
float DrawingFrameDelta() {
  platform::FrameLoop* loop = platform::FrameLoop::Current();
  return loop ? static_cast<float>(loop->Time().deltaTime) : 0.0F;
}

}  // namespace

GameDrawingState::GameDrawingState(std::shared_ptr<tintfold::GameManager> gameManager,
                                   std::shared_ptr<tintfold::Brush> brush,
                                   std::shared_ptr<tintfold::CameraManager> cameraManager,
                                   std::shared_ptr<tintfold::MarkManager> markManager,
                                   std::shared_ptr<VFXManager> vfxManager,
                                   std::shared_ptr<platform::SignalSink> signalBus,
                                   std::shared_ptr<corbelin::IAudioService> audioService,
                                   std::shared_ptr<IColoringHaptics> vibrationService)
    : gameManager_(std::move(gameManager)),
      brush_(std::move(brush)),
      cameraManager_(std::move(cameraManager)),
      markManager_(std::move(markManager)),
      vfxManager_(std::move(vfxManager)),
      signalBus_(std::move(signalBus)),
      audioService_(std::move(audioService)),
      vibrationService_(std::move(vibrationService)) {}

// Throws instead of returning null, so callers use the reference unchecked. After the last part
// the index equals the part count (3 for three parts), and a call then throws until ResetDrawing
// sets it back to 0.
LevelPart& GameDrawingState::CurrentPart() const {
  Level* level = gameManager_->CurrentLevel();
  if (!level) throw std::logic_error("Tracing with no level on the board");
  if (currentPartIdx_ < 0 || currentPartIdx_ >= static_cast<int>(level->LevelParts.size())) {
    throw std::out_of_range("The level has no part " + std::to_string(currentPartIdx_));
  }
  return *level->LevelParts[static_cast<std::size_t>(currentPartIdx_)];
}

void GameDrawingState::Enter() {
  undo_ = signalBus_->Subscribe<UndoSignal>([this] { OnUndo(); });
  brush_->SetBrushType(BrushType::Hard);
  brush_->OnDrag = [this] { OnBrushDrag(); };
  brush_->OnUp = [this] { OnBrushUp(); };
  brush_->OnDown = [this] { OnBrushDown(); };
  brush_->IsIdle = true;
  ResetDrawing();
  StartDrawing();
  // GamePaintingState may have left a picked colour on the brush, so black is set on every entry.
  brush_->SetBrushColor(platform::Color::Black());
}

void GameDrawingState::ResetDrawing() {
  isCurrentPartChanged_ = true;
  currentPartIdx_ = 0;
  if (Level* level = gameManager_->CurrentLevel()) {
    // Clears every part, not just the first, so a repeated entry starts from an empty board.
    // References whose part is gone are skipped.
    for (const auto& part : level->LevelParts) {
      if (LevelPart* alive = part.Get()) alive->ResetPercent();
    }
  }
}

void GameDrawingState::StartDrawing() {
  LevelPart& part = CurrentPart();
  part.ResetDrawing();
  part.CreateDotLine();
  FrameCurrentPartLater(weak_from_this()).Forget();
}

// Takes a weak pointer so that the waiting task does not keep the state alive. Everything is
// looked up again after the wait, since the level or the part index may have changed in those two
// frames.
platform::Task<> GameDrawingState::FrameCurrentPartLater(std::weak_ptr<GameDrawingState> self) {
  co_await platform::Frames(2);
  std::shared_ptr<GameDrawingState> state = self.lock();
  if (!state) co_return;
  Level* level = state->gameManager_->CurrentLevel();
  if (!level) co_return;  // a new load cleared the board meanwhile
  // The index can already stand one past the last part: with three parts and index 3, this gives
  // 2. A level without parts gives -1, which skips both the loop and the mark.
  const int last = std::min(state->currentPartIdx_, static_cast<int>(level->LevelParts.size()) - 1);
  std::vector<const platform::Renderer*> guides;
  // Collects the guides of the finished parts as well as the current one, so the camera keeps the
  // traced drawing in view.
  for (int i = 0; i <= last; ++i) {
    LevelPart* part = level->LevelParts[static_cast<std::size_t>(i)].Get();
    if (part && part->DotLine) {
      if (platform::MeshRenderer* renderer = part->DotLine->GetMeshRenderer()) guides.push_back(renderer);
    }
  }
  if (!guides.empty()) state->cameraManager_->Focus(guides, 0.5F);
  if (last >= 0) {
    const glm::vec3 first = level->LevelParts[static_cast<std::size_t>(last)]->GetFirstPoint();
    state->markManager_->SpawnMark({first.x, first.y}, true);
  }
}

void GameDrawingState::OnBrushDown() {
  hapticDisposable_ = gameManager_->UseDrawingHaptic();
  brush_->IsIdle = false;
  // Only the first press on a part vibrates and marks its end. Later presses on the same part just
  // go on with the stroke.
  if (isCurrentPartChanged_) {
    vibrationService_->PlayPresetType(HapticPreset::LightImpact);
    const glm::vec3 last = CurrentPart().GetLastPoint();
    markManager_->SpawnMark({last.x, last.y}, false);
    isCurrentPartChanged_ = false;
  }
}

void GameDrawingState::OnBrushDrag() {
  LevelPart& part = CurrentPart();
  if (part.WrongPercent() >= 1.0F) return;
  const float length = part.CorrectLine->LimitedLength();
  // The speed is in curve units, so dividing by the length turns it into a share of the curve.
  // With a length of 8.4 and a frame of 0.02 s, the stroke grows by 0.02 * 4.2 / 8.4 = 0.01. A
  // curve of length 0 is left out to avoid dividing by zero.
  if (length > 0.0F) part.IncreasePercent(DrawingFrameDelta() * DrawingSpeed / length);
  brush_->SetTargetPosition(part.GetCurrentDrawingPoint());
}

void GameDrawingState::OnBrushUp() {
  if (hapticDisposable_) {
    hapticDisposable_->Dispose();
    hapticDisposable_.reset();
  }
  brush_->IsIdle = true;
  LevelPart& part = CurrentPart();
  const float remaining = part.RemainingDistance();
  // The lower bound keeps the reward for releases that stop just short. With 0.2 left the part is
  // completed here; with exactly 0.3 left it is not.
  if (remaining > 0.0F && remaining < AutoCompleteDistance) {
    part.CorrectLine->SetPercent(1.0F);
    audioService_->PlaySound(kStepWonSound, false, 1.0F, 1.0F);
    const glm::vec3 last = part.GetLastPoint();
    vfxManager_->PlayEncourageVFX(last).Forget();
  }
  // Read after the step above, which may just have filled the stroke. A shorter stroke is not
  // cleared here, so the next hold continues it.
  if (part.CorrectPercent() < 1.0F) return;
  vibrationService_->PlayPresetType(HapticPreset::LightImpact);
  part.ShowExtraLine();
  SetCurrentPartIdx(currentPartIdx_ + 1);
  const int count = static_cast<int>(gameManager_->CurrentLevel()->LevelParts.size());
  if (currentPartIdx_ < count) {
    StartDrawing();
  } else {
    StateMachine()->TransitionTo<GamePaintingState>();
  }
}

void GameDrawingState::OnUndo() {
  // Tracing restarts even when a step fails; the failure goes on after.
  try {
    // Read before the reset wipes it. With part 2 at 0.4, the first undo only clears that part; a
    // second one finds 0 and steps back to part 1, which StartDrawing then clears too. Part 0 has
    // nowhere to step back to.
    const float traced = CurrentPart().CorrectPercent();
    CurrentPart().ResetDrawing();
    if (traced <= 0.000001F && currentPartIdx_ > 0) SetCurrentPartIdx(currentPartIdx_ - 1);
  } catch (...) {
    StartDrawing();
    throw;
  }
  StartDrawing();
}

void GameDrawingState::Exit() {
  brush_->SetBrushType(BrushType::None);
  // The callbacks hold a raw pointer to this state, so they must not stay on the brush after it is
  // left.
  brush_->OnDrag = nullptr;
  brush_->OnUp = nullptr;
  brush_->OnDown = nullptr;
  brush_->IsIdle = true;
  markManager_->DespawnMark();
  undo_.Unsubscribe();
}

}  // namespace tintfold
