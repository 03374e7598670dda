/*
 * Runs a pooled particle effect from load to recycling as one coroutine. PlayEncourageVFX only
 * picks a key and passes its arguments on to PlayVFX, which suspends for the load, for one frame
 * and until the emitter stops. Since the scene can go away during those waits, the spawned objects
 * are held through references that are tested again afterwards.
 */
#include "tintfold/gameplay/vfx_manager.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "corbelin/object_pool/object_pool_extensions.h"
#include "platform/core/random.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/particle_system_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/frame_awaiters.h"

namespace tintfold {

VFXManager::VFXManager(std::shared_ptr<corbelin::IGameAssets> gameAssets) : gameAssets_(std::move(gameAssets)) {}

// The parameters are taken by value so that the coroutine owns them across its suspensions.
platform::Task<> VFXManager::PlayVFX(std::string key, glm::vec3 position, std::optional<glm::quat> rotation,
                                     std::optional<glm::vec3> scale) {
  auto handle = gameAssets_->LoadAssetAsync<platform::GameObject>(key, true, "");
  platform::GameObject* effectTemplate = co_await handle;
  if (!effectTemplate) throw std::runtime_error("The effect \"" + key + "\" is no object template");
  // The glm constructor takes w first, so (1, 0, 0, 0) is the identity rotation.
  platform::GameObject* spawned = corbelin::ObjectPoolExtensions::Spawn(
      effectTemplate, position, rotation.value_or(glm::quat(1.0F, 0.0F, 0.0F, 0.0F)));
  if (!spawned) co_return;
  // Raw pointers could dangle after a suspension, so from here on the waits and the recycling go
  // through these references. An effect without a particle system gives an empty emitter and is
  // recycled after the waits.
  const platform::ObjectRef<platform::GameObject> effect(spawned);
  const platform::ObjectRef<platform::ParticleSystem> emitter(spawned->GetComponent<platform::ParticleSystem>());
  spawned->GetTransform().SetLocalScale(scale.value_or(glm::vec3(1.0F)));
  if (emitter) emitter->Play();
  co_await platform::NextFrame();
  // An effect destroyed meanwhile (its scene left) counts as finished.
  std::function<bool()> stopped = [emitter] { return !emitter || !emitter->IsPlaying(); };
  co_await platform::WaitUntil(std::move(stopped));
  if (effect) corbelin::ObjectPoolExtensions::Recycle(effect);
}

platform::Task<> VFXManager::PlayEncourageVFX(glm::vec3 position, std::optional<glm::quat> rotation,
                                              std::optional<glm::vec3> scale) {
  // The pick indexes the array directly, so it must lie in 0 to 3 for the four names.
  const int pick = platform::Random::Global().IntRange(0, static_cast<int>(EncourageVFXs.size()));
  return PlayVFX(std::string(EncourageVFXs[static_cast<std::size_t>(pick)]), position, rotation, scale);
}

}  // namespace tintfold
