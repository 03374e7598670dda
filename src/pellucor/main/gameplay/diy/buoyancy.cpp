/*
 * Ties a piece to a bowl's liquid and, on physics steps with enough liquid, cancels its fall and
 * moves it to the surface. Links made at once and links made after a delay share one request
 * counter, which decides whether a delayed one still counts.
 */
#include "pellucor/main/gameplay/diy/buoyancy.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

void Buoyancy::Awake() {
  rgBody = corbelin::ReaimAtCopy(rgBody, GetGameObject());
  if (!rgBody) rgBody = GetGameObject().GetComponentInChildren<platform::Rigidbody>(true);
}

void Buoyancy::OnEnable() {
  SetActiveGravity(true);
  // A piece taken from its pool starts at rest.
  if (platform::Rigidbody* body = rgBody.Get()) body->SetVelocity(glm::vec3(0.0F));
}

void Buoyancy::OnDisable() {
  SetActiveGravity(false);
  // Also raises the request counter, so a delayed link still waiting cannot attach a piece that
  // has been switched off.
  SetLiquidController(nullptr, false);
}

void Buoyancy::SetLiquidController(LiquidController* liquid, bool immediate) {
  // If a delayed call takes number 5 and another call takes 6, the first finds 5 != 6 after its
  // wait and links nothing.
  const std::uint64_t request = ++linkRequest_;
  if (!immediate) {
    liquidController_ = liquid;
    return;
  }
  LinkLater(platform::ObjectRef<LiquidController>(liquid), request).Forget();
}

platform::Task<> Buoyancy::LinkLater(platform::ObjectRef<LiquidController> liquid, std::uint64_t request) {
  // The piece may be gone after the delay, so members are reached only through the reference read
  // again below.
  const platform::ObjectRef<Buoyancy> self(this);
  co_await platform::Delay(DelaySetBuoyancy);
  Buoyancy* piece = self.Get();
  if (!piece || piece->linkRequest_ != request) co_return;
  piece->liquidController_ = liquid;
}

void Buoyancy::SetActiveGravity(bool isActive) {
  if (platform::Rigidbody* body = rgBody.Get()) body->SetUseGravity(isActive);
}

void Buoyancy::FixedUpdate() {
  const LiquidController* liquid = liquidController_.Get();
  // A fill of 0.19 leaves the piece falling; exactly 0.2 lets it float.
  if (!liquid || liquid->FillAmount() < MinFloatFill) return;
  SetActiveGravity(false);
  platform::Rigidbody* body = rgBody.Get();
  if (body) body->SetVelocity(glm::vec3(0.0F));
  const platform::LiquidEffect* effect = liquid->Liquid();
  if (!effect) return;
  // The body may sit on a child object, so its transform is the one moved when there is a body.
  platform::Transform& moved = body ? body->GetTransform() : GetTransform();
  effect->MoveToSurface(moved, SurfaceDamping);
}

}  // namespace pellucor
