#pragma once
// The root of a coloring level asset: its parts in the order they are
// traced and painted (every active LevelPart on or below the root, depth
// first, gathered when the instance wakes).

#include <vector>

#include "platform/rendering/mesh_renderer.h"
#include "platform/scene/component.h"
#include "tintfold/gameplay/level/level_part.h"

namespace tintfold {

class Level : public platform::Cloneable<Level> {
 public:
  Level() = default;
  // A copy gathers its own parts when it wakes.
  Level(const Level& other) : Cloneable<Level>(other) {}
  Level& operator=(const Level&) = delete;

  std::vector<platform::ObjectRef<LevelPart>> LevelParts;

  // The mesh renderers of the parts' correct strokes (parts without one
  // are skipped).
  std::vector<platform::MeshRenderer*> AllRenderers() const;

  // Authoring aid: adds a child "Level Part" whose curve runs straight
  // through (-1, 0, 0), (0, 0, 0) and (1, 0, 0).
  LevelPart& CreateLevelPart();

 protected:
  void Awake() override;
};

}  // namespace tintfold
