#pragma once
// One-shot particle effects by asset key, from object pools: in the world at
// a scene object, or on the app-wide overlay at a screen position. Each play
// goes on by itself on later frames and returns its copy to the pool once
// the effect has run; plays are independent, so one key may run several
// copies at once. An effect's duration is read from the first copy played
// and kept for the key for the rest of the run.
//
// A key that does not load, or a copy without the particle component its
// kind needs, ends that play with an error reported as unhandled; the copy
// goes back to its pool and other plays are not affected.

#include <memory>
#include <string>
#include <unordered_map>

#include <glm/vec3.hpp>

#include "corbelin/object_pool/object_pool_manager.h"
#include "pellucor/main/ui/overlay/root_ui_overlay_effect.h"
#include "platform/di/inject.h"
#include "platform/scene/object.h"
#include "platform/tasks/task.h"

namespace pellucor {

class SpawnVfxSystem {
 public:
  using Inject = platform::Inject<corbelin::ObjectPoolManager, RootUIOverlayEffect>;

  SpawnVfxSystem(std::shared_ptr<corbelin::ObjectPoolManager> objectPoolManager,
                 std::shared_ptr<RootUIOverlayEffect> rootUIOverlayEffect);

  // Plays the effect at the target's world position, then recycles it after
  // the duration of its first particle system (scaled game time).
  void SpawnVfx(const std::string& vfxName, platform::ObjectRef<platform::Transform> target);
  // Plays the effect under the overlay's ShowVfx at a screen position; it is
  // recycled once its UI particles have stopped and the duration has then
  // passed once more.
  void SpawnOverlayVfx(const std::string& vfxName, const glm::vec3& position);

  // The durations measured so far, by effect key.
  const std::unordered_map<std::string, double>& VfxNameToDuration() const { return vfxNameToDuration_; }

 private:
  platform::Task<> PlayWorldVfx(std::string vfxName, platform::ObjectRef<platform::Transform> target);
  platform::Task<> PlayOverlayVfx(std::string vfxName, glm::vec3 position);
  // The stored duration of `vfxName`, measured from `measured` the first time.
  double DurationOf(const std::string& vfxName, double measured);

  std::shared_ptr<corbelin::ObjectPoolManager> objectPoolManager_;
  platform::ObjectRef<RootUIOverlayEffect> rootUIOverlayEffect_;
  std::unordered_map<std::string, double> vfxNameToDuration_;
  // Plays still running when the system ends stop touching it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 public:
  ~SpawnVfxSystem() { *alive_ = false; }
  SpawnVfxSystem(const SpawnVfxSystem&) = delete;
  SpawnVfxSystem& operator=(const SpawnVfxSystem&) = delete;
};

}  // namespace pellucor
