/*
 * Keeps at most one start or end mark current, taking it from a pool and handing it back after its
 * closing animation. SpawnMark goes through DespawnMark first, and both share lastSpawnedMark_.
 */
#include "tintfold/gameplay/mark_manager.h"

#include <stdexcept>
#include <string>

#include "corbelin/object_pool/object_pool_manager.h"
#include "corbelin/object_pool/object_pool_extensions.h"

namespace tintfold {
namespace {

platform::GameObject& LoadMark(corbelin::IGameAssets& assets, const char* key) {
  platform::GameObject* mark = assets.ForceLoadAsset<platform::GameObject>(key, true);
  if (!mark) throw std::runtime_error(std::string("The mark template \"") + key + "\" could not be loaded");
  return *mark;
}

}  // namespace

MarkManager::MarkManager(std::shared_ptr<corbelin::IGameAssets> gameAssets)
    : endMark_(&LoadMark(*gameAssets, kEndMarkKey)), startMark_(&LoadMark(*gameAssets, kStartMarkKey)) {}

void MarkManager::SpawnMark(const glm::vec2& position, bool isStartMark) {
  // Must come first: only one mark is remembered, so the earlier one could no longer be recycled
  // once the reference is overwritten.
  DespawnMark();
  const auto& mark = isStartMark ? startMark_ : endMark_;
  platform::GameObject* spawned =
      corbelin::ObjectPoolExtensions::Spawn(mark, glm::vec3(position, 0.0F), glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
  // The template needs its Animator on the root object, as DespawnMark reaches the mark through
  // it.
  lastSpawnedMark_ = spawned ? spawned->GetComponent<platform::Animator>() : nullptr;
  if (lastSpawnedMark_) lastSpawnedMark_->Play("Appear");
}

void MarkManager::DespawnMark() {
  platform::Animator* mark = lastSpawnedMark_.Get();
  if (!mark) return;
  mark->Play("Disappear");
  // Forgotten before the delay runs, so a second call within that second cannot recycle the same
  // mark twice.
  lastSpawnedMark_ = nullptr;
  corbelin::ObjectPoolManager* pools = corbelin::ObjectPoolManager::Instance();
  if (!pools) return;
  pools->Recycle(platform::ObjectRef<platform::GameObject>(&mark->GetGameObject()), kDespawnDelaySeconds).Forget();
}

}  // namespace tintfold
