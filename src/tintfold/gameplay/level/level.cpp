/*
 * Gathers the parts of a level in tracing order, lends out their stroke renderers and builds new
 * parts for authoring. Awake fills LevelParts, and AllRenderers reads that list, so it returns
 * nothing before the level has woken.
 */
#include "tintfold/gameplay/level/level.h"

#include "platform/paths/bezier_path.h"
#include "platform/paths/path_creator.h"
#include "platform/scene/game_object.h"

namespace tintfold {

void Level::Awake() {
  // Emptied first so that a second run does not list parts twice.
  LevelParts.clear();
  for (LevelPart* part : GetGameObject().GetComponentsInChildren<LevelPart>(false)) LevelParts.emplace_back(part);
}

std::vector<platform::MeshRenderer*> Level::AllRenderers() const {
  std::vector<platform::MeshRenderer*> renderers;
  for (const auto& part : LevelParts) {
    if (!part || !part->CorrectLine) continue;
    if (platform::MeshRenderer* renderer = part->CorrectLine->GetMeshRenderer()) renderers.push_back(renderer);
  }
  return renderers;
}

LevelPart& Level::CreateLevelPart() {
  platform::GameObject& child = platform::GameObject::Create("Level Part", &GetGameObject().GetScene());
  child.GetTransform().SetParent(&GetTransform(), false);
  // The path comes before MeshFromPath, whose Awake samples the object's PathCreator.
  child.AddComponent<platform::PathCreator>(platform::BezierPath(
      {glm::vec3(-1.0F, 0.0F, 0.0F), glm::vec3(0.0F), glm::vec3(1.0F, 0.0F, 0.0F)}, false, platform::PathSpace::Xy));
  child.AddComponent<MeshFromPath>();
  return child.AddComponent<LevelPart>();
}

}  // namespace tintfold
