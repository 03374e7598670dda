#include "halvane/ui/effects/halvane_vfx_spawn_service.h"

#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/object_pool/object_pool_extensions.h"
#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tweens/tween_shortcuts.h"

namespace halvane {

HalvaneVFXSpawnService::HalvaneVFXSpawnService(std::shared_ptr<corbelin::IGameAssets> gameAssets)
    : gameAssets_(std::move(gameAssets)) {}

platform::Random& HalvaneVFXSpawnService::Rng() const { return random_ ? *random_ : platform::Random::Global(); }

void HalvaneVFXSpawnService::SpawnVFX(platform::Transform& target, std::vector<std::string> listVFXKey,
                                      bool randomRotate, bool isFloat) {
  platform::Forget(PlayVFX(platform::ObjectRef<platform::Transform>(target), std::move(listVFXKey), randomRotate, isFloat));
}

void HalvaneVFXSpawnService::SpawnEncourageVFX(platform::Transform& target) {
  SpawnVFX(target, ListEncourageVFX, true, true);
}

void HalvaneVFXSpawnService::SpawnComboVFX(platform::Transform& target) { SpawnVFX(target, ListComboVFX, true, true); }

platform::Task<> HalvaneVFXSpawnService::PlayVFX(platform::ObjectRef<platform::Transform> target,
                                                 std::vector<std::string> listVFXKey, bool randomRotate,
                                                 bool isFloat) {
  if (listVFXKey.empty()) throw std::invalid_argument("SpawnVFX: the list of effect keys is empty");
  // Every key of the list can be drawn.
  const std::string key = listVFXKey[static_cast<std::size_t>(Rng().IntRange(0, static_cast<int>(listVFXKey.size())))];
  const float offsetX = Rng().FloatRange(-1.0F, 1.0F);
  const float offsetY = Rng().FloatRange(0.0F, 2.0F);
  const int degrees = randomRotate ? Rng().IntRange(-50, 50) : 0;

  platform::GameObject* effectTemplate = co_await gameAssets_->LoadAssetAsync<platform::GameObject>(key, true, "");
  if (!effectTemplate) throw std::runtime_error("SpawnVFX: the effect " + key + " could not be loaded");
  const glm::vec3 origin = target.Require().Position();
  const glm::quat rotation = glm::angleAxis(glm::radians(static_cast<float>(degrees)), glm::vec3(0, 0, 1));
  const glm::vec3 at(origin.x + offsetX, origin.y + offsetY, -1.0F);
  platform::ObjectRef<platform::GameObject> copy =
      corbelin::ObjectPoolExtensions::Spawn(platform::ObjectRef<platform::GameObject>(effectTemplate), at, rotation);
  if (isFloat && copy) {
    glm::vec3 end = at;
    end.y = origin.y + offsetY + 1.0F;
    platform::TweenMove(copy->GetTransform(), end, 1.0);
  }
  co_await platform::Delay(2.0);
  if (copy) corbelin::ObjectPoolExtensions::Recycle(copy);
}

}  // namespace halvane
