#pragma once
// Every state of the feed-the-cat state machine, in one list. A new state
// class is added here; a test fails for a concrete feed-the-cat state class
// missing from it.

#include "halvane/others/state_machine/state_family.h"
#include "pellucor/main/gameplay/ftc/ftc_state_machine.h"
#include "pellucor/main/gameplay/ftc/states/ftc_end_state.h"
#include "pellucor/main/gameplay/ftc/states/ftc_feed_state.h"
#include "pellucor/main/gameplay/ftc/states/ftc_feeding_state.h"
#include "pellucor/main/gameplay/ftc/states/ftc_pre_process_end_state.h"
#include "pellucor/main/gameplay/ftc/states/ftc_show_question_state.h"
#include "pellucor/main/gameplay/ftc/states/ftc_show_rating_state.h"
#include "pellucor/main/gameplay/ftc/states/ftc_start_state.h"

namespace pellucor {

using FtcStates = halvane::StateFamily<FtcStateMachine, FtcStartState, FtcFeedState, FtcFeedingState,
                                       FtcPreProcessEndState, FtcShowQuestionState, FtcShowRatingState, FtcEndState>;

}  // namespace pellucor
