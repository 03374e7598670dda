/*
 * Each frame the brush first turns pointer input into press, drag and release callbacks, then
 * scales itself to the camera and eases its rotation. Only at rest does the frame update also move
 * it; while in use its position is left to callers of the position setters. Those setters all work
 * from the tip, which is computed from the body sprite. Sprite changes arrive separately, through
 * a signal that starts an asynchronous load, so Inject has to run before brush changes or
 * callbacks can take effect.
 */
#include "tintfold/gameplay/brush.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/input/input.h"
#include "platform/loop/frame_loop.h"
#include "platform/physics/physics.h"
#include "tintfold/common/strings.h"
#include "tintfold/ui/gallery/gallery_screen_presenter.h"
#include "tintfold/ui/page/mirravel_page_screen_presenter.h"

namespace tintfold {
namespace {

// Without a running loop the delta is 0, which makes every easing step below stand still.
float BrushFrameDelta() {
  platform::FrameLoop* loop = platform::FrameLoop::Current();
  return loop ? static_cast<float>(loop->Time().deltaTime) : 0.0F;
}

glm::quat TowardRotation(const glm::quat& from, const glm::quat& to, float factor) {
  // The clamp stops a long frame from overshooting: a factor of 20 * 0.1 = 2 becomes 1 and lands
  // on the target.
  const float t = std::clamp(factor, 0.0F, 1.0F);
  // Normalised linear interpolation along the shorter way.
  const glm::quat target = glm::dot(from, to) < 0.0F ? -to : to;
  // A blend of two unit quaternions is shorter than unit length, so it is normalised to remain a
  // pure rotation.
  return glm::normalize(from * (1.0F - t) + target * t);
}

}  // namespace

Brush::Brush(const Brush& other)
    : Cloneable<Brush>(other),
      onUseRotation(other.onUseRotation),
      onIdleRotation(other.onIdleRotation),
      targetCamera(other.targetCamera),
      idlePositionOnViewport(other.idlePositionOnViewport),
      IsIdle(other.IsIdle),
      baseRenderer(other.baseRenderer),
      coloredRenderer(other.coloredRenderer),
      type_(other.type_) {}

// The early return also means that a kind already stored by SetInitialBrushType leaves the
// object's active state alone when it is set again here.
void Brush::SetBrushType(tintfold::BrushType value) {
  if (value == type_) return;
  type_ = value;
  GetGameObject().SetActive(value != tintfold::BrushType::None);
}

// With no body or no sprite the tip falls back to the brush's own origin.
glm::vec3 Brush::DrawPosition() const {
  platform::SpriteRenderer* body = baseRenderer.Get();
  glm::vec3 tipLocal{0.0F};
  if (body && body->GetSprite()) {
    const platform::Bounds bounds = body->GetSprite()->LocalBounds();
    tipLocal = bounds.center + glm::vec3(0.0F, bounds.size.y / 2.0F, 0.0F);
  }
  // The body's bounds are taken in the brush's own space.
  return GetTransform().TransformPoint(tipLocal);
}

// Shifts the origin by the distance the tip has to travel. With the origin at y 2, the tip at y 3
// and a value of y 5, the origin moves to y 4 and the tip lands on 5.
void Brush::SetDrawPosition(const glm::vec3& value) {
  GetTransform().SetPosition(GetTransform().Position() + (value - DrawPosition()));
}

void Brush::SetTargetPosition(const glm::vec3& position) {
  const glm::vec3 current = GetTransform().Position();
  const glm::vec3 tip = DrawPosition();
  // The 0 is the depth of the brush's origin; the z of `position` is not used.
  GetTransform().SetPosition({current.x - tip.x + position.x, current.y - tip.y + position.y, 0.0F});
}

void Brush::SetBrushColor(const platform::Color& color) {
  if (platform::SpriteRenderer* body = baseRenderer.Get()) body->SetColor(color);
}

void Brush::SetBrushData(std::shared_ptr<const platform::Sprite> coloredSprite,
                         std::shared_ptr<const platform::Sprite> baseSprite) {
  if (platform::SpriteRenderer* colored = coloredRenderer.Get()) colored->SetSprite(std::move(coloredSprite));
  if (platform::SpriteRenderer* body = baseRenderer.Get()) body->SetSprite(std::move(baseSprite));
}

void Brush::Inject(std::shared_ptr<platform::SignalSink> signalBus,
                   std::shared_ptr<halvane::HalvaneItemBlueprint> itemBlueprint,
                   std::shared_ptr<corbelin::IGameAssets> gameAssets,
                   std::shared_ptr<corbelin::IScreenManager> screenManager) {
  itemBlueprint_ = std::move(itemBlueprint);
  gameAssets_ = std::move(gameAssets);
  screenManager_ = std::move(screenManager);
  // The handler cannot await the load, so the task is detached with Forget().
  changeBrush_ = signalBus->Subscribe<ChangeBrushSignal>(
      [this](const ChangeBrushSignal& signal) { OnChangeBrushSignal(signal).Forget(); });
}

platform::Task<> Brush::OnChangeBrushSignal(ChangeBrushSignal signal) {
  return LoadBrushSprites(platform::ObjectRef<Brush>(this), std::move(signal));
}

// Static, and given an ObjectRef, because the brush may be destroyed while the coroutine is
// suspended; a member coroutine would resume on a dangling `this`. The signal is taken by value so
// that it lives in the coroutine's frame.
platform::Task<> Brush::LoadBrushSprites(platform::ObjectRef<Brush> self, ChangeBrushSignal signal) {
  if (!signal.BrushID) throw std::invalid_argument("The player has no chosen brush");
  const halvane::HalvaneItemRecord& record = self->itemBlueprint_->GetDataById(*signal.BrushID);
  // This copy keeps the asset service alive across both awaits without going through `self` again.
  std::shared_ptr<corbelin::IGameAssets> assets = self->gameAssets_;
  const std::string coloredKey = Strings::ToColoredBrushAddress(record.ImageAddress);
  const std::string baseKey = Strings::ToBaseBrushAddress(record.ImageAddress);
  const platform::Sprite* colored = co_await assets->LoadAssetAsync<platform::Sprite>(coloredKey, true, "");
  if (!colored) throw std::runtime_error("The brush sprite '" + coloredKey + "' could not be loaded");
  const platform::Sprite* base = co_await assets->LoadAssetAsync<platform::Sprite>(baseKey, true, "");
  if (!base) throw std::runtime_error("The brush sprite '" + baseKey + "' could not be loaded");
  // Looked up afresh after the awaits, since the brush may be gone by now. Both sprites are loaded
  // before either is set, so a failed load never leaves a mixed pair.
  Brush* brush = self.Get();
  if (!brush) co_return;
  brush->SetBrushData(platform::BorrowSprite(colored), platform::BorrowSprite(base));
}

bool Brush::IsValidToUse() const {
  if (!screenManager_) return false;
  const std::shared_ptr<corbelin::IScreenPresenter> top = screenManager_->CurrentActiveScreen().Value();
  if (!top) return false;
  return dynamic_cast<MirravelPageScreenPresenter*>(top.get()) != nullptr ||
         dynamic_cast<GalleryScreenPresenter*>(top.get()) != nullptr;
}

// The emptiness test matters here and in the two methods below: calling an empty std::function
// throws.
void Brush::OnMouseDown() {
  if (IsValidToUse() && OnDown) OnDown();
}

void Brush::OnMouseDrag() {
  if (IsValidToUse() && OnDrag) OnDrag();
}

void Brush::OnMouseUp() {
  if (IsValidToUse() && OnUp) OnUp();
}

// Tracks one press across frames. The press itself is recorded whatever screen is on top, since
// IsValidToUse gates only the callbacks, so a release still ends a press after the screen has
// changed. The frame of the press sends no drag.
void Brush::FollowPointer() {
  if (pressed_) {
    // The second test ends the press even when the frame with the release event was missed.
    if (platform::Input::GetMouseButtonUp(0) || !platform::Input::GetMouseButton(0)) {
      pressed_ = false;
      OnMouseUp();
    } else {
      OnMouseDrag();
    }
    return;
  }
  if (!platform::Input::GetMouseButtonDown(0)) return;
  platform::Camera* camera = targetCamera.Get();
  auto* collider = GetComponent<platform::Collider>();
  if (!camera || !collider) return;
  platform::RaycastHit hit;
  const platform::Ray ray = camera->ScreenPointToRay(platform::Input::MousePosition());
  if (!collider->Raycast(ray, 1.0e6F, hit)) return;
  pressed_ = true;
  OnMouseDown();
}

void Brush::Update() {
  // Input runs first, so a callback that changes IsIdle takes effect in this same frame.
  FollowPointer();
  platform::Camera* camera = targetCamera.Get();
  if (!camera) return;
  const float dt = BrushFrameDelta();
  // Scaling with the view keeps the brush's size on the screen constant: an orthographic size of 5
  // gives scale 1, and 10 gives 2.
  const float s = camera->OrthographicSize() / 5.0F;
  GetTransform().SetLocalScale({s, s, s});
  if (!IsIdle) {
    GetTransform().SetRotation(TowardRotation(GetTransform().Rotation(), onUseRotation, 20.0F * dt));
    return;
  }
  GetTransform().SetRotation(TowardRotation(GetTransform().Rotation(), onIdleRotation, 5.0F * dt));
  const glm::vec3 target = camera->ViewportToWorldPoint({idlePositionOnViewport.x, idlePositionOnViewport.y, 0.0F});
  glm::vec2 offset{0.0F};
  platform::SpriteRenderer* body = baseRenderer.Get();
  platform::SpriteRenderer* colored = coloredRenderer.Get();
  if (body && colored) {
    const glm::vec3 centre = body->WorldBounds().center;
    const glm::vec3 coloredPosition = colored->GetTransform().Position();
    // The offset runs from the coloured part's position to the body's centre. Subtracting it from
    // the target centres the body there when the coloured part sits at the brush's origin: target
    // x 3 and offset 0.5 give goal x 2.5.
    offset = {centre.x - coloredPosition.x, centre.y - coloredPosition.y};
  }
  const glm::vec3 goal{target.x - offset.x, target.y - offset.y, 0.0F};
  // A fraction of the remaining way, so the glide slows as it nears: a delta of 0.02 covers a
  // tenth.
  const float k = std::clamp(5.0F * dt, 0.0F, 1.0F);
  const glm::vec3 position = GetTransform().Position();
  GetTransform().SetPosition(position + (goal - position) * k);
}

}  // namespace tintfold
