/*
 * Declares the state that leads into the ingredient steps. Its work is one coroutine started by
 * Enter, which itself moves the step data on, so no signal is needed to finish it. Exit has
 * nothing to undo.
 */
#pragma once
// The start of a dish's cooking: the bowl close up, the cooking screen,
// then the first step.

#include <memory>

#include "pellucor/main/gameplay/diy/diy_data_manager.h"
#include "pellucor/main/gameplay/diy/diy_view.h"
#include "pellucor/main/gameplay/diy/i_diy_state.h"
#include "pellucor/provider/screen_provider.h"
#include "platform/di/inject.h"
#include "platform/tasks/task.h"

namespace pellucor {

class StartSelectIngredientState : public IDIYState {
 public:
  using Inject = platform::Inject<ScreenProvider, DIYDataManager, DIYView>;
  StartSelectIngredientState(std::shared_ptr<ScreenProvider> screenProvider,
                             std::shared_ptr<DIYDataManager> diyDataManager, std::shared_ptr<DIYView> diyView)
      : screenProvider_(std::move(screenProvider)),
        diyDataManager_(std::move(diyDataManager)),
        diyView_(std::move(diyView)) {}

  // Returns at the coroutine's first suspension, so the screen may still be opening when the
  // caller goes on.
  void Enter() override { OnEnter().Forget(); }
  void Exit() override {}

 private:
  platform::Task<> OnEnter();

  std::shared_ptr<ScreenProvider> screenProvider_;
  std::shared_ptr<DIYDataManager> diyDataManager_;
  std::shared_ptr<DIYView> diyView_;
};

}  // namespace pellucor
