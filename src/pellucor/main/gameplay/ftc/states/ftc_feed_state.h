#pragma once
// The player feeds the cat: foods of the scene can be carried to the bowl
// while this state lasts. Left when a full bowl starts a meal or when a
// meal fills the cat.

#include <memory>

#include "pellucor/main/gameplay/ftc/i_ftc_state.h"
#include "pellucor/main/systems/drag_item/ftc_drag_item_system.h"
#include "platform/di/inject.h"

namespace pellucor {

class FtcFeedState : public IFtcState {
 public:
  using Inject = platform::Inject<FtcDragItemSystem>;

  explicit FtcFeedState(std::shared_ptr<FtcDragItemSystem> ftcDragItemSystem)
      : ftcDragItemSystem_(std::move(ftcDragItemSystem)) {}

  void Enter() override { ftcDragItemSystem_->IsActive = true; }
  void Exit() override { ftcDragItemSystem_->IsActive = false; }

 private:
  std::shared_ptr<FtcDragItemSystem> ftcDragItemSystem_;
};

}  // namespace pellucor
