#pragma once
// The first state of a feed-the-cat level: puts the cat at the bowl (a
// bigger cat stands farther off, on the same line), resets its stats from
// the level's row, opens the feed screen, starts the level timer, lifts the
// transition curtain, lets every draggable food show its drag hint and
// moves on to the feed state. The entry runs on over later frames; the
// machine does not wait for it.

#include <memory>

#include <glm/vec3.hpp>

#include "pellucor/main/gameplay/ftc/i_ftc_state.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/tasks/alive_flag.h"
#include "platform/tasks/task.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/main/systems/level/level_data_handler.h"
#include "pellucor/main/ui/transition/transition_manager.h"
#include "pellucor/main/gameplay/skin_shop/cat_scale_helper.h"
#include "pellucor/main/gameplay/ftc/cat/ftc_cat_controller.h"
#include "pellucor/main/gameplay/ftc/cat/ftc_cat_view.h"
#include "pellucor/main/gameplay/ftc/bowl/bowl_item_view.h"

namespace pellucor {


class FtcStartState : public IFtcState {
 public:
  using Inject = platform::Inject<ScreenProvider, FtcCatController, LevelDataHandler, platform::SignalBus,
                                  TransitionManager, FtcCatView, BowlItemView, CatScaleHelper>;

  FtcStartState(std::shared_ptr<ScreenProvider> screenProvider, std::shared_ptr<FtcCatController> ftcCatController,
                std::shared_ptr<LevelDataHandler> levelDataHandler, std::shared_ptr<platform::SignalBus> signalBus,
                std::shared_ptr<TransitionManager> transitionManager, std::shared_ptr<FtcCatView> ftcCatView,
                std::shared_ptr<BowlItemView> bowlItemView, std::shared_ptr<CatScaleHelper> catScaleHelper);

  void Enter() override { EnterAsync().Forget(); }
  void Exit() override {}

  // The cat's place: on the line from the bowl's item anchor through where
  // the cat stood at the first start, at that first distance times the
  // cat's size factor. The first start records the line and the distance.
  void CalculateCatPositionDependOnScale();

  // Zero until the first start.
  glm::vec3 initialPosition{0.0F};
  glm::vec3 directionFromCatToBowl{0.0F};
  float initialDistance = 0.0F;

 private:
  platform::Task<> EnterAsync();

  std::shared_ptr<ScreenProvider> screenProvider_;
  std::shared_ptr<FtcCatController> ftcCatController_;
  std::shared_ptr<LevelDataHandler> levelDataHandler_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<TransitionManager> transitionManager_;
  std::shared_ptr<FtcCatView> ftcCatView_;
  std::shared_ptr<BowlItemView> bowlItemView_;
  std::shared_ptr<CatScaleHelper> catScaleHelper_;
  platform::AliveFlag alive_;
};

}  // namespace pellucor
