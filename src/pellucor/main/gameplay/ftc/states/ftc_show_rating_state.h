#pragma once
// Asks the player to rate the game; the rating popup ends the level when
// it closes.

#include <memory>

#include "pellucor/main/gameplay/ftc/i_ftc_state.h"
#include "platform/di/inject.h"
#include "pellucor/provider/screen_provider.h"

namespace pellucor {


class FtcShowRatingState : public IFtcState {
 public:
  using Inject = platform::Inject<ScreenProvider>;

  explicit FtcShowRatingState(std::shared_ptr<ScreenProvider> screenProvider)
      : screenProvider_(std::move(screenProvider)) {}

  void Enter() override;
  void Exit() override {}

 private:
  std::shared_ptr<ScreenProvider> screenProvider_;
};

}  // namespace pellucor
