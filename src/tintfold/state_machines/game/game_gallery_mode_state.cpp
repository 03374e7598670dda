/*
 * Runs the painting of one gallery picture. Enter reads the stored part index, fills in the parts
 * before it and opens the gallery screen; painting starts once that screen is up. From then on
 * Tick lays paint at the brush tip while drags move the brush, and a release with enough paint
 * starts the next part or ends the picture. The index is written to the user data as each part
 * starts, and the part count is written at the end.
 */
#include "tintfold/state_machines/game/game_gallery_mode_state.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "tintfold/gameplay/brush.h"
#include "tintfold/gameplay/game_manager.h"
#include "tintfold/gameplay/level/gallery.h"
#include "tintfold/gameplay/level/gallery_part.h"
#include "tintfold/gameplay/painting_point.h"
#include "tintfold/state_machines/game/game_painting_state.h"
#include "tintfold/state_machines/game/game_state_machine.h"
#include "tintfold/state_machines/game/game_states.h"
#include "tintfold/ui/gallery/gallery_screen_presenter.h"

namespace tintfold {

GameGalleryModeState::GameGalleryModeState(std::shared_ptr<tintfold::Brush> brush,
                                           std::shared_ptr<tintfold::GameManager> gameManager,
                                           std::shared_ptr<tintfold::CameraManager> cameraManager,
                                           std::shared_ptr<tintfold::HighlightController> highlightController,
                                           std::shared_ptr<corbelin::IScreenManager> screenManager,
                                           std::shared_ptr<MirravelUserLocalData> userData)
    : brush_(std::move(brush)),
      gameManager_(std::move(gameManager)),
      cameraManager_(std::move(cameraManager)),
      highlightController_(std::move(highlightController)),
      screenManager_(std::move(screenManager)),
      userData_(std::move(userData)) {}

// Throws when the board holds no picture, so code that may run without one checks CurrentGallery
// first, as Tick does.
tintfold::Gallery& GameGalleryModeState::Gallery() const {
  tintfold::Gallery* gallery = gameManager_->CurrentGallery();
  if (!gallery) throw std::logic_error("Painting a picture with no picture on the board");
  return *gallery;
}

GalleryPart& GameGalleryModeState::CurrentPart() const {
  const auto& parts = Gallery().GalleryParts();
  if (currentPartIdx_ < 0 || currentPartIdx_ >= static_cast<int>(parts.size())) {
    throw std::out_of_range("The picture has no part " + std::to_string(currentPartIdx_));
  }
  return *parts[static_cast<std::size_t>(currentPartIdx_)];
}

int GameGalleryModeState::GalleryID() const { return Gallery().Id(); }

void GameGalleryModeState::Enter() {
  brush_->SetBrushType(BrushType::Soft);
  brush_->OnDown = [this] { OnBrushDown(); };
  brush_->OnDrag = [this] { OnBrushDrag(); };
  brush_->OnUp = [this] { OnBrushUp(); };
  brush_->IsIdle = true;
  // Looked up with find, so that merely entering adds no entry. A picture without stored progress
  // starts at part 0.
  const auto stored = userData_->GalleryProgress.find(GalleryID());
  currentPartIdx_ = stored != userData_->GalleryProgress.end() ? stored->second : 0;
  const auto& parts = Gallery().GalleryParts();
  // A stored 4 means parts 0 to 3 are done, and they are shown painted at once. The second bound
  // covers a stored number larger than the picture's part count.
  for (int i = 0; i < currentPartIdx_ && i < static_cast<int>(parts.size()); ++i) {
    parts[static_cast<std::size_t>(i)]->CompletePainting();
  }
  OpenGalleryScreen(weak_from_this()).Forget();
}

platform::Task<> GameGalleryModeState::OpenGalleryScreen(std::weak_ptr<GameGalleryModeState> self) {
  // The screen manager is copied out first, so the wait needs only the manager and does not keep
  // the state alive.
  std::shared_ptr<corbelin::IScreenManager> screens = self.lock()->screenManager_;
  std::shared_ptr<GalleryScreenPresenter> screen = co_await screens->OpenScreen<GalleryScreenPresenter>();
  std::shared_ptr<GameGalleryModeState> state = self.lock();
  if (!state || !screen) co_return;
  std::shared_ptr<GameManager> manager = state->gameManager_;
  // Captures the game manager and not the state, so closing the screen still starts the level
  // after this state is gone.
  screen->OnScreenClosed = [manager] { manager->StartCurrentLevelAsync().Forget(); };
  // The picture may have left the board while the screen was opening, and StartPainting would then
  // throw.
  if (state->gameManager_->CurrentGallery()) state->StartPainting();
}

void GameGalleryModeState::StartPainting() {
  GalleryPart& part = CurrentPart();
  if (platform::SpriteRenderer* renderer = part.SpriteRenderer()) {
    cameraManager_->Focus(std::vector<platform::SpriteRenderer*>{renderer}, 0.1F);
  }
  // Stored before any paint is laid: leaving in the middle of part 2 stores 2, so the next visit
  // starts that part again.
  userData_->GalleryProgress[GalleryID()] = currentPartIdx_;
  std::vector<platform::ObjectRef<platform::SpriteRenderer>> highlighted;
  if (platform::SpriteRenderer* renderer = part.SpriteRenderer()) highlighted.emplace_back(renderer);
  highlightController_->EnableHighlightAsync(std::move(highlighted)).Forget();
}

void GameGalleryModeState::Tick() {
  if (!gameManager_->CurrentGallery()) return;
  const glm::vec3 tip = brush_->DrawPosition();
  CurrentPart().Paint({tip.x, tip.y});
}

void GameGalleryModeState::OnBrushDown() {
  if (PaintingPoint* emitter = CurrentPart().PaintingPoint.Get()) emitter->SetEnableEmitter(true);
  isDragging_ = true;
  const glm::vec2 m = PointerWorldPosition();
  const glm::vec3 tip = brush_->DrawPosition();
  // Remembers how far the pointer is from the tip, so the brush does not jump on a press. With the
  // pointer at (2, 1) and the tip at (1.5, 0) the offset is (0.5, 1), and pointer minus offset is
  // the tip again.
  dragOffset_ = {m.x - tip.x, m.y - tip.y, 0.0F};
  brush_->IsIdle = false;
}

void GameGalleryModeState::OnBrushDrag() {
  // Without a press there is no valid offset to follow with, so such a drag is ignored.
  if (!isDragging_) return;
  FollowPointerWithBrush(*brush_, {dragOffset_.x, dragOffset_.y});
}

void GameGalleryModeState::OnBrushUp() {
  if (PaintingPoint* emitter = CurrentPart().PaintingPoint.Get()) emitter->SetEnableEmitter(false);
  brush_->IsIdle = true;
  dragOffset_ = glm::vec3(0.0F);
  isDragging_ = false;
  // A part is done from a fill rate of 0.7 on. Below that the paint stays, and the player can
  // press again and add to it.
  if (CurrentPart().FillRate() < kCompleteFillRate) return;
  CurrentPart().CompletePainting();
  ++currentPartIdx_;
  if (currentPartIdx_ < static_cast<int>(Gallery().GalleryParts().size())) {
    StartPainting();
  } else {
    LevelEnded();
  }
}

void GameGalleryModeState::LevelEnded() {
  std::vector<platform::SpriteRenderer*> renderers = Gallery().AllRenderers();
  if (!renderers.empty()) cameraManager_->Review(renderers, 0.0F);
  // StartPainting stored only the index of the last part. For five parts that is 4, and writing 5
  // here marks the last one as painted too.
  userData_->GalleryProgress[GalleryID()] = static_cast<int>(Gallery().GalleryParts().size());
  StateMachine()->TransitionTo<GameGalleryCompletedState>();
}

void GameGalleryModeState::Exit() {
  brush_->SetBrushType(BrushType::None);
  brush_->OnDown = nullptr;
  brush_->OnDrag = nullptr;
  brush_->OnUp = nullptr;
  brush_->IsIdle = true;
  // Each part start turns the highlight on and nothing else in this state turns it off, so leaving
  // has to do it.
  highlightController_->DisableHighlightAsync().Forget();
}

}  // namespace tintfold
