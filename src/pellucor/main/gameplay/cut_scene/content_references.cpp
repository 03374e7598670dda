/*
 * Moves the references inside a newly woken cut-scene copy from the template's tree to its own,
 * with one pass over the child components for each kind that holds such a reference. The marked
 * object itself serves as the root, so no search up the parents is needed.
 */
#include "pellucor/main/gameplay/cut_scene/content_references.h"

#include "pellucor/main/gameplay/cut_scene/characters/character.h"
#include "pellucor/main/gameplay/cut_scene/timeline/timeline_signals.h"

namespace pellucor {

void CutSceneContentRoot::Awake() {
  const platform::GameObject& self = GetGameObject();
  for (DialogTimelineSignal* signal : self.GetComponentsInChildren<DialogTimelineSignal>(true)) {
    signal->dialogData.dialogHolder = corbelin::ReaimAtCopy(signal->dialogData.dialogHolder, self);
  }
  // These two fields refer to whole objects and need the object variant; the other loops re-aim
  // references to components.
  for (Character* character : self.GetComponentsInChildren<Character>(true)) {
    character->character1 = corbelin::ReaimObjectAtCopy(character->character1, self);
    character->character2 = corbelin::ReaimObjectAtCopy(character->character2, self);
  }
  for (CutSceneCharacter* character : self.GetComponentsInChildren<CutSceneCharacter>(true)) {
    character->character = corbelin::ReaimAtCopy(character->character, self);
  }
  for (AdoptCutSceneCharacter* character : self.GetComponentsInChildren<AdoptCutSceneCharacter>(true)) {
    character->character = corbelin::ReaimAtCopy(character->character, self);
  }
}

}  // namespace pellucor
