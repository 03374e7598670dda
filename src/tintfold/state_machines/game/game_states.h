#pragma once
// Every coloring state, in one list: the machine's installer binds exactly
// these (a family test checks that no state class is missing).

#include <tuple>

#include "tintfold/state_machines/game/game_drawing_state.h"
#include "tintfold/state_machines/game/game_gallery_mode_state.h"
#include "tintfold/state_machines/game/game_painting_state.h"
#include "tintfold/state_machines/game/game_simple_states.h"

namespace tintfold {

using GameStates = std::tuple<GameVoidState, GameWaitingStateState, GameDrawingState, GamePaintingState,
                              GameLevelCompletedState, GameGalleryModeState, GameGalleryCompletedState>;

}  // namespace tintfold
