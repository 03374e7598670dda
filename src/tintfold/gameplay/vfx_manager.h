#pragma once
// Plays pooled particle effects by asset key: an effect is loaded (auto-
// unloaded with the scene), spawned, played until its emitter stops, and
// returned to its pool. Among the effects, a random word of praise.
//
// Container: one instance per coloring scene, made eagerly.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "corbelin/asset_library/i_game_assets.h"
#include "platform/di/inject.h"
#include "platform/tasks/task.h"

namespace tintfold {

class VFXManager {
 public:
  static constexpr std::array<std::string_view, 4> EncourageVFXs{"vfx_amazing", "vfx_perfect", "vfx_toohot",
                                                                  "vfx_youaregood"};

  using Inject = platform::Inject<corbelin::IGameAssets>;
  explicit VFXManager(std::shared_ptr<corbelin::IGameAssets> gameAssets);

  // Spawns the effect `key` at `position` with `rotation` (none: identity)
  // and local scale `scale` (none: 1, 1, 1), starts its emitter, and after
  // at least one frame waits until the emitter no longer plays; completes
  // once the effect is back in its pool. Fails with the load's failure.
  platform::Task<> PlayVFX(std::string key, glm::vec3 position, std::optional<glm::quat> rotation = std::nullopt,
                           std::optional<glm::vec3> scale = std::nullopt);
  // PlayVFX of one of EncourageVFXs, picked uniformly at random.
  platform::Task<> PlayEncourageVFX(glm::vec3 position, std::optional<glm::quat> rotation = std::nullopt,
                                    std::optional<glm::vec3> scale = std::nullopt);

 private:
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
};

}  // namespace tintfold
