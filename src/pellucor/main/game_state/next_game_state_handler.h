#pragma once
// The scene component that evaluates the current level for the main game
// state machine and switches the main scene's groups of objects, one group
// per mode. It may be asked to evaluate before the container has injected
// it: the evaluation then waits for the injection.
//
// Bound in the main scene's container from the component on the scene's
// game-event handler object, made at scene start.

#include <memory>

#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"
#include "platform/tasks/completion_source.h"
#include "platform/tasks/task.h"

namespace pellucor {

class NextGameStateHandler : public platform::Cloneable<NextGameStateHandler> {
 public:
  using InjectMethod = platform::Inject<halvane::HalvaneLevelDataController, platform::SignalBus>;

  NextGameStateHandler() = default;
  // A copy keeps the groups set on the template (re-aimed when it wakes) and
  // waits for an injection of its own.
  NextGameStateHandler(const NextGameStateHandler& other);

  // The container's injection: Init.
  void Construct(std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController,
                 std::shared_ptr<platform::SignalBus> signalBus) {
    Init(std::move(levelDataController), std::move(signalBus));
  }
  // Keeps both services and lets evaluations go on.
  void Init(std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController,
            std::shared_ptr<platform::SignalBus> signalBus);
  bool IsInjected() const { return isInjected.IsDone(); }

  // Starts the evaluation and returns at once: level 1 asks for
  // CreateCharacterState, any other odd level for HomeState, an even level
  // for FeedTheCatState.
  void EvaluateState();

  // Switches the groups: the home room is on for the feed-the-cat items,
  // either gift and the DIY mode; every other group follows its own flag.
  void SetActiveSubContext(bool adoptContext, bool cutSceneContext, bool ftcItemContext, bool skinGiftContext,
                           bool decorGiftContext, bool decorationContext, bool skinShopContext, bool diyContext);

  // The mode groups, set in the scene; a group left unset is passed over.
  platform::ObjectRef<platform::GameObject> homeView;
  platform::ObjectRef<platform::GameObject> ftcItemHolder;
  platform::ObjectRef<platform::GameObject> skinGiftItem;
  platform::ObjectRef<platform::GameObject> decorGiftItem;
  platform::ObjectRef<platform::GameObject> diyHolder;
  platform::ObjectRef<platform::GameObject> adoptCatView;
  platform::ObjectRef<platform::GameObject> cutSceneView;
  platform::ObjectRef<platform::GameObject> decorationView;
  platform::ObjectRef<platform::GameObject> skinShopView;

 protected:
  void Awake() override;

 private:
  platform::Task<> Evaluate();

  std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  // Completed with true by Init.
  platform::CompletionSource<bool> isInjected;
};

}  // namespace pellucor
