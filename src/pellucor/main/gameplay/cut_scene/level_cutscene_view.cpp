/*
 * Keeps track of which director played last, which loop comes next and whose branches are on
 * offer. PlayCutScene updates these, the stop methods leave them as they are, and
 * CurrentCutscenePlay works out its answer afresh on each call. Awake has to run first, as it
 * fills the branch list and sets the starting holder.
 */
#include "pellucor/main/gameplay/cut_scene/level_cutscene_view.h"

#include <algorithm>

#include "pellucor/main/gameplay/cut_scene/content_references.h"

namespace pellucor {

void LevelCutsceneView::Awake() {
  // References are rebound first, because the loop pointer and the branch list below are read from
  // them.
  startCutsceneDirector = RebindInContent(startCutsceneDirector, *this);
  loopCutsceneDirector = RebindInContent(loopCutsceneDirector, *this);
  for (auto& branch : selectCutSceneDirectors) branch = RebindInContent(branch, *this);
  loopCutscene_ = loopCutsceneDirector.Get();
  InitSubSelectable();
  currentCutsceneHolder_ = this;
}

void LevelCutsceneView::InitSubSelectable() {
  parentCutscene_ = nullptr;
  subSelectable_.clear();
  for (const auto& entry : selectCutSceneDirectors) {
    SelectCutsceneDirector* branch = entry.Get();
    if (!branch) continue;
    branch->SetParentCutscene(this);
    subSelectable_.push_back(branch);
  }
}

void LevelCutsceneView::PlayCutScene(ICutscene& cutscene) {
  cutscene.SetActive(true);
  cutscene.PlayAnim();
  lastCutscenePlay_ = &cutscene;
  // Both sides are compared as ICutscene pointers, the shared virtual base. The start director and
  // the loop match no branch, so playing them keeps the current holder and the next loop.
  const auto found = std::find_if(subSelectable_.begin(), subSelectable_.end(),
                                  [&](ISelectableCutscene* branch) { return static_cast<ICutscene*>(branch) == &cutscene; });
  if (found != subSelectable_.end()) {
    currentCutsceneHolder_ = *found;
    loopCutscene_ = (*found)->LoopCutsceneDirector();
  }
}

void LevelCutsceneView::StopCutScene(ICutscene& cutscene) {
  cutscene.StopAnim();
  cutscene.SetActive(false);
}

void LevelCutsceneView::PlayLoopCutScene() {
  if (!loopCutscene_) return;
  // Stopping comes first, as PlayCutScene overwrites lastCutscenePlay_ with the loop.
  if (lastCutscenePlay_) StopCutScene(*lastCutscenePlay_);
  PlayCutScene(*loopCutscene_);
}

void LevelCutsceneView::DisableLastCutScenePlay() {
  if (lastCutscenePlay_) StopCutScene(*lastCutscenePlay_);
}

void LevelCutsceneView::PlayStartCutScene() {
  if (StartCutsceneDirector* start = startCutsceneDirector.Get()) PlayCutScene(*start);
}

ICutscene* LevelCutsceneView::CurrentCutscenePlay() const {
  if (StartCutsceneDirector* start = startCutsceneDirector.Get(); start && start->IsPlaying()) return start;
  if (currentCutsceneHolder_) {
    for (ISelectableCutscene* branch : currentCutsceneHolder_->SubSelectableCutscene()) {
      if (branch->IsPlaying()) return branch;
    }
  }
  // The branch the player chose is the current holder itself, so it is not
  // among the holder's branches: a skip bought while it plays reaches it.
  if (lastCutscenePlay_ && lastCutscenePlay_ != loopCutscene_ && lastCutscenePlay_->IsPlaying() &&
      dynamic_cast<ISelectableCutscene*>(lastCutscenePlay_)) {
    return lastCutscenePlay_;
  }
  return nullptr;
}

}  // namespace pellucor
