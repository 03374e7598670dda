#pragma once
// Praise and combo pop-ups: a random effect of a list, loaded by asset key,
// spawned from the pool near a target (optionally tilted and floating up)
// and recycled two seconds of game time later. Each call is independent; a
// key that fails to load fails that effect alone, reported by the frame loop.

#include <memory>
#include <string>
#include <vector>

#include "platform/di/inject.h"
#include "platform/scene/object.h"
#include "platform/tasks/task.h"

namespace corbelin {
class IGameAssets;
}
namespace platform {
class Random;
class Transform;
}  // namespace platform

namespace halvane {

class HalvaneVFXSpawnService {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets>;

  explicit HalvaneVFXSpawnService(std::shared_ptr<corbelin::IGameAssets> gameAssets);

  std::vector<std::string> ListEncourageVFX{"amazing", "perfect", "toohot", "youregood"};
  std::vector<std::string> ListComboVFX{"x2", "x3", "x4"};

  // Returns at once; the effect plays on later frames.
  void SpawnVFX(platform::Transform& target, std::vector<std::string> listVFXKey, bool randomRotate, bool isFloat);
  void SpawnEncourageVFX(platform::Transform& target);
  void SpawnComboVFX(platform::Transform& target);

  // Draws from this source instead of the process-wide one (tests seed it).
  void UseRandom(std::shared_ptr<platform::Random> random) { random_ = std::move(random); }

 private:
  platform::Task<> PlayVFX(platform::ObjectRef<platform::Transform> target, std::vector<std::string> listVFXKey,
                           bool randomRotate, bool isFloat);
  platform::Random& Rng() const;

  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::shared_ptr<platform::Random> random_;
};

}  // namespace halvane
