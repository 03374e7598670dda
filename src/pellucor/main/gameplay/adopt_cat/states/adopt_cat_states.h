#pragma once
// The nine steps of the adoption, in the order the flow meets them. Each
// plays its cut scene through the adoption manager; the cut scenes' end
// events and the adoption screens move the flow on.

#include <memory>

#include "pellucor/blueprints/selection_data_blueprint.h"
#include "pellucor/main/gameplay/adopt_cat/adopt_cat_manager.h"
#include "pellucor/main/gameplay/adopt_cat/i_adopt_cat_state.h"
#include "pellucor/main/systems/level/level_data_handler.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/tasks/alive_flag.h"
#include "platform/tasks/task.h"

namespace pellucor {

class BaseAdoptState : public IAdoptCatState {
 public:
  explicit BaseAdoptState(std::shared_ptr<pellucor::AdoptCatManager> adoptCatManager)
      : AdoptCatManager(std::move(adoptCatManager)) {}
  void Exit() override {}

  const std::shared_ptr<pellucor::AdoptCatManager> AdoptCatManager;

 protected:
  // False once the state is gone: it ends with the main scene, which may end
  // while an entry waits.
  std::shared_ptr<const bool> AliveToken() const { return alive_.Token(); }

 private:
  platform::AliveFlag alive_;
};

// The intro cut scene.
class IntroOutDoorState : public BaseAdoptState {
 public:
  using Inject = platform::Inject<pellucor::AdoptCatManager>;
  using BaseAdoptState::BaseAdoptState;
  void Enter() override { AdoptCatManager->EnterIntroGame(); }
};

// The choice popup of the out-door step ("create_character_group_1"); the
// level's play time starts once it is shown.
class PlayOutDoorState : public BaseAdoptState {
 public:
  static constexpr const char* SelectionId = "create_character_group_1";
  using Inject = platform::Inject<pellucor::AdoptCatManager, SelectionDataBlueprint, platform::SignalBus,
                                  LevelDataHandler, ScreenProvider, LocalizationSystem>;
  PlayOutDoorState(std::shared_ptr<pellucor::AdoptCatManager> adoptCatManager,
                   std::shared_ptr<SelectionDataBlueprint> selectionDataBlueprint,
                   std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<LevelDataHandler> levelDataHandler,
                   std::shared_ptr<ScreenProvider> screenProvider,
                   std::shared_ptr<LocalizationSystem> localizationSystem)
      : BaseAdoptState(std::move(adoptCatManager)),
        selectionDataBlueprint_(std::move(selectionDataBlueprint)),
        signalBus_(std::move(signalBus)),
        levelDataHandler_(std::move(levelDataHandler)),
        screenProvider_(std::move(screenProvider)),
        localizationSystem_(std::move(localizationSystem)) {}
  void Enter() override { EnterAsync().Forget(); }
  // Any choice: the out-door end. Which one is not kept.
  void OnSelect();

 private:
  platform::Task<> EnterAsync();
  std::shared_ptr<SelectionDataBlueprint> selectionDataBlueprint_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<LevelDataHandler> levelDataHandler_;
  std::shared_ptr<ScreenProvider> screenProvider_;
  std::shared_ptr<LocalizationSystem> localizationSystem_;
};

class EndOutDoorState : public BaseAdoptState {
 public:
  using Inject = platform::Inject<pellucor::AdoptCatManager, ScreenProvider>;
  EndOutDoorState(std::shared_ptr<pellucor::AdoptCatManager> adoptCatManager,
                  std::shared_ptr<ScreenProvider> screenProvider)
      : BaseAdoptState(std::move(adoptCatManager)), screenProvider_(std::move(screenProvider)) {}
  void Enter() override;

 private:
  std::shared_ptr<ScreenProvider> screenProvider_;
};

class IntroSelectFamilyState : public BaseAdoptState {
 public:
  using Inject = platform::Inject<pellucor::AdoptCatManager>;
  using BaseAdoptState::BaseAdoptState;
  void Enter() override;
};

// The two families, each named by a drawn first name (the two may be equal).
class SelectFamilyState : public BaseAdoptState {
 public:
  using Inject = platform::Inject<pellucor::AdoptCatManager, ScreenProvider>;
  SelectFamilyState(std::shared_ptr<pellucor::AdoptCatManager> adoptCatManager,
                    std::shared_ptr<ScreenProvider> screenProvider)
      : BaseAdoptState(std::move(adoptCatManager)), screenProvider_(std::move(screenProvider)) {}
  void Enter() override { EnterAsync().Forget(); }
  void Exit() override;

 private:
  platform::Task<> EnterAsync();
  std::shared_ptr<ScreenProvider> screenProvider_;
};

class Family1AdoptState : public BaseAdoptState {
 public:
  using Inject = platform::Inject<pellucor::AdoptCatManager>;
  using BaseAdoptState::BaseAdoptState;
  void Enter() override { AdoptCatManager->PlayInDoorCutScene(); }
};

class Family2AdoptState : public BaseAdoptState {
 public:
  using Inject = platform::Inject<pellucor::AdoptCatManager>;
  using BaseAdoptState::BaseAdoptState;
  void Enter() override { AdoptCatManager->PlayInDoorCutScene(); }
};

// The give-name cut scene, and the name popup two (scaled) seconds later.
class GiveNameState : public BaseAdoptState {
 public:
  static constexpr double DelayShowInputCharacterPopup = 2.0;
  using Inject = platform::Inject<pellucor::AdoptCatManager, ScreenProvider>;
  GiveNameState(std::shared_ptr<pellucor::AdoptCatManager> adoptCatManager,
                std::shared_ptr<ScreenProvider> screenProvider)
      : BaseAdoptState(std::move(adoptCatManager)), screenProvider_(std::move(screenProvider)) {}
  void Enter() override { EnterAsync().Forget(); }

 private:
  platform::Task<> EnterAsync();
  std::shared_ptr<ScreenProvider> screenProvider_;
};

// The last cut scene; level 1 passes.
class EndGiveNameState : public BaseAdoptState {
 public:
  using Inject = platform::Inject<pellucor::AdoptCatManager, LevelDataHandler>;
  EndGiveNameState(std::shared_ptr<pellucor::AdoptCatManager> adoptCatManager,
                   std::shared_ptr<LevelDataHandler> levelDataHandler)
      : BaseAdoptState(std::move(adoptCatManager)), levelDataHandler_(std::move(levelDataHandler)) {}
  void Enter() override;

 private:
  std::shared_ptr<LevelDataHandler> levelDataHandler_;
};

}  // namespace pellucor
