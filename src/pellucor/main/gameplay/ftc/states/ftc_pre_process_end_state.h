#pragma once
// The end branch of a feed-the-cat level, taken inside its own entry: a
// level whose row names a question asks it; otherwise a level listed for
// the store rating asks for it while the player has not rated yet;
// otherwise the level ends.

#include <memory>

#include "pellucor/main/gameplay/ftc/i_ftc_state.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "pellucor/blueprints/ftc_level_data_blueprint.h"
#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/services/store_rating/halvane_store_rating_handler.h"

namespace pellucor {


class FtcPreProcessEndState : public IFtcState {
 public:
  using Inject = platform::Inject<platform::SignalBus, FtcLevelDataBlueprint, GameplayMiscParamBlueprint,
                                  halvane::HalvaneLevelDataController, halvane::HalvaneStoreRatingHandler>;

  FtcPreProcessEndState(std::shared_ptr<platform::SignalBus> signalBus,
                        std::shared_ptr<FtcLevelDataBlueprint> ftcLevelDataBlueprint,
                        std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint,
                        std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController,
                        std::shared_ptr<halvane::HalvaneStoreRatingHandler> storeRatingHandler);

  void Enter() override;
  void Exit() override {}

 private:
  bool HasQuestion(int level) const;
  bool ShowRating(int level) const;

  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<FtcLevelDataBlueprint> ftcLevelDataBlueprint_;
  std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint_;
  std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController_;
  std::shared_ptr<halvane::HalvaneStoreRatingHandler> storeRatingHandler_;
};

}  // namespace pellucor
