#pragma once
// The dish is ready: the eat screen with its one button.

#include <memory>

#include "pellucor/main/gameplay/diy/i_diy_state.h"
#include "pellucor/provider/screen_provider.h"
#include "platform/di/inject.h"

namespace pellucor {

class PreCatEatState : public IDIYState {
 public:
  using Inject = platform::Inject<ScreenProvider>;
  explicit PreCatEatState(std::shared_ptr<ScreenProvider> screenProvider) : screenProvider_(std::move(screenProvider)) {}

  void Enter() override;
  void Exit() override {}

 private:
  std::shared_ptr<ScreenProvider> screenProvider_;
};

}  // namespace pellucor
