#pragma once
// An odd level from 3 on: the home hub. Its entry runs on by itself: the
// home music, the gift choice, the home screen opened with its input off,
// the level's cut scene preloaded, then, once the device is online (the
// connection popup shown meanwhile), the home items' touches and the home
// screen's input on. Leaving turns the home items' touches off; steps of an
// entry still under way when the state was left are dropped.

#include <cstdint>
#include <memory>

#include "corbelin/audio/i_audio_service.h"
#include "halvane/services/internet_service.h"
#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "pellucor/main/game_state/i_game_state.h"
#include "pellucor/main/game_state/next_game_state_handler.h"
#include "pellucor/main/gameplay/cut_scene/level_cutscene_manager.h"
#include "pellucor/main/gameplay/home/clickable_item_system.h"
#include "pellucor/main/systems/run_time_data/update_cat_stat_handler.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "pellucor/provider/screen_provider.h"
#include "platform/di/inject.h"
#include "platform/tasks/alive_flag.h"
#include "platform/tasks/task.h"

namespace pellucor {

class HomeState : public IGameState {
 public:
  using Inject = platform::Inject<ScreenProvider, LevelCutsceneManager, NextGameStateHandler, halvane::InternetService,
                                  UserLocalDataController, UpdateCatStatHandler, GameplayMiscParamBlueprint,
                                  ClickableItemSystem, corbelin::IAudioService>;
  HomeState(std::shared_ptr<ScreenProvider> screenProvider, std::shared_ptr<LevelCutsceneManager> levelCutsceneManager,
            std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
            std::shared_ptr<halvane::InternetService> internetService,
            std::shared_ptr<UserLocalDataController> userLocalDataController,
            std::shared_ptr<UpdateCatStatHandler> updateCatStatHandler,
            std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint,
            std::shared_ptr<ClickableItemSystem> clickableItemSystem,
            std::shared_ptr<corbelin::IAudioService> audioService);

  void Enter() override { EnterAsync().Forget(); }
  void Exit() override;

  // The gift objects of the home room on the age steps: the skin gift at
  // every whole year, the decoration gift at the listed ages, both only
  // right after a feed-the-cat level made the cat older; the food items
  // otherwise.
  void ShowSuggestion();

 private:
  platform::Task<> EnterAsync();

  std::shared_ptr<ScreenProvider> screenProvider_;
  std::shared_ptr<LevelCutsceneManager> levelCutsceneManager_;
  std::shared_ptr<NextGameStateHandler> nextGameStateHandler_;
  std::shared_ptr<halvane::InternetService> internetService_;
  std::shared_ptr<UserLocalDataController> userLocalDataController_;
  std::shared_ptr<UpdateCatStatHandler> updateCatStatHandler_;
  std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint_;
  std::shared_ptr<ClickableItemSystem> clickableItemSystem_;
  std::shared_ptr<corbelin::IAudioService> audioService_;
  // Counts the entries, so a late step can tell the state was left since.
  std::uint64_t visit_ = 0;
  bool entered_ = false;
  // The entry waits for the connection without bound; the scene may end first.
  platform::AliveFlag alive_;
};

}  // namespace pellucor
