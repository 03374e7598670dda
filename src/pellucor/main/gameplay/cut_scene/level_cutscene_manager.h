#pragma once
// The loader of the story cut scenes. Each odd level from 3 on plays the
// cut-scene object "Level_" plus its cut-scene number: the hub preloads and
// loads it, the cut-scene mode instantiates it (a fresh copy at every
// start, a replay included) and plays its start director, and leaving the
// cut scene destroys the copy. One copy exists at a time.

#include <memory>
#include <string>

#include "corbelin/asset_library/i_game_assets.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "pellucor/main/gameplay/cut_scene/level_cutscene_view.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"
#include "platform/tasks/alive_flag.h"
#include "platform/tasks/task.h"

namespace pellucor {

class LevelCutsceneManager {
 public:
  static constexpr const char* TargetScene = "1.MainScene";
  static constexpr const char* LevelIdPrefix = "Level_";

  using Inject = platform::Inject<halvane::HalvaneLevelDataController, corbelin::IGameAssets, platform::DiContainer>;
  LevelCutsceneManager(std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController,
                       std::shared_ptr<corbelin::IGameAssets> gameAssets, platform::DiContainer& container);

  // The cut-scene number of level `level`: the level itself below 75, then
  // cycling with period 72 over 3..73 (75 -> 3, 145 -> 73).
  static int CutSceneNumberOf(int level);
  // The cut-scene number of the current level.
  int CurrentLevelCutScene() const;
  static std::string LevelKey(int number);

  // Loads "Level_<number>" and keeps it as the object to instantiate; the
  // task fails when the load does.
  platform::Task<> LoadCurrentLevelPrefab();
  platform::Task<> LoadLevelPrefab(int level);
  // Starts loading for the main scene, released with it; returns at once.
  void PreLoadCurrentLevel();
  void PreLoadLevel(int level);

  // Replaces any spawned copy by a new one of the loaded object, plays its
  // start director and stores the (unchanged) current level. Throws
  // std::logic_error when nothing was loaded.
  platform::Task<> SpawnCurrentLevel();
  // Destroys the spawned copy when there is a live one.
  void DestroyCurrenLevel();

  // The view of the last spawned copy (tests absent once it is destroyed).
  platform::ObjectRef<LevelCutsceneView> CurrentCutsceneView;
  // The last spawned copy.
  platform::ObjectRef<platform::GameObject> CurrentLevelObject() const { return currentLevelObj_; }

 private:
  std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController_;
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  platform::DiContainer& container_;
  platform::ObjectRef<platform::GameObject> levelPrefab_;
  platform::ObjectRef<platform::GameObject> currentLevelObj_;
  // Loads finish on the frame loop, which outlives the main scene.
  platform::AliveFlag alive_;
};

}  // namespace pellucor
