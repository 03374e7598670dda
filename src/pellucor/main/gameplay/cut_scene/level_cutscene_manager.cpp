#include "pellucor/main/gameplay/cut_scene/level_cutscene_manager.h"

namespace pellucor {

void LevelCutsceneManager::DestroyCurrenLevel() {
  if (platform::GameObject* level = currentLevel_.Get()) platform::Destroy(*level);
  currentLevel_ = nullptr;
}

}  // namespace pellucor
