#pragma once
// Every state of the main game state machine, in one list. A new state
// class is added here; a test fails for a concrete state class missing
// from it.

#include "halvane/others/state_machine/state_family.h"
#include "pellucor/main/game_state/game_state_machine.h"
#include "pellucor/main/game_state/states/create_character_state.h"
#include "pellucor/main/game_state/states/cut_scene_state.h"
#include "pellucor/main/game_state/states/diy_state.h"
#include "pellucor/main/game_state/states/evaluate_next_game_state.h"
#include "pellucor/main/game_state/states/feed_the_cat_state.h"
#include "pellucor/main/game_state/states/home_decoration_state.h"
#include "pellucor/main/game_state/states/home_state.h"
#include "pellucor/main/game_state/states/pre_process_evaluate_next_game_state.h"
#include "pellucor/main/game_state/states/skin_shop_state.h"

namespace pellucor {

using GameStates = halvane::StateFamily<GameStateMachine, EvaluateNextGameState, PreProcessEvaluateNextGameState,
                                        CreateCharacterState, FeedTheCatState, CutSceneState, DIYState, HomeState,
                                        SkinShopState, HomeDecorationState>;

}  // namespace pellucor
