#pragma once
// The one mark shown at the start or the end of the stroke being traced:
// pooled copies of the templates "StartMark" and "EndMark" (loaded, and
// waited for, when the manager is made), each with an animator that plays
// "Appear" when it is shown and "Disappear" before it goes back to the pool
// a second of game time later.
//
// Container: one instance per coloring scene, made eagerly.

#include <memory>

#include <glm/vec2.hpp>

#include "corbelin/asset_library/i_game_assets.h"
#include "platform/animation/animator.h"
#include "platform/di/inject.h"
#include "platform/scene/game_object.h"

namespace tintfold {

class MarkManager {
 public:
  static constexpr const char* kStartMarkKey = "StartMark";
  static constexpr const char* kEndMarkKey = "EndMark";
  static constexpr double kDespawnDelaySeconds = 1.0;

  using Inject = platform::Inject<corbelin::IGameAssets>;
  // Throws std::runtime_error when a mark template cannot be loaded.
  explicit MarkManager(std::shared_ptr<corbelin::IGameAssets> gameAssets);

  // Takes the shown mark away, then shows the start (or end) mark at
  // (position, 0).
  void SpawnMark(const glm::vec2& position, bool isStartMark);
  // The shown mark plays "Disappear" and is forgotten at once; it returns
  // to its pool a second later (the caller does not wait).
  void DespawnMark();

  // The animator of the mark on screen, or null.
  platform::Animator* LastSpawnedMark() const { return lastSpawnedMark_.Get(); }

 private:
  platform::ObjectRef<platform::GameObject> endMark_;
  platform::ObjectRef<platform::GameObject> startMark_;
  platform::ObjectRef<platform::Animator> lastSpawnedMark_;
};

}  // namespace tintfold
