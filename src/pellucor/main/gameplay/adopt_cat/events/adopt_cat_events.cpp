/*
 * Each event fires one ChangeAdoptCatStateSignal with a fixed target type and returns; the state
 * machine, which subscribes to that signal, makes the actual transition.
 */
#include "pellucor/main/gameplay/adopt_cat/events/adopt_cat_events.h"

#include "pellucor/main/gameplay/adopt_cat/states/adopt_cat_states.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

void EndIntroOutDoorCutSceneEvent::Executor() { SignalBus->Fire(ChangeAdoptCatStateSignal{typeid(PlayOutDoorState)}); }
void EndOutDoorCutSceneEvent::Executor() {
  SignalBus->Fire(ChangeAdoptCatStateSignal{typeid(IntroSelectFamilyState)});
}
void EndIntroSelectFamilyCutSceneEvent::Executor() {
  SignalBus->Fire(ChangeAdoptCatStateSignal{typeid(SelectFamilyState)});
}
// Both families' cut scenes lead to the same next state, so the event carries no family.
void EndFamilyAdoptCutSceneEvent::Executor() { SignalBus->Fire(ChangeAdoptCatStateSignal{typeid(GiveNameState)}); }
void GiveNameCatEvent::Executor() { SignalBus->Fire(ChangeAdoptCatStateSignal{typeid(GiveNameState)}); }

}  // namespace pellucor
