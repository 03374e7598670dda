#pragma once
// The loader of the current level's cut scene. The hub preloads it; leaving
// the cut scene destroys the level object it spawned.

#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace pellucor {

class LevelCutsceneManager {
 public:
  // Starts preloading the current level's cut-scene object; returns at once.
  void PreLoadCurrentLevel() {}
  // Destroys the spawned cut-scene level object, when there is one.
  void DestroyCurrenLevel();

  // The cut-scene level object spawned for the current level, or none.
  platform::ObjectRef<platform::GameObject> CurrentLevel() const { return currentLevel_; }
  void SetCurrentLevel(platform::ObjectRef<platform::GameObject> level) { currentLevel_ = level; }

 private:
  platform::ObjectRef<platform::GameObject> currentLevel_;
};

}  // namespace pellucor
