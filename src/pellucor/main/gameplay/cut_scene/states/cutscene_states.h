#pragma once
// The cut-scene mode's states, all but the endings:
//   PlayCutsceneState           spawns the level's cut scene, shows the play
//                               screen over it, hides the transition and
//                               starts the level's play time;
//   SelectCutsceneState         shows the choice screen, then rests in
//                               PlaySelectionCutsceneState;
//   PlaySelectionCutsceneState  nothing: the player chooses, the branch plays;
//   AfterEndCutsceneState       the interstitial "Remove_Ads", the title
//                               transition, then the main machine's next
//                               level evaluation;
//   IdleCutsceneState           where the machine waits between cut scenes:
//                               the main machine's cut-scene state puts it
//                               there when left, so every start from the hub
//                               begins afresh (also after the player quit
//                               before the choice).

#include <memory>

#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "pellucor/main/gameplay/cut_scene/level_cutscene_manager.h"
#include "pellucor/main/gameplay/cut_scene/states/base_cutscene_state.h"
#include "pellucor/main/systems/level/level_data_handler.h"
#include "pellucor/main/ui/transition/transition_manager.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/tasks/task.h"

namespace pellucor {

class PlayCutsceneState : public BaseCutsceneState {
 public:
  using Inject = platform::Inject<pellucor::ScreenProvider, LevelCutsceneManager, LevelDataHandler, TransitionManager>;
  PlayCutsceneState(std::shared_ptr<pellucor::ScreenProvider> screenProvider,
                    std::shared_ptr<LevelCutsceneManager> levelCutsceneManager,
                    std::shared_ptr<LevelDataHandler> levelDataHandler,
                    std::shared_ptr<TransitionManager> transitionManager)
      : BaseCutsceneState(std::move(screenProvider)),
        levelCutsceneManager_(std::move(levelCutsceneManager)),
        levelDataHandler_(std::move(levelDataHandler)),
        transitionManager_(std::move(transitionManager)) {}

  void Enter() override { EnterAsync().Forget(); }
  void Exit() override { EndVisit(); }

 private:
  platform::Task<> EnterAsync();
  std::shared_ptr<LevelCutsceneManager> levelCutsceneManager_;
  std::shared_ptr<LevelDataHandler> levelDataHandler_;
  std::shared_ptr<TransitionManager> transitionManager_;
};

class SelectCutsceneState : public BaseCutsceneState {
 public:
  using Inject = platform::Inject<pellucor::ScreenProvider, platform::SignalBus>;
  SelectCutsceneState(std::shared_ptr<pellucor::ScreenProvider> screenProvider,
                      std::shared_ptr<platform::SignalBus> signalBus)
      : BaseCutsceneState(std::move(screenProvider)), signalBus_(std::move(signalBus)) {}

  void Enter() override { EnterAsync().Forget(); }
  void Exit() override { EndVisit(); }

 private:
  platform::Task<> EnterAsync();
  std::shared_ptr<platform::SignalBus> signalBus_;
};

class PlaySelectionCutsceneState : public ICutsceneState {
 public:
  void Enter() override {}
  void Exit() override {}
};

class AfterEndCutsceneState : public ICutsceneState {
 public:
  using Inject = platform::Inject<platform::SignalBus, TransitionManager, halvane::HalvaneAdServiceWrapper>;
  AfterEndCutsceneState(std::shared_ptr<platform::SignalBus> signalBus,
                        std::shared_ptr<TransitionManager> transitionManager,
                        std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper)
      : signalBus_(std::move(signalBus)),
        transitionManager_(std::move(transitionManager)),
        adServiceWrapper_(std::move(adServiceWrapper)) {}

  void Enter() override;
  void Exit() override {}

 private:
  platform::Task<> MoveOnAsync();
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<TransitionManager> transitionManager_;
  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper_;
  platform::AliveFlag alive_;
};

class IdleCutsceneState : public ICutsceneState {
 public:
  void Enter() override {}
  void Exit() override {}
};

}  // namespace pellucor
