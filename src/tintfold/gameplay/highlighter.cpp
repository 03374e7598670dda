/*
 * Places a highlight by copying the sprite's sorting order and position once, so it does not
 * follow later moves.
 */
#include "tintfold/gameplay/highlighter.h"

#include "platform/scene/game_object.h"
#include "tintfold/common/engine_utils.h"

namespace tintfold {

platform::SpriteRenderer* Highlighter::SpriteRenderer() const { return EngineUtils::GOS(*this, spriteRenderer_); }

void Highlighter::EnableHighlight(const platform::SpriteRenderer& sr) {
  if (platform::SpriteRenderer* own = SpriteRenderer()) own->SetSortingOrder(sr.SortingOrder());
  const glm::vec3 position = sr.GetTransform().Position();
  // A sprite at z 5 gets its highlight at z 4.
  GetTransform().SetPosition({position.x, position.y, position.z - 1.0F});
}

}  // namespace tintfold
