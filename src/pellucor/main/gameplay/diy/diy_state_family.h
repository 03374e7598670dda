#pragma once
// Every state of the DIY state machine, in one list. A new state class is
// added here; a test fails for a concrete DIY state class missing from it.

#include "halvane/others/state_machine/state_family.h"
#include "pellucor/main/gameplay/diy/diy_state_machine.h"
#include "pellucor/main/gameplay/diy/states/cat_eat_state.h"
#include "pellucor/main/gameplay/diy/states/end_state.h"
#include "pellucor/main/gameplay/diy/states/mix_ingredient_state.h"
#include "pellucor/main/gameplay/diy/states/pour_ingredient_state.h"
#include "pellucor/main/gameplay/diy/states/pre_cat_eat_state.h"
#include "pellucor/main/gameplay/diy/states/select_ingredient_state.h"
#include "pellucor/main/gameplay/diy/states/start_select_ingredient_state.h"
#include "pellucor/main/gameplay/diy/states/start_state.h"
#include "pellucor/main/gameplay/diy/states/total_state.h"

namespace pellucor {

using DIYStates =
    halvane::StateFamily<DIYStateMachine, StartState, StartSelectIngredientState, SelectIngredientState,
                         PourIngredientState, MixIngredientState, PreCatEatState, CatEatState, TotalState, EndState>;

}  // namespace pellucor
