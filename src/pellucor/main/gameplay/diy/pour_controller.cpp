/*
 * Runs a pour step from the picked ingredient to the cleared bowl. Drags have no effect until
 * SelectIngredient has finished; each one then goes through OnPourDrag to the view's Pour, which
 * calls back into OnPour when it really pours, and OnPour passes the new progress back to the
 * view. StopPour leaves its view in listView_ so that StopAll can later clear what the view
 * produced. Tasks that wait hold a copy of alive_ and stop once the controller is gone.
 */
#include "pellucor/main/gameplay/diy/pour_controller.h"

#include <algorithm>
#include <utility>

#include "corbelin/object_pool/object_pool_manager.h"
#include "corbelin/object_pool/object_pool_extensions.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/input/input.h"
#include "platform/loop/frame_loop.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tweens/ease.h"
#include "platform/tweens/tween_shortcuts.h"

namespace pellucor {

namespace {

// A missing anchor counts as the world origin.
glm::vec3 WorldPositionOf(const platform::Transform* anchor) {
  return anchor ? anchor->Position() : glm::vec3(0.0F);
}

}  // namespace

PourController::PourController(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<DIYView> diyView)
    : signalBus_(std::move(signalBus)), diyView_(std::move(diyView)) {}

platform::Task<> PourController::SelectIngredient(const DIYIngredientItemRecord& record) {
  const std::shared_ptr<bool> alive = alive_;
  // Only the address is kept, so the record must outlive the pour step; OnPour reads
  // PercentPerFrame from it.
  ingredientItemRecord_ = &record;
  const std::string key = record.ModelAddressable;
  const glm::vec3 start = WorldPositionOf(diyView_->StartIngredientPosition());
  const glm::vec3 right = WorldPositionOf(diyView_->RightPosition());
  corbelin::ObjectPoolManager* pools = corbelin::ObjectPoolManager::Instance();
  if (!pools) throw std::logic_error("No object pool manager to spawn " + key);
  const platform::Task<corbelin::ObjectPoolManager::GameObjectRef> spawning = pools->Spawn(key, start);
  const platform::ObjectRef<platform::GameObject> spawned = co_await spawning;
  if (!*alive || !spawned) co_return;
  platform::Tween move = platform::TweenMove(spawned->GetTransform(), right, AnimDuration);
  move.SetEase(platform::Ease::Linear);
  co_await move.AwaitEnd();
  // Both the controller and the object may have gone during the move, so they are checked again
  // before the view is listed.
  if (!*alive || !spawned) co_return;
  auto* view = spawned->GetComponent<IPourView>();
  if (!view) throw std::logic_error("The pour object '" + key + "' has no pour view");
  listView_.push_back(spawned);
  SetCurrentView(view);
  currentViewObject_ = spawned;
  // Set last, so that no drag pours while the object is still on its way.
  canPour_ = true;
}

void PourController::SetCurrentView(IPourView* view) {
  currentView_ = view;
  if (!view) {
    currentViewObject_ = nullptr;
    return;
  }
  currentViewObject_ = &view->ViewTransform().GetGameObject();
  view->BindLiquidController(diyView_->GetLiquidController());
  // The callback holds a plain pointer to this controller, so a view must not pour after the
  // controller is gone.
  view->SetOnPour([this] { OnPour(); });
}

void PourController::OnPourDrag() {
  // currentView_ is a raw pointer into the object, so it is dropped as soon as the object no
  // longer exists.
  if (!currentViewObject_) currentView_ = nullptr;
  if (!CheckValid()) return;
  platform::GameObject* obj = nullptr;
  currentView_->Pour(obj);
  // A null obj, as from a liquid or a tick without a piece, is ignored.
  AddSpawnObj(obj);
  MoveCurrentPourView();
}

void PourController::OnPourExit() {
  if (currentView_ && currentViewObject_) currentView_->PourQuitUpdate();
}

void PourController::AddSpawnObj(platform::GameObject* obj) {
  if (obj) listSpawnObj_.emplace_back(obj);
}

void PourController::OnPour() {
  if (!canPour_ || !ingredientItemRecord_) return;
  // With a PercentPerFrame of 0.25, four ticks fill the step; later ticks stay at 1 but are still
  // reported.
  progress_ = std::min(progress_ + ingredientItemRecord_->PercentPerFrame, 1.0F);
  if (currentView_ && currentViewObject_) currentView_->PourUpdate(progress_);
  signalBus_->Fire(UpdateStateProgressSignal{progress_});
}

// Only the sign of the finger's movement counts: the object moves at one unit per second however
// fast the drag is. The limit is tested before the step, so the last step may end slightly beyond
// it.
void PourController::MoveCurrentPourView() {
  if (!currentView_ || !currentViewObject_) return;
  if (platform::Input::TouchCount() == 0) return;
  const float dx = platform::Input::GetTouch(0).deltaPosition.x;
  platform::Transform& view = currentView_->ViewTransform();
  const float x = view.Position().x;
  glm::vec3 direction(0.0F);
  if (dx < 0.0F) {
    if (x < WorldPositionOf(diyView_->LeftPosition()).x) return;
    direction = glm::vec3(-1.0F, 0.0F, 0.0F);
  } else if (dx > 0.0F) {
    if (x > WorldPositionOf(diyView_->RightPosition()).x) return;
    direction = glm::vec3(1.0F, 0.0F, 0.0F);
  } else {
    return;
  }
  const platform::FrameLoop* loop = platform::FrameLoop::Current();
  const float dt = loop ? static_cast<float>(loop->Time().deltaTime) : 0.0F;
  view.SetPosition(view.Position() + direction * dt);
}

platform::Task<> PourController::StopPour() {
  const std::shared_ptr<bool> alive = alive_;
  canPour_ = false;
  progress_ = 0.0F;
  IPourView* view = currentViewObject_ ? currentView_ : nullptr;
  if (!view) {
    currentView_ = nullptr;
    co_return;
  }
  view->PourQuitUpdate();
  co_await view->DisableView(WorldPositionOf(diyView_->StartIngredientPosition()), AnimDuration);
  if (!*alive) co_return;
  // Another ingredient may have become current during the slide, so only the view that has just
  // left is cleared.
  if (currentView_ == view) SetCurrentView(nullptr);
}

// The pieces are recycled by the views' ClearAll, so the piece list can simply be emptied here.
void PourController::StopAll() {
  listSpawnObj_.clear();
  for (const platform::ObjectRef<platform::GameObject>& object : listView_) {
    if (!object) continue;
    if (auto* view = object->GetComponent<IPourView>()) view->ClearAll();
  }
  progress_ = 0.0F;
  listView_.clear();
  SetCurrentView(nullptr);
}

platform::Task<> PourController::ClearIngredientWithTime(float duration) {
  const std::shared_ptr<bool> alive = alive_;
  // Works on a copy, because listSpawnObj_ may change during the waits.
  const std::vector<platform::ObjectRef<platform::GameObject>> pieces = listSpawnObj_;
  if (!pieces.empty()) {
    // Thirty pieces over 3 s leave 0.1 s before each one, so the last goes at the end of the
    // duration.
    const double interval = static_cast<double>(duration) / static_cast<double>(pieces.size());
    for (const platform::ObjectRef<platform::GameObject>& piece : pieces) {
      co_await platform::Delay(interval);
      if (!*alive) co_return;
      if (piece && piece->ActiveInHierarchy()) corbelin::ObjectPoolExtensions::Recycle(piece);
    }
  }
  listSpawnObj_.clear();
}

}  // namespace pellucor
