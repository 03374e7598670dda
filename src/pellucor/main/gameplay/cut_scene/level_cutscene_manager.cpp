/*
 * Maps the current level to a cut-scene number, loads that number's object under its key and
 * spawns one copy of it. Loading and spawning are separate steps that meet only in levelPrefab_,
 * so a load has to finish before SpawnCurrentLevel runs. Preloading leaves levelPrefab_ untouched
 * and does not replace the load.
 */
#include "pellucor/main/gameplay/cut_scene/level_cutscene_manager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "pellucor/main/gameplay/cut_scene/level_cut_scene_config.h"

namespace pellucor {

LevelCutsceneManager::LevelCutsceneManager(std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController,
                                           std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                           platform::DiContainer& container)
    : levelDataController_(std::move(levelDataController)), gameAssets_(std::move(gameAssets)), container_(container) {}

int LevelCutsceneManager::CutSceneNumberOf(int level) {
  if (level <= LevelCutSceneConfig::MaxLevel) return level;
  // Level 143 leaves 71, and level 217 leaves 1, which becomes 73 since the cycle starts at 3. As
  // 72 is even, an odd level leaves an odd remainder, never 0.
  const int cycled = level % 72;
  return cycled == 1 ? 73 : cycled;
}

int LevelCutsceneManager::CurrentLevelCutScene() const {
  return CutSceneNumberOf(levelDataController_->CurrentLevel());
}

std::string LevelCutsceneManager::LevelKey(int number) { return fmt::format("{0}{1}", LevelIdPrefix, number); }

platform::Task<> LevelCutsceneManager::LoadCurrentLevelPrefab() { return LoadLevelPrefab(CurrentLevelCutScene()); }

platform::Task<> LevelCutsceneManager::LoadLevelPrefab(int level) {
  // The token is taken before the wait and checked before levelPrefab_ is written, since the
  // manager may be gone by the time the load finishes. A failed load throws at the co_await and
  // keeps the previous prefab.
  const std::shared_ptr<const bool> alive = alive_.Token();
  platform::AsyncOperationHandle<platform::GameObject> handle =
      gameAssets_->LoadAssetAsync<platform::GameObject>(LevelKey(level), true, "");
  platform::GameObject* loaded = co_await handle;
  platform::ThrowIfEnded(alive, "LevelCutsceneManager");
  levelPrefab_ = loaded;
}

void LevelCutsceneManager::PreLoadCurrentLevel() { PreLoadLevel(CurrentLevelCutScene()); }

void LevelCutsceneManager::PreLoadLevel(int level) {
  gameAssets_->PreloadAsync<platform::GameObject>(TargetScene, LevelKey(level));
}

platform::Task<> LevelCutsceneManager::SpawnCurrentLevel() {
  DestroyCurrenLevel();
  platform::GameObject* prefab = levelPrefab_.Get();
  if (!prefab) throw std::logic_error("No cut-scene object loaded for " + LevelKey(CurrentLevelCutScene()));
  // Its components take their services from the current container as
  // they wake.
  platform::GameObject& instance = platform::Instantiate(*prefab);
  // Stored before the view check, so a copy without a view can still be destroyed by the next
  // spawn.
  currentLevelObj_ = &instance;
  CurrentCutsceneView = instance.GetComponent<LevelCutsceneView>();
  LevelCutsceneView* view = CurrentCutsceneView.Get();
  if (!view) throw std::logic_error(LevelKey(CurrentLevelCutScene()) + " has no LevelCutsceneView");
  if (StartCutsceneDirector* start = view->startCutsceneDirector.Get()) view->PlayCutScene(*start);
  levelDataController_->SelectLevel(levelDataController_->CurrentLevel());
  co_return;
}

void LevelCutsceneManager::DestroyCurrenLevel() {
  if (platform::GameObject* level = currentLevelObj_.Get()) platform::Destroy(*level);
  currentLevelObj_ = nullptr;
}

}  // namespace pellucor
