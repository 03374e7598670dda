#pragma once
// Every state of the adoption, in one list. A new state class is added
// here; a test fails for a concrete state class missing from it.

#include "halvane/others/state_machine/state_family.h"
#include "pellucor/main/gameplay/adopt_cat/adopt_cat_state_machine.h"
#include "pellucor/main/gameplay/adopt_cat/states/adopt_cat_states.h"

namespace pellucor {

using AdoptCatStates =
    halvane::StateFamily<AdoptCatStateMachine, IntroOutDoorState, PlayOutDoorState, EndOutDoorState,
                         IntroSelectFamilyState, SelectFamilyState, Family1AdoptState, Family2AdoptState, GiveNameState,
                         EndGiveNameState>;

}  // namespace pellucor
