#pragma once
// The root component of a level's cut-scene object: its start director,
// its loop and its first-level branches. It tracks the node whose branches
// the choice screen offers next (itself, then the branch the player chose)
// and answers which director is playing.

#include <vector>

#include "pellucor/main/gameplay/cut_scene/directors/cutscene_director.h"
#include "pellucor/main/gameplay/cut_scene/i_cutscene.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace pellucor {

class LevelCutsceneView : public platform::Cloneable<LevelCutsceneView>, public ICutsceneHolder {
 public:
  LevelCutsceneView() = default;
  // A copy keeps the settings only.
  LevelCutsceneView(const LevelCutsceneView& other)
      : Cloneable(other),
        startCutsceneDirector(other.startCutsceneDirector),
        loopCutsceneDirector(other.loopCutsceneDirector),
        selectCutSceneDirectors(other.selectCutSceneDirectors) {}

  // Settings of the asset.
  platform::ObjectRef<StartCutsceneDirector> startCutsceneDirector;
  platform::ObjectRef<pellucor::LoopCutsceneDirector> loopCutsceneDirector;
  std::vector<platform::ObjectRef<SelectCutsceneDirector>> selectCutSceneDirectors;

  // Activates and plays `cutscene` and remembers it; a first-level branch
  // becomes the current holder, its loop the next loop.
  void PlayCutScene(ICutscene& cutscene);
  void StopCutScene(ICutscene& cutscene);
  // Stops the last played director and plays the current loop; nothing
  // without a loop.
  void PlayLoopCutScene();
  // Stops the last played director (a branch was chosen).
  void DisableLastCutScenePlay();
  void PlayStartCutScene();

  // The start director while it plays, else the first playing branch of
  // the current holder, else the last played director when it is a branch
  // that still plays (the branch the player chose), else null.
  ICutscene* CurrentCutscenePlay() const;

  ICutsceneHolder* CurrentCutsceneHolder() const { return currentCutsceneHolder_; }

  pellucor::LoopCutsceneDirector* LoopCutsceneDirector() const override { return loopCutsceneDirector.Get(); }
  ICutsceneHolder* ParentCutscene() const override { return parentCutscene_; }
  void SetParentCutscene(ICutsceneHolder* parent) override { parentCutscene_ = parent; }
  const std::vector<ISelectableCutscene*>& SubSelectableCutscene() const override { return subSelectable_; }

 protected:
  void Awake() override;

 private:
  void InitSubSelectable();

  ICutscene* lastCutscenePlay_ = nullptr;
  ICutscene* loopCutscene_ = nullptr;
  ICutsceneHolder* parentCutscene_ = nullptr;
  std::vector<ISelectableCutscene*> subSelectable_;
  ICutsceneHolder* currentCutsceneHolder_ = nullptr;
};

}  // namespace pellucor
