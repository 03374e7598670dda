#pragma once
// Painting a gallery picture part by part: each part has its own colour,
// paint is laid wherever the brush tip is, and a part is complete on the
// release that finds every one of its required points painted. Progress is
// stored per picture at every part start, so painting resumes where the
// player left it; the gallery screen's back button returns to the current
// level.

#include <memory>

#include <glm/vec3.hpp>

#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "tintfold/gameplay/camera_manager.h"
#include "tintfold/gameplay/highlight_controller.h"
#include "tintfold/models/mirravel_user_local_data.h"
#include "tintfold/state_machines/game/i_game_state.h"

namespace tintfold {

class Brush;
class GameManager;
class Gallery;
class GalleryPart;

class GameGalleryModeState : public IGameState,
                             public platform::ITickable,
                             public std::enable_shared_from_this<GameGalleryModeState> {
 public:
  static constexpr double kCompleteFillRate = 0.7;

  using Inject = platform::Inject<Brush, GameManager, CameraManager, HighlightController, corbelin::IScreenManager,
                                  MirravelUserLocalData>;
  GameGalleryModeState(std::shared_ptr<tintfold::Brush> brush, std::shared_ptr<tintfold::GameManager> gameManager,
                       std::shared_ptr<tintfold::CameraManager> cameraManager,
                       std::shared_ptr<tintfold::HighlightController> highlightController,
                       std::shared_ptr<corbelin::IScreenManager> screenManager,
                       std::shared_ptr<MirravelUserLocalData> userData);

  int CurrentPartIdx() const { return currentPartIdx_; }
  tintfold::Gallery& Gallery() const;
  GalleryPart& CurrentPart() const;
  // The picture's id, from its object's name.
  int GalleryID() const;

  void Enter() override;
  void Exit() override;
  void Tick() override;
  void StartPainting();
  void LevelEnded();
  void OnBrushDown();
  void OnBrushDrag();
  void OnBrushUp();

 private:
  static platform::Task<> OpenGalleryScreen(std::weak_ptr<GameGalleryModeState> self);

  int currentPartIdx_ = 0;
  glm::vec3 dragOffset_{0.0F};
  bool isDragging_ = false;

  std::shared_ptr<tintfold::Brush> brush_;
  std::shared_ptr<tintfold::GameManager> gameManager_;
  std::shared_ptr<tintfold::CameraManager> cameraManager_;
  std::shared_ptr<tintfold::HighlightController> highlightController_;
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  std::shared_ptr<MirravelUserLocalData> userData_;
};

}  // namespace tintfold
