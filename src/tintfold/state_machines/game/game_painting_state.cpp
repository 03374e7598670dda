/*
 * Runs the painting of a traced level, and holds the pointer helpers that the gallery state uses
 * as well. Each part begins with a colour request; the chosen colour unlocks painting, and a
 * release with enough paint asks the player to confirm. A yes moves on to the next part that has a
 * paint region, or ends the level. The open colour request and the open confirmation each have a
 * cancellation source, and undo and exit cancel both, so late answers are dropped.
 */
#include "tintfold/state_machines/game/game_painting_state.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "corbelin/utilities/extension/list_extensions.h"
#include "platform/core/device.h"
#include "platform/input/input.h"
#include "platform/loop/frame_loop.h"
#include "tintfold/gameplay/brush.h"
#include "tintfold/gameplay/game_manager.h"
#include "tintfold/gameplay/level/level.h"
#include "tintfold/gameplay/painting_point.h"
#include "tintfold/gameplay/painting_region.h"
#include "tintfold/signals/coloring_signals.h"
#include "tintfold/state_machines/game/game_state_machine.h"
#include "tintfold/state_machines/game/game_states.h"
#include "tintfold/ui/page/mirravel_page_screen_presenter.h"

namespace tintfold {
namespace {

// Gives 0 without a running frame loop, which makes FollowPointerWithBrush leave the tip where it
// is, apart from the view limits.
float PaintingFrameDelta() {
  platform::FrameLoop* loop = platform::FrameLoop::Current();
  return loop ? static_cast<float>(loop->Time().deltaTime) : 0.0F;
}

// Null when the part has no painting region, so callers test the result before switching the
// emitter.
PaintingPoint* EmitterOf(LevelPart& part) {
  PaintingRegion* region = part.PaintingRegion.Get();
  return region ? region->GetOrCreatePaintingPoint(true) : nullptr;
}

// Closes the page's colour buttons once the page is at hand.
platform::Task<> ClosePicker(std::shared_ptr<corbelin::IScreenManager> screens) {
  // The manager is passed as a shared pointer by value, which keeps it alive through the wait even
  // if the state that asked is gone.
  std::shared_ptr<MirravelPageScreenPresenter> page = co_await screens->GetScreen<MirravelPageScreenPresenter>();
  if (page) page->CloseColorPicker();
}

}  // namespace

// Falls back to the world origin when there is no main camera. Only x and y of the converted point
// are used.
glm::vec2 PointerWorldPosition() {
  platform::Camera* camera = platform::Camera::Main();
  if (!camera) return glm::vec2(0.0F);
  const glm::vec2 screen = platform::Input::MousePosition();
  const glm::vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0F});
  return {world.x, world.y};
}

// Moves the tip part of the way towards the pointer, less the offset taken at the press, so the
// brush trails smoothly. With a frame of 0.02 s, t is 0.2: for a tip at x = 2, a pointer at 5 and
// an offset of 1, the target is 4 and the new x is 2.4.
void FollowPointerWithBrush(Brush& brush, const glm::vec2& dragOffset) {
  platform::Camera* camera = platform::Camera::Main();
  if (!camera) return;
  const glm::vec3 tip = brush.DrawPosition();
  const glm::vec3 c = camera->GetTransform().Position();
  const float h = camera->OrthographicSize();
  // At least 1, so that a reported height of 0 does not cause a division by zero.
  const float height = static_cast<float>(std::max(1, platform::Device::ScreenHeight()));
  // Half the view's width, from the screen's proportions: 1080 by 1920 with a half height of 6
  // gives 3.375.
  const float w = static_cast<float>(platform::Device::ScreenWidth()) / height * h;
  const glm::vec2 m = PointerWorldPosition();
  // Frames longer than 0.1 s would give more than 1 and overshoot the target, hence the clamp.
  const float t = std::clamp(10.0F * PaintingFrameDelta(), 0.0F, 1.0F);
  const float nx = tip.x + (m.x - dragOffset.x - tip.x) * t;
  const float ny = tip.y + (m.y - dragOffset.y - tip.y) * t;
  // The limits are measured from the camera's centre, so the tip stays inside the view wherever
  // the camera stands. Its depth is kept.
  brush.SetDrawPosition({c.x + std::clamp(nx - c.x, -w, w), c.y + std::clamp(ny - c.y, -h, h), tip.z});
}

GamePaintingState::GamePaintingState(std::shared_ptr<tintfold::Brush> brush,
                                     std::shared_ptr<tintfold::GameManager> gameManager,
                                     std::shared_ptr<tintfold::CameraManager> cameraManager,
                                     std::shared_ptr<tintfold::HighlightController> highlightController,
                                     std::shared_ptr<platform::SignalSink> signalBus)
    : brush_(std::move(brush)),
      gameManager_(std::move(gameManager)),
      cameraManager_(std::move(cameraManager)),
      highlightController_(std::move(highlightController)),
      signalBus_(std::move(signalBus)) {}

LevelPart& GamePaintingState::CurrentPart() const {
  Level* level = gameManager_->CurrentLevel();
  if (!level) throw std::logic_error("Painting with no level on the board");
  if (currentPartIdx_ < 0 || currentPartIdx_ >= static_cast<int>(level->LevelParts.size())) {
    throw std::out_of_range("The level has no part " + std::to_string(currentPartIdx_) + " to paint");
  }
  return *level->LevelParts[static_cast<std::size_t>(currentPartIdx_)];
}

// Expects a level on the board with at least one part whose CreatePaintRegion is set; without such
// a part it throws.
void GamePaintingState::Enter() {
  brush_->SetBrushType(BrushType::Soft);
  brush_->OnDown = [this] { OnBrushDown(); };
  brush_->OnDrag = [this] { OnBrushDrag(); };
  brush_->OnUp = [this] { OnBrushUp(); };
  brush_->IsIdle = true;
  Level& level = *gameManager_->CurrentLevel();
  // All regions are made before the first part starts, because StartPainting frames them together.
  for (const auto& part : level.LevelParts) {
    if (LevelPart* alive = part.Get()) alive->CreatePaintingRegion();
  }
  // Parts without a paint region are passed over: if only the second and third have one, painting
  // begins at index 1.
  currentPartIdx_ = corbelin::ListExtensions::FirstIndex(
      level.LevelParts, [](const platform::ObjectRef<LevelPart>& part) { return part && part->CreatePaintRegion; });
  if (currentPartIdx_ < 0) throw std::logic_error("The level has no part to paint");
  StartPainting();
  undo_ = signalBus_->Subscribe<UndoSignal>([this] { OnUndo(); });
  CancelConfirmation();
}

// Starts the current part from nothing: its paint is cleared, the colour is forgotten and a new
// choice is requested. Undo relies on this to restart a part.
void GamePaintingState::StartPainting() {
  LevelPart& part = CurrentPart();
  part.ResetPainting();
  std::vector<const platform::Renderer*> regions;
  for (const auto& each : gameManager_->CurrentLevel()->LevelParts) {
    if (each && each->CreatePaintRegion && each->PaintingRegion) {
      if (platform::SpriteRenderer* renderer = ToRenderer(each->PaintingRegion.Get())) regions.push_back(renderer);
    }
  }
  if (!regions.empty()) cameraManager_->Focus(regions, 0.5F);
  // While no colour is chosen, Tick lays no paint and drags do not move the brush.
  selectedColor_.reset();
  std::vector<platform::ObjectRef<platform::SpriteRenderer>> highlighted;
  if (platform::SpriteRenderer* renderer = ToRenderer(part.PaintingRegion.Get())) highlighted.emplace_back(renderer);
  highlightController_->EnableHighlightAsync(std::move(highlighted)).Forget();
  // A new request replaces one still open (after an undo).
  CancelColorRequest();
  colorRequestCts_ = std::make_shared<platform::CancellationTokenSource>();
  // The task gets its own copy of the colours and a weak pointer, so it depends on neither the
  // part nor the state while the player chooses.
  RequestColor(weak_from_this(), part.Colors, colorRequestCts_->Token()).Forget();
}

platform::Task<> GamePaintingState::RequestColor(std::weak_ptr<GamePaintingState> self,
                                                 std::vector<platform::Color> colors,
                                                 platform::CancellationToken token) {
  std::shared_ptr<GameManager> manager = self.lock()->gameManager_;
  platform::Color color{};
  try {
    color = co_await manager->WaitForColorAsync(std::move(colors), token);
  } catch (const platform::OperationCanceledError&) {
    co_return;  // the state was left or the part restarted
  }
  std::shared_ptr<GamePaintingState> state = self.lock();
  // An answer can arrive just before a cancellation, so the token is checked even when nothing was
  // thrown. Otherwise an old choice could colour a restarted part.
  if (!state || token.IsCancellationRequested()) co_return;
  state->OnColorSelected(color);
}

void GamePaintingState::OnColorSelected(const platform::Color& color) {
  selectedColor_ = color;
  brush_->SetBrushColor(color);
  highlightController_->DisableHighlightAsync().Forget();
}

void GamePaintingState::Tick() {
  if (!selectedColor_) return;
  const glm::vec3 tip = brush_->DrawPosition();
  CurrentPart().Paint({tip.x, tip.y}, *selectedColor_);
}

void GamePaintingState::OnBrushDown() {
  if (PaintingPoint* emitter = EmitterOf(CurrentPart())) emitter->SetEnableEmitter(true);
  hapticDisposable_ = gameManager_->UsePaintingHaptic();
  const glm::vec2 m = PointerWorldPosition();
  const glm::vec3 tip = brush_->DrawPosition();
  // The distance between pointer and tip at the press. Drags subtract it, so the brush keeps its
  // place under the finger instead of jumping to it.
  dragOffset_ = {m.x - tip.x, m.y - tip.y};
  isDragging_ = true;
  brush_->IsIdle = false;
}

void GamePaintingState::OnBrushDrag() {
  if (!isDragging_ || !selectedColor_) return;
  FollowPointerWithBrush(*brush_, dragOffset_);
}

void GamePaintingState::OnBrushUp() {
  if (PaintingPoint* emitter = EmitterOf(CurrentPart())) emitter->SetEnableEmitter(false);
  if (hapticDisposable_) {
    hapticDisposable_->Dispose();
    hapticDisposable_.reset();
  }
  brush_->IsIdle = true;
  // Without a colour no paint has been laid, so there is nothing to confirm.
  if (!selectedColor_) return;
  dragOffset_ = glm::vec2(0.0F);
  isDragging_ = false;
  // A region without required points has no fill rate (NaN) and passes.
  if (CurrentPart().FillRate() < kConfirmFillRate) return;
  // Releases made before an answer share one source, so a single cancel drops all of their
  // requests.
  if (!askForCompleteCts_) askForCompleteCts_ = std::make_shared<platform::CancellationTokenSource>();
  RequestConfirmation(weak_from_this(), askForCompleteCts_->Token()).Forget();
}

platform::Task<> GamePaintingState::RequestConfirmation(std::weak_ptr<GamePaintingState> self,
                                                        platform::CancellationToken token) {
  std::shared_ptr<GameManager> manager = self.lock()->gameManager_;
  const bool confirmed = co_await manager->AskForCompletePaintingAsync(token);
  std::shared_ptr<GamePaintingState> state = self.lock();
  // A yes that comes after an undo belongs to paint that has been cleared, so it must not complete
  // the part.
  if (!state || token.IsCancellationRequested()) co_return;
  state->OnCompleteAnswered(confirmed);
}

void GamePaintingState::OnCompleteAnswered(bool confirmed) {
  // A no leaves the part and its paint as they are, and the next release with enough paint asks
  // again.
  if (!confirmed) return;
  askForCompleteCts_.reset();
  Level& level = *gameManager_->CurrentLevel();
  const int count = static_cast<int>(level.LevelParts.size());
  // Completes the current part and then those after it that have no paint region. With regions on
  // parts 0 and 3 only, a yes on part 0 completes 0, 1 and 2 and stops at 3. If no later part has
  // a region, the index reaches the count and the level ends.
  do {
    CurrentPart().ShowExtraPaint();
    CurrentPart().CompletePainting();
    ++currentPartIdx_;
    if (currentPartIdx_ >= count) {
      LevelEnded();
      return;
    }
  } while (!CurrentPart().CreatePaintRegion);
  StartPainting();
}

void GamePaintingState::LevelEnded() {
  Level* level = gameManager_->CurrentLevel();
  // Only the camera review needs the level; the move to the completed state happens either way.
  if (level) {
    std::vector<platform::MeshRenderer*> renderers = level->AllRenderers();
    if (!renderers.empty()) cameraManager_->Review(renderers, 0.0F);
  }
  StateMachine()->TransitionTo<GameLevelCompletedState>();
}

void GamePaintingState::OnUndo() {
  try {
    CancelConfirmation();
    // Read before the reset below clears the paint it measures.
    const float filled = CurrentPart().FillRate();
    CurrentPart().ResetPainting();
    // Written as a negated comparison so that NaN, from a region without required points, counts
    // as empty. A chosen colour also counts as a step: the first undo takes back the colour, and
    // only the next one goes to an earlier part.
    if (!(filled > 0.000001F) && !selectedColor_) {
      const auto& parts = gameManager_->CurrentLevel()->LevelParts;
      // Searches backwards for a part with a paint region. With regions on parts 0 and 3 only,
      // undo on an empty part 3 returns to 0; when none is found, the index stays.
      for (int i = currentPartIdx_ - 1; i >= 0; --i) {
        if (parts[static_cast<std::size_t>(i)] && parts[static_cast<std::size_t>(i)]->CreatePaintRegion) {
          currentPartIdx_ = i;
          break;
        }
      }
    }
  } catch (...) {
    // The part is restarted even on failure, so the player is not left without a colour request,
    // and the error then goes on to the caller.
    StartPainting();
    throw;
  }
  StartPainting();
}

void GamePaintingState::CancelConfirmation() {
  if (!askForCompleteCts_) return;
  // The source is moved out of the member before Cancel, so code that runs during the cancellation
  // finds no open request and can make a new one.
  std::shared_ptr<platform::CancellationTokenSource> cts = std::move(askForCompleteCts_);
  askForCompleteCts_.reset();
  cts->Cancel();
}

void GamePaintingState::CancelColorRequest() {
  if (!colorRequestCts_) return;
  std::shared_ptr<platform::CancellationTokenSource> cts = std::move(colorRequestCts_);
  colorRequestCts_.reset();
  cts->Cancel();
}

void GamePaintingState::Exit() {
  brush_->SetBrushType(BrushType::None);
  // The callbacks hold a raw pointer to this state and have to be gone from the brush before it is
  // destroyed.
  brush_->OnDown = nullptr;
  brush_->OnDrag = nullptr;
  brush_->OnUp = nullptr;
  brush_->IsIdle = true;
  undo_.Unsubscribe();
  CancelConfirmation();
  CancelColorRequest();
  // The state may be left before a colour was picked, with the buttons still open.
  ClosePicker(gameManager_->ScreenManager()).Forget();
}

}  // namespace tintfold
