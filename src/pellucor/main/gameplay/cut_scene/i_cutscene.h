#pragma once
// What the cut-scene screens and the level view know of directors and of
// the nodes of a cut scene's branch tree. Every node lives in one cut-scene
// object, so the raw pointers between them live exactly as long as it.

#include <vector>

#include "pellucor/main/gameplay/cut_scene/cut_scene_config.h"

namespace pellucor {

class LoopCutsceneDirector;
class ISelectableCutscene;

// One timeline of a cut scene.
class ICutscene {
 public:
  virtual ~ICutscene() = default;
  virtual bool IsPlaying() const = 0;
  virtual void SetActive(bool isActive) = 0;
  virtual void PlayAnim() = 0;
  virtual void StopAnim() = 0;
  virtual void Skip() = 0;
};

// A node of the branch tree: the level view or a branch.
class ICutsceneHolder {
 public:
  virtual ~ICutsceneHolder() = default;
  // The loop played while the player chooses among this node's branches, or null.
  virtual pellucor::LoopCutsceneDirector* LoopCutsceneDirector() const = 0;
  virtual ICutsceneHolder* ParentCutscene() const = 0;
  virtual void SetParentCutscene(ICutsceneHolder* parent) = 0;
  // The branches offered after this node, in list order.
  virtual const std::vector<ISelectableCutscene*>& SubSelectableCutscene() const = 0;
};

// A branch: a node that is itself a timeline, with its settings. (ICutscene
// is a virtual base: a branch director is one timeline, reached both ways.)
class ISelectableCutscene : public ICutsceneHolder, public virtual ICutscene {
 public:
  virtual const pellucor::CutSceneConfig& CutSceneConfig() const = 0;
};

}  // namespace pellucor
