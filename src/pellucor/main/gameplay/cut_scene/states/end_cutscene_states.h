/*
 * A common base class runs the ending flow, and its subclasses differ only in the option they
 * return. Enter starts the flow and Exit ends the visit, which is how a flow still waiting learns
 * that it was left. The subclasses inherit the base constructor, and their Inject lists name its
 * three services in the same order.
 */
#pragma once
// The three endings of a cut scene. Each waits for the internet behind the
// connection popup, passes the level and opens the replay screen with its
// option.

#include <memory>

#include "halvane/services/internet_service.h"
#include "pellucor/main/gameplay/cut_scene/states/base_cutscene_state.h"
#include "pellucor/main/systems/level/level_data_handler.h"
#include "platform/di/inject.h"
#include "platform/tasks/task.h"

namespace pellucor {

class EndCutsceneState : public BaseCutsceneState {
 public:
  EndCutsceneState(std::shared_ptr<pellucor::ScreenProvider> screenProvider,
                   std::shared_ptr<LevelDataHandler> levelDataHandler,
                   std::shared_ptr<halvane::InternetService> internetService)
      : BaseCutsceneState(std::move(screenProvider)),
        levelDataHandler_(std::move(levelDataHandler)),
        internetService_(std::move(internetService)) {}

  // Forget drops the task, so Enter can return while the flow is still waiting.
  void Enter() override { EnterAsync().Forget(); }
  // Makes the visit number held by a waiting EnterAsync stale, so that flow returns before
  // PassLevel.
  void Exit() override { EndVisit(); }
  // Read after the waits, when EnterAsync builds the replay screen's model.
  virtual pellucor::CutSceneOption CutSceneOption() const = 0;

 private:
  platform::Task<> EnterAsync();
  std::shared_ptr<LevelDataHandler> levelDataHandler_;
  std::shared_ptr<halvane::InternetService> internetService_;
};

class GoodEndCutsceneState : public EndCutsceneState {
 public:
  using Inject = platform::Inject<pellucor::ScreenProvider, LevelDataHandler, halvane::InternetService>;
  using EndCutsceneState::EndCutsceneState;
  // The method hides the type of the same name, so the return type needs `pellucor::`. Before `::`
  // the lookup skips functions, so `CutSceneOption::Good` still finds the type.
  pellucor::CutSceneOption CutSceneOption() const override { return CutSceneOption::Good; }
};
class BadEndCutsceneState : public EndCutsceneState {
 public:
  using Inject = platform::Inject<pellucor::ScreenProvider, LevelDataHandler, halvane::InternetService>;
  using EndCutsceneState::EndCutsceneState;
  pellucor::CutSceneOption CutSceneOption() const override { return CutSceneOption::Bad; }
};
class HybridEndCutsceneState : public EndCutsceneState {
 public:
  using Inject = platform::Inject<pellucor::ScreenProvider, LevelDataHandler, halvane::InternetService>;
  using EndCutsceneState::EndCutsceneState;
  pellucor::CutSceneOption CutSceneOption() const override { return CutSceneOption::Hybrid; }
};

}  // namespace pellucor
