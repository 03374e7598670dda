#pragma once
// Painting a level: every part that is to be painted gets its region, and
// the parts are painted one after another. For each part the page offers
// its palette; once a colour is picked, paint is laid wherever the brush
// tip is, every frame, and dragging eases the brush after the finger. When
// at least 70 % of the part's required points are painted, a release asks
// the player to confirm (the page's complete button); the confirmation
// fills the region with the colour and moves on; after the last part the
// level is complete. Undo restarts the current part, or steps back to the
// previous paintable part when nothing is painted and no colour chosen.
//
// Leaving the state withdraws what it asked of the page: the colour request
// and a pending confirmation are cancelled and the colour buttons closed,
// so no answer reaches a board that has changed.

#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_subscription.h"
#include "platform/tasks/cancellation.h"
#include "tintfold/gameplay/camera_manager.h"
#include "tintfold/gameplay/highlight_controller.h"
#include "tintfold/state_machines/game/i_game_state.h"

namespace tintfold {

class Brush;
class GameManager;
class LevelPart;

class GamePaintingState : public IGameState,
                          public platform::ITickable,
                          public std::enable_shared_from_this<GamePaintingState> {
 public:
  static constexpr float kConfirmFillRate = 0.7F;

  using Inject = platform::Inject<Brush, GameManager, CameraManager, HighlightController, platform::SignalSink>;
  GamePaintingState(std::shared_ptr<tintfold::Brush> brush, std::shared_ptr<tintfold::GameManager> gameManager,
                    std::shared_ptr<tintfold::CameraManager> cameraManager,
                    std::shared_ptr<tintfold::HighlightController> highlightController,
                    std::shared_ptr<platform::SignalSink> signalBus);

  int CurrentPartIdx() const { return currentPartIdx_; }
  LevelPart& CurrentPart() const;
  const std::optional<platform::Color>& SelectedColor() const { return selectedColor_; }
  bool IsAskingForComplete() const { return askForCompleteCts_ != nullptr; }

  void Enter() override;
  void Exit() override;
  void Tick() override;
  void StartPainting();
  void LevelEnded();
  void OnBrushDown();
  void OnBrushDrag();
  void OnBrushUp();
  void OnUndo();
  // The continuations of the page's answers.
  void OnColorSelected(const platform::Color& color);
  void OnCompleteAnswered(bool confirmed);

 private:
  static platform::Task<> RequestColor(std::weak_ptr<GamePaintingState> self, std::vector<platform::Color> colors,
                                       platform::CancellationToken token);
  static platform::Task<> RequestConfirmation(std::weak_ptr<GamePaintingState> self, platform::CancellationToken token);
  void CancelConfirmation();
  void CancelColorRequest();

  std::shared_ptr<platform::CancellationTokenSource> askForCompleteCts_;
  int currentPartIdx_ = 0;
  glm::vec2 dragOffset_{0.0F};
  std::shared_ptr<platform::IDisposable> hapticDisposable_;
  bool isDragging_ = false;
  std::optional<platform::Color> selectedColor_;
  std::shared_ptr<platform::CancellationTokenSource> colorRequestCts_;

  std::shared_ptr<tintfold::Brush> brush_;
  std::shared_ptr<tintfold::GameManager> gameManager_;
  std::shared_ptr<tintfold::CameraManager> cameraManager_;
  std::shared_ptr<tintfold::HighlightController> highlightController_;
  std::shared_ptr<platform::SignalSink> signalBus_;
  platform::SignalSubscription undo_;
};

// Eases the brush tip towards the pointer (keeping the press's offset),
// never past the main camera's view rectangle.
void FollowPointerWithBrush(Brush& brush, const glm::vec2& dragOffset);
// The pointer's position in the world, by the main camera.
glm::vec2 PointerWorldPosition();

}  // namespace tintfold
