#pragma once
// The result of a dish: the win sound, the cat close up, the result screen
// (which already draws the next order) and the cat's dance. Leaving resets
// the step and the score; the next order stays.

#include <memory>

#include "corbelin/audio/i_audio_service.h"
#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "pellucor/main/gameplay/diy/diy_data_manager.h"
#include "pellucor/main/gameplay/diy/diy_view.h"
#include "pellucor/main/gameplay/diy/i_diy_state.h"
#include "pellucor/provider/screen_provider.h"
#include "platform/di/inject.h"
#include "platform/tasks/task.h"

namespace pellucor {

class TotalState : public IDIYState {
 public:
  using Inject = platform::Inject<DIYView, ScreenProvider, DIYDataManager, GameplayMiscParamBlueprint,
                                  corbelin::IAudioService>;
  TotalState(std::shared_ptr<DIYView> diyView, std::shared_ptr<ScreenProvider> screenProvider,
             std::shared_ptr<DIYDataManager> diyDataManager,
             std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint,
             std::shared_ptr<corbelin::IAudioService> audioService)
      : diyView_(std::move(diyView)),
        screenProvider_(std::move(screenProvider)),
        diyDataManager_(std::move(diyDataManager)),
        gameplayMiscParamBlueprint_(std::move(gameplayMiscParamBlueprint)),
        audioService_(std::move(audioService)) {}

  void Enter() override { OnEnter().Forget(); }
  void Exit() override { diyDataManager_->ResetStep(); }

 private:
  platform::Task<> OnEnter();

  std::shared_ptr<DIYView> diyView_;
  std::shared_ptr<ScreenProvider> screenProvider_;
  std::shared_ptr<DIYDataManager> diyDataManager_;
  std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint_;
  std::shared_ptr<corbelin::IAudioService> audioService_;
};

}  // namespace pellucor
