#pragma once
// Every state of the feed-the-cat state machine, in one list. A new state
// class is added here; a test fails for a concrete feed-the-cat state class
// missing from it.

#include <cstddef>

#include "pellucor/main/gameplay/ftc/ftc_state_machine.h"
#include "pellucor/main/gameplay/ftc/states/ftc_end_state.h"
#include "pellucor/main/gameplay/ftc/states/ftc_feed_state.h"
#include "pellucor/main/gameplay/ftc/states/ftc_feeding_state.h"
#include "pellucor/main/gameplay/ftc/states/ftc_pre_process_end_state.h"
#include "pellucor/main/gameplay/ftc/states/ftc_show_question_state.h"
#include "pellucor/main/gameplay/ftc/states/ftc_show_rating_state.h"
#include "pellucor/main/gameplay/ftc/states/ftc_start_state.h"
#include "platform/di/di_container.h"

namespace pellucor {

template <class... States>
struct FtcStateList {
  static constexpr std::size_t kCount = sizeof...(States);

  // Calls f.template operator()<T>() for each state class, in list order.
  template <class F>
  static void ForEach(F&& f) {
    (f.template operator()<States>(), ...);
  }

  // Binds each class to halvane::IState, a fresh instance per injection,
  // visible only to the feed-the-cat state machine.
  static void Bind(platform::DiContainer& container) {
    (container.Bind<halvane::IState>()
         .template To<States>()
         .AsTransient()
         .template WhenInjectedInto<FtcStateMachine>(),
     ...);
  }
};

using FtcStates = FtcStateList<FtcStartState, FtcFeedState, FtcFeedingState, FtcPreProcessEndState,
                               FtcShowQuestionState, FtcShowRatingState, FtcEndState>;

}  // namespace pellucor
