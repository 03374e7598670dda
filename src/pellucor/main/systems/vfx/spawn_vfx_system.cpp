/*
 * Runs each effect as its own coroutine: spawn a pooled copy, place it, find its particle
 * component, wait, and let a local guard hand the copy back. The public calls only start that
 * coroutine, so a failure never reaches their caller. World and overlay plays share one duration
 * table, so whichever play measures a key first sets the value for both.
 */
#include "pellucor/main/systems/vfx/spawn_vfx_system.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/particles/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

namespace {

// Returns a spawned copy to its pool when the play ends, however it ends.
class RecycleAtEnd {
 public:
  RecycleAtEnd(std::weak_ptr<corbelin::ObjectPoolManager> pools, platform::ObjectRef<platform::GameObject> copy)
      : pools_(std::move(pools)), copy_(copy) {}
  // A second guard for the same copy would recycle it twice.
  RecycleAtEnd(const RecycleAtEnd&) = delete;
  RecycleAtEnd& operator=(const RecycleAtEnd&) = delete;
  ~RecycleAtEnd() {
    if (auto pools = pools_.lock()) pools->Recycle(copy_);
  }

 private:
  std::weak_ptr<corbelin::ObjectPoolManager> pools_;
  platform::ObjectRef<platform::GameObject> copy_;
};

}  // namespace

SpawnVfxSystem::SpawnVfxSystem(std::shared_ptr<corbelin::ObjectPoolManager> objectPoolManager,
                               std::shared_ptr<RootUIOverlayEffect> rootUIOverlayEffect)
    : objectPoolManager_(std::move(objectPoolManager)), rootUIOverlayEffect_(rootUIOverlayEffect.get()) {}

void SpawnVfxSystem::SpawnVfx(const std::string& vfxName, platform::ObjectRef<platform::Transform> target) {
  PlayWorldVfx(vfxName, target).Forget();
}

void SpawnVfxSystem::SpawnOverlayVfx(const std::string& vfxName, const glm::vec3& position) {
  PlayOverlayVfx(vfxName, position).Forget();
}

double SpawnVfxSystem::DurationOf(const std::string& vfxName, double measured) {
  // try_emplace leaves an existing entry alone: with 1.5 stored for a key, a later measurement of
  // 2.0 still returns 1.5.
  return vfxNameToDuration_.try_emplace(vfxName, measured).first->second;
}

// The key is taken by value because the coroutine outlives the caller's string.
platform::Task<> SpawnVfxSystem::PlayWorldVfx(std::string vfxName, platform::ObjectRef<platform::Transform> target) {
  const std::shared_ptr<bool> alive = alive_;
  const std::weak_ptr<corbelin::ObjectPoolManager> pools = objectPoolManager_;
  const platform::ObjectRef<platform::GameObject> copy = co_await objectPoolManager_->Spawn(vfxName);
  // The system may have been destroyed during the spawn; the flag outlives it through this
  // coroutine's own pointer, so it is tested before any member is used.
  if (!*alive) co_return;
  // Made before the steps that can throw, so a copy without particles is returned too.
  const RecycleAtEnd recycle(pools, copy);
  copy->GetTransform().SetPosition(target->Position());
  auto* particles = copy->GetComponentInChildren<platform::ParticleSystem>();
  if (!particles) throw std::logic_error("The effect '" + vfxName + "' has no particle system");
  const double duration = DurationOf(vfxName, particles->Main().duration);
  co_await platform::Delay(duration, platform::TimeKind::Scaled);
}

platform::Task<> SpawnVfxSystem::PlayOverlayVfx(std::string vfxName, glm::vec3 position) {
  const std::shared_ptr<bool> alive = alive_;
  const std::weak_ptr<corbelin::ObjectPoolManager> pools = objectPoolManager_;
  const platform::ObjectRef<platform::GameObject> copy = co_await objectPoolManager_->Spawn(vfxName);
  if (!*alive) co_return;
  const RecycleAtEnd recycle(pools, copy);
  platform::Transform& placed = copy->GetTransform();
  placed.SetParent(rootUIOverlayEffect_->ShowVfx(), true);
  placed.SetPosition(position);
  const platform::ObjectRef<platform::UIParticle> particles = copy->GetComponentInChildren<platform::UIParticle>();
  if (!particles) throw std::logic_error("The overlay effect '" + vfxName + "' has no UI particle component");
  // Last use of a member: the waits below may outlast the system and need only locals.
  const double duration = DurationOf(vfxName, particles->Duration());
  // A component destroyed in mid-play counts as stopped, otherwise the wait would have nothing
  // left to end it.
  const auto stopped = [particles] { return !particles || particles->IsStopped(); };
  co_await platform::WaitUntil(stopped);
  co_await platform::Delay(duration, platform::TimeKind::Scaled);
}

}  // namespace pellucor
