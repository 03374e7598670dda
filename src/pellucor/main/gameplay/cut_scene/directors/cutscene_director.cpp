/*
 * Plays the timelines of a cut scene and links their ends to game events. Awake finds the player,
 * subscribes to its finish and then lets the subclass set it up in OnCreated. Each subclass names
 * its follow-up in GameEvent, which FireEventSignal puts on the signal bus. Skipping works through
 * the frame loop's global time scale, so starting, stopping, finishing, disabling and destroying a
 * director each set it back to normal.
 */
#include "pellucor/main/gameplay/cut_scene/directors/cutscene_director.h"

#include <stdexcept>
#include <string>

#include "corbelin/utilities/container/container_utils.h"
#include "pellucor/main/game_event/evaluate_next_event.h"
#include "pellucor/main/gameplay/adopt_cat/events/adopt_cat_events.h"
#include "pellucor/main/gameplay/cut_scene/events/cut_scene_events.h"
#include "pellucor/main/gameplay/cut_scene/events/play_loop_cut_scene_event.h"
#include "platform/di/di_container.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/game_object.h"
#include "pellucor/main/gameplay/cut_scene/content_references.h"

namespace pellucor {

// The scale belongs to the whole frame loop, not to one timeline. Without a current loop the call
// does nothing.
void SetGlobalTimeScale(float scale) {
  if (platform::FrameLoop* loop = platform::FrameLoop::Current()) loop->SetTimeScale(scale);
}

// [SECTION] CutsceneDirector

void CutsceneDirector::Awake() {
  // Re-aim first: a copy would otherwise drive the template's player. The player on this same
  // object is the fallback when no reference is set.
  playableDirector = RebindInContent(playableDirector, *this);
  if (!playableDirector) playableDirector = GetComponent<platform::PlayableDirector>();
  if (platform::PlayableDirector* player = playableDirector.Get()) {
    // Skip changes the global time scale, so the timeline has to follow game time to be sped up by
    // it.
    player->SetTimeUpdateMode(platform::DirectorUpdateMode::GameTime);
    // Only a timeline that played through: a stop, a switch-off or a
    // destruction is handled by the director itself and runs no event.
    finished_ = player->Finished().Subscribe([this](platform::PlayableDirector* const&) {
      SetGlobalTimeScale(ScaleNormalTime);
      OnStop();
      OnTimelineFinished();
    });
  }
  // Comes last so that overrides find playableDirector resolved. It also runs when no player was
  // found, which is why they check for null.
  OnCreated();
}

void CutsceneDirector::OnDisable() {
  SetGlobalTimeScale(ScaleNormalTime);
  OnStop();
}

// The finish handler captures this, so its subscription must not outlive the director.
void CutsceneDirector::OnDestroy() {
  SetGlobalTimeScale(ScaleNormalTime);
  OnStop();
  finished_.Dispose();
}

void CutsceneDirector::SetActive(bool isActive) { GetGameObject().SetActive(isActive); }

// Resets the scale first, so a skip begun during an earlier timeline does not speed up this one.
void CutsceneDirector::PlayAnim() {
  SetGlobalTimeScale(ScaleNormalTime);
  OnPlay();
}

void CutsceneDirector::StopAnim() {
  SetGlobalTimeScale(ScaleNormalTime);
  OnStop();
}

// Does not jump or stop: the timeline runs on at the skip scale, so its markers and its finish are
// still reached in the usual way.
void CutsceneDirector::Skip() { SetGlobalTimeScale(ScaleSkipTime); }
void CutsceneDirector::EndSkip() { SetGlobalTimeScale(ScaleNormalTime); }
void CutsceneDirector::SetScaleTime(float time) { SetGlobalTimeScale(time); }

void CutsceneDirector::OnPlay() {
  isPlaying_ = true;
  if (platform::PlayableDirector* player = playableDirector.Get()) player->Play();
}

void CutsceneDirector::OnStop() {
  isPlaying_ = false;
  if (platform::PlayableDirector* player = playableDirector.Get()) player->Stop();
}

// Resolved on first use and then kept, so the current container must be able to supply the bus at
// that moment. For a StartCutsceneDirector that is already during Awake.
platform::SignalBus& CutsceneDirector::Bus() {
  if (!signalBus_) signalBus_ = corbelin::ContainerUtils::GetCurrentContainer().Resolve<platform::SignalBus>();
  return *signalBus_;
}

void CutsceneDirector::FireEventSignal() { Bus().Fire(ExecuteGameEventSignal{GameEvent()}); }

// [SECTION] Loop, end and start directors

void LoopCutsceneDirector::OnCreated() {
  if (platform::PlayableDirector* player = playableDirector.Get()) {
    player->SetExtrapolationMode(platform::DirectorWrapMode::Loop);
  }
}

// Plays through once without wrapping and does not start on waking; it waits for PlayAnim.
void EndCutsceneDirector::OnCreated() {
  if (platform::PlayableDirector* player = playableDirector.Get()) {
    player->SetExtrapolationMode(platform::DirectorWrapMode::None);
    player->SetPlayOnAwake(false);
  }
}

std::type_index StartCutsceneDirector::GameEvent() const { return typeid(PlayLoopCutSceneEvent); }

void StartCutsceneDirector::OnCreated() {
  EndCutsceneDirector::OnCreated();
  selectCutScene_ = Bus().Subscribe<ExecuteGameEventSignal>(
      [this](const ExecuteGameEventSignal& signal) { OnSelectCutScene(signal); });
}

// The choice can open while the start timeline is being skipped; this returns time to normal.
// Other game events are ignored.
void StartCutsceneDirector::OnSelectCutScene(const ExecuteGameEventSignal& signal) {
  if (signal.Type == std::type_index(typeid(SelectCutSceneEvent))) SetGlobalTimeScale(ScaleNormalTime);
}

// The override must still call the base, which restores the time scale, stops the player and drops
// the finish subscription.
void StartCutsceneDirector::OnDestroy() {
  CutsceneDirector::OnDestroy();
  selectCutScene_.Unsubscribe();
}

// [SECTION] Branches

std::type_index SelectCutsceneDirector::GameEvent() const {
  // Sub-branches win over the option: a Bad branch with two of them leads to the loop event, and
  // BadEndCutSceneEvent is left to a branch without any.
  if (!subSelectable_.empty()) return typeid(PlayLoopCutSceneEvent);
  switch (cutSceneConfig.option) {
    case CutSceneOption::Good:
      return typeid(GoodEndCutSceneEvent);
    case CutSceneOption::Bad:
      return typeid(BadEndCutSceneEvent);
    case CutSceneOption::Hybrid:
      return typeid(HybridEndCutSceneEvent);
  }
  // Reached only when the stored value is none of the three options, for example 7.
  throw std::out_of_range("CutSceneOption " + std::to_string(static_cast<int>(cutSceneConfig.option)) +
                          " of branch " + Name());
}

void SelectCutsceneDirector::OnCreated() {
  EndCutsceneDirector::OnCreated();
  loopCutsceneDirector = RebindInContent(loopCutsceneDirector, *this);
  // Must come before InitSubSelectable, which stores raw pointers and sets parents; with the old
  // references it would link the template's branches to this copy.
  for (auto& branch : selectCutSceneDirectors) branch = RebindInContent(branch, *this);
  InitSubSelectable();
}

// Rebuilds the list from scratch, so a second call adds no duplicates. Empty entries are dropped:
// three entries with one unset give two sub-branches, and if all are unset the branch counts as an
// ending in GameEvent.
void SelectCutsceneDirector::InitSubSelectable() {
  subSelectable_.clear();
  for (const auto& entry : selectCutSceneDirectors) {
    SelectCutsceneDirector* branch = entry.Get();
    if (!branch) continue;
    branch->SetParentCutscene(this);
    subSelectable_.push_back(branch);
  }
}

// [SECTION] Adoption

std::type_index EndFamilyAdoptCutsceneDirector::GameEvent() const { return typeid(EndFamilyAdoptCutSceneEvent); }
// Goes on to the general EvaluateNextEvent, while the other adoption directors here each name an
// event of their own.
std::type_index EndGiveNameCutsceneDirector::GameEvent() const { return typeid(EvaluateNextEvent); }
std::type_index EndIntroInDoorCutsceneDirector::GameEvent() const {
  return typeid(EndIntroSelectFamilyCutSceneEvent);
}
std::type_index EndIntroOurDoorCutsceneDirector::GameEvent() const { return typeid(EndIntroOutDoorCutSceneEvent); }
std::type_index EndOutDoorAdoptCutsceneDirector::GameEvent() const { return typeid(EndOutDoorCutSceneEvent); }

}  // namespace pellucor
