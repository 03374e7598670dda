/*
 * Switches the adoption's three object groups on and off and plays the director that belongs to
 * the state machine's current state. Awake rebinds the scene's references, Init hands over the
 * machine, and the states then call the Enter and Play methods from their own entries. Both
 * state-driven Play methods stop their set's directors and then match the current state by its
 * class, so the machine must already report the new state when they run. Each start or stop of a
 * cut scene also puts the global time scale back to normal.
 */
#include "pellucor/main/gameplay/adopt_cat/adopt_cat_manager.h"

#include <stdexcept>
#include <typeindex>

#include "pellucor/main/gameplay/adopt_cat/adopt_cat_state_machine.h"
#include "pellucor/main/gameplay/adopt_cat/states/adopt_cat_states.h"
#include "platform/di/type_name.h"
#include "pellucor/main/gameplay/cut_scene/content_references.h"

namespace pellucor {

namespace {

// A reference that yields null is skipped, so a missing group does not stop the other groups from
// switching.
void SetAdoptGroupActive(const platform::ObjectRef<platform::GameObject>& group, bool active) {
  if (platform::GameObject* object = group.Get()) object->SetActive(active);
}

}  // namespace

void AdoptCatManager::Awake() {
  // The loops go over the addresses of the members, so each reference is replaced in place and not
  // in a copy.
  for (auto* group : {&introGame, &outDoorScene, &inDoorScene}) *group = RebindInContent(*group, *this);
  for (Director* director : {&introCutscene, &playOutDoorCutscene, &endOutDoorCutscene, &introSelectFamilyCutscene,
                             &selectFamilyCutscene, &family1AdoptCutscene, &family2AdoptCutscene, &giveNameCutscene,
                             &endInDoorCutscene}) {
    *director = RebindInContent(*director, *this);
  }
}

void AdoptCatManager::Init(std::shared_ptr<AdoptCatStateMachine> adoptCatStateMachine,
                           std::shared_ptr<platform::SignalBus> /*signalBus*/) {
  // Until this has run the machine is null; CurrentType then reports void and both state-driven
  // Play methods throw.
  adoptCatStateMachine_ = std::move(adoptCatStateMachine);
}

void AdoptCatManager::PlayCutScene(CutsceneDirector* director) {
  if (!director) return;
  // The director objects are built inactive, so the object is switched on before OnPlay.
  director->GetGameObject().SetActive(true);
  SetGlobalTimeScale(CutsceneDirector::ScaleNormalTime);
  director->OnPlay();
}

void AdoptCatManager::StopCutScene(CutsceneDirector* director) {
  if (!director) return;
  SetGlobalTimeScale(CutsceneDirector::ScaleNormalTime);
  // The reverse order of PlayCutScene: OnStop still runs on an active object.
  director->OnStop();
  director->GetGameObject().SetActive(false);
}

void AdoptCatManager::EnterIntroGame() {
  SetAdoptGroupActive(introGame, true);
  SetAdoptGroupActive(inDoorScene, false);
  SetAdoptGroupActive(outDoorScene, false);
  // Comes after the group is switched on, because the director's object lies under introGame.
  PlayCutScene(introCutscene.Get());
}

void AdoptCatManager::EnterOutDoorCutScene() {
  // Only switches the groups; PlayOutDoorCutScene has to follow to start a director.
  SetAdoptGroupActive(introGame, false);
  SetAdoptGroupActive(inDoorScene, false);
  SetAdoptGroupActive(outDoorScene, true);
}

namespace {

std::type_index CurrentType(const std::shared_ptr<AdoptCatStateMachine>& machine) {
  const std::shared_ptr<halvane::IState> state = machine ? machine->CurrentState() : nullptr;
  // typeid(void) stands for no machine or no current state and can equal no state's type.
  if (!state) return typeid(void);
  // Through a reference to a polymorphic object typeid gives the actual class, such as
  // GiveNameState, not IState.
  const halvane::IState& current = *state;
  return typeid(current);
}

[[noreturn]] void ThrowNotServed(const char* operation, std::type_index state) {
  throw std::out_of_range(std::string(operation) + " does not serve the state " +
                          (state == std::type_index(typeid(void)) ? std::string("(none)") : platform::FullTypeName(state)));
}

}  // namespace

void AdoptCatManager::PlayOutDoorCutScene() {
  StopCutScene(playOutDoorCutscene.Get());
  StopCutScene(endOutDoorCutscene.Get());
  const std::type_index state = CurrentType(adoptCatStateMachine_);
  if (state == std::type_index(typeid(EndOutDoorState))) {
    PlayCutScene(endOutDoorCutscene.Get());
  } else if (state == std::type_index(typeid(PlayOutDoorState))) {
    PlayCutScene(playOutDoorCutscene.Get());
  } else {
    ThrowNotServed("PlayOutDoorCutScene", state);
  }
}

void AdoptCatManager::StopOutDoorAnim() {
  SetAdoptGroupActive(inDoorScene, true);
  SetAdoptGroupActive(outDoorScene, false);
  SetAdoptGroupActive(introGame, false);
  // Hiding a group leaves its directors' own objects active; stopping each one keeps it from
  // showing again along with its group.
  StopCutScene(introCutscene.Get());
  StopCutScene(playOutDoorCutscene.Get());
  StopCutScene(endOutDoorCutscene.Get());
}

void AdoptCatManager::EnterInDoorCutScene() {
  StopOutDoorAnim();
  if (CutsceneDirector* giveName = giveNameCutscene.Get()) giveName->GetGameObject().SetActive(true);
  if (CutsceneDirector* end = endInDoorCutscene.Get()) end->GetGameObject().SetActive(false);
}

void AdoptCatManager::PlayInDoorCutScene() {
  for (Director* director : {&introSelectFamilyCutscene, &selectFamilyCutscene, &family1AdoptCutscene,
                             &family2AdoptCutscene, &giveNameCutscene, &endInDoorCutscene}) {
    // All six are stopped before the state is read, so an unserved state throws with none of them
    // left playing.
    StopCutScene(director->Get());
  }
  const std::type_index state = CurrentType(adoptCatStateMachine_);
  const std::pair<std::type_index, Director*> table[] = {
      {typeid(EndGiveNameState), &endInDoorCutscene},        {typeid(Family1AdoptState), &family1AdoptCutscene},
      {typeid(Family2AdoptState), &family2AdoptCutscene},    {typeid(GiveNameState), &giveNameCutscene},
      {typeid(IntroSelectFamilyState), &introSelectFamilyCutscene}, {typeid(SelectFamilyState), &selectFamilyCutscene},
  };
  for (const auto& [type, director] : table) {
    if (type == state) {
      PlayCutScene(director->Get());
      return;
    }
  }
  ThrowNotServed("PlayInDoorCutScene", state);
}

}  // namespace pellucor
