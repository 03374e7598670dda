/*
 * Turns pour ticks into solid pieces. Pour adds up time until a piece is due, spawns it with a
 * random rotation, gives it the bound liquid and then calls onPour_, through which PourController
 * raises the progress and calls PourUpdate. Without a bound liquid, nothing is timed or dropped.
 */
#include "pellucor/main/gameplay/diy/ingredient_pour_view.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "corbelin/object_pool/object_pool_extensions.h"
#include "corbelin/screenflow/mvp/view_references.h"
#include "corbelin/utilities/extension/list_extension.h"
#include "platform/core/random.h"
#include "platform/loop/frame_loop.h"

namespace pellucor {

namespace {

void SetIngredientObjectActive(const platform::ObjectRef<platform::GameObject>& object, bool active) {
  if (platform::GameObject* found = object.Get()) found->SetActive(active);
}

// A rotation that looks along a direction drawn from [-180, 180) per axis.
glm::quat RandomAngle() {
  platform::Random& random = platform::Random::Global();
  glm::vec3 direction;
  for (int axis = 0; axis < 3; ++axis) direction[axis] = random.FloatRange(-180.0F, 180.0F);
  // A vector this close to zero has no usable direction to normalize, so the piece gets no
  // rotation.
  if (glm::length(direction) < 1e-5F) return glm::quat(1.0F, 0.0F, 0.0F, 0.0F);
  const glm::vec3 forward = glm::normalize(direction);
  // The look-at needs an up axis that is not parallel to forward, so z replaces y when the
  // direction is nearly vertical.
  const glm::vec3 up = std::abs(forward.y) > 0.999F ? glm::vec3(0.0F, 0.0F, 1.0F) : glm::vec3(0.0F, 1.0F, 0.0F);
  return glm::quatLookAtLH(forward, up);
}

}  // namespace

void IngredientPourView::Awake() {
  const platform::GameObject& self = GetGameObject();
  // The copy constructor takes over the source's references, so they are aimed at this copy's own
  // objects before the sound is switched off.
  pourPosition = corbelin::ReaimAtCopy(pourPosition, self);
  soundEffect = corbelin::ReaimObjectAtCopy(soundEffect, self);
  SetIngredientObjectActive(soundEffect, false);
}

void IngredientPourView::PourUpdate(float) { SetIngredientObjectActive(soundEffect, true); }

void IngredientPourView::PourQuitUpdate() { SetIngredientObjectActive(soundEffect, false); }

void IngredientPourView::Pour(platform::GameObject*& obj) {
  obj = nullptr;
  LiquidController* liquid = liquidController_.Get();
  if (!liquid) return;
  const platform::FrameLoop* loop = platform::FrameLoop::Current();
  // With a fixed step of 0.02 and a delaySpawn of 0.05, the sum runs 0.02, 0.04, 0.06 and the
  // third call drops a piece. The count then restarts at 0, without the 0.01 left over.
  counter_ += loop ? static_cast<float>(loop->Time().fixedDeltaTime) : 0.0F;
  if (counter_ < delaySpawn) return;
  counter_ = 0.0F;
  if (listPiece.empty()) return;
  const platform::ObjectRef<Buoyancy> prefab = corbelin::ListExtension::RandomElement(listPiece);
  if (!prefab) return;
  const platform::Transform* from = pourPosition.Get();
  const glm::vec3 at = from ? from->Position() : GetTransform().Position();
  Buoyancy* piece = corbelin::ObjectPoolExtensions::Spawn(prefab.Get(), at, RandomAngle());
  if (!piece) return;
  piece->SetLiquidController(liquid, true);
  obj = &piece->GetGameObject();
  if (onPour_) onPour_();
}

platform::Task<> IngredientPourView::DisableView(glm::vec3 position, float duration) {
  return SlideAndRecycle(platform::ObjectRef<platform::GameObject>(&GetGameObject()), position, duration);
}

// The view may already be back in its pool while its pieces still lie in the bowl, so the pieces
// are recycled whether or not the view is active.
void IngredientPourView::ClearAll() {
  if (IsActiveAndEnabled()) RecycleIfActive(GetGameObject());
  for (const platform::ObjectRef<Buoyancy>& prefab : listPiece) {
    if (Buoyancy* piece = prefab.Get()) corbelin::ObjectPoolExtensions::RecycleAll(piece);
  }
}

}  // namespace pellucor
