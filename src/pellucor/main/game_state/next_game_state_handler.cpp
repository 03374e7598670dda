/*
 * Turns the current level into a request for the next game state and switches the scene objects
 * that belong to each mode. An evaluation runs as a task that first waits for isInjected, which
 * Init completes, so EvaluateState may be called before the services arrive. The result leaves
 * only as a ChangeGameStateSignal, and the mode states call back into SetActiveSubContext with
 * their own flags.
 */
#include "pellucor/main/game_state/next_game_state_handler.h"

#include <typeindex>
#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/main/game_state/states/create_character_state.h"
#include "pellucor/main/game_state/states/feed_the_cat_state.h"
#include "pellucor/main/game_state/states/home_state.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

namespace {

void SetGroupActive(const platform::ObjectRef<platform::GameObject>& group, bool active) {
  if (platform::GameObject* object = group.Get()) object->SetActive(active);
}

}  // namespace

// Services and the completion source are left at their defaults on purpose. A group field added to
// the class must be listed here and in Awake, or copies lose it or keep pointing at the template's
// object.
NextGameStateHandler::NextGameStateHandler(const NextGameStateHandler& other)
    : Cloneable(other),
      homeView(other.homeView),
      ftcItemHolder(other.ftcItemHolder),
      skinGiftItem(other.skinGiftItem),
      decorGiftItem(other.decorGiftItem),
      diyHolder(other.diyHolder),
      adoptCatView(other.adoptCatView),
      cutSceneView(other.cutSceneView),
      decorationView(other.decorationView),
      skinShopView(other.skinShopView) {}

void NextGameStateHandler::Awake() {
  const platform::GameObject& self = GetGameObject();
  for (platform::ObjectRef<platform::GameObject>* group :
       {&homeView, &ftcItemHolder, &skinGiftItem, &decorGiftItem, &diyHolder, &adoptCatView, &cutSceneView,
        &decorationView, &skinShopView}) {
    *group = corbelin::ReaimObjectAtCopy(*group, self);
  }
}

void NextGameStateHandler::Init(std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController,
                                std::shared_ptr<platform::SignalBus> signalBus) {
  levelDataController_ = std::move(levelDataController);
  signalBus_ = std::move(signalBus);
  // Must stay last: completing the source lets a waiting Evaluate go on, and that uses both
  // services.
  isInjected.TrySetResult(true);
}

void NextGameStateHandler::EvaluateState() { Evaluate().Forget(); }

platform::Task<> NextGameStateHandler::Evaluate() {
  // Taken before the wait because the component can be destroyed while the task is suspended; no
  // member may be touched until it has been checked.
  const platform::ObjectRef<NextGameStateHandler> self(this);
  const platform::Task<bool> injected = isInjected.GetTask();
  co_await injected;
  if (!self) co_return;  // the scene ended meanwhile
  const int level = levelDataController_->CurrentLevel();
  // Level 1 is odd too, so it is tested before the parity: 1 gives CreateCharacterState, 3
  // HomeState, 4 FeedTheCatState.
  std::type_index next = typeid(FeedTheCatState);
  if (level == 1) {
    next = typeid(CreateCharacterState);
  } else if ((level & 1) != 0) {
    next = typeid(HomeState);
  }
  signalBus_->Fire(ChangeGameStateSignal{next});
}

void NextGameStateHandler::SetActiveSubContext(bool adoptContext, bool cutSceneContext, bool ftcItemContext,
                                               bool skinGiftContext, bool decorGiftContext, bool decorationContext,
                                               bool skinShopContext, bool diyContext) {
  // The home room is shared by four modes. With only skinGiftContext set, homeView and
  // skinGiftItem go on and the other seven groups go off.
  SetGroupActive(homeView, ftcItemContext || skinGiftContext || decorGiftContext || diyContext);
  SetGroupActive(skinGiftItem, skinGiftContext);
  SetGroupActive(decorGiftItem, decorGiftContext);
  SetGroupActive(ftcItemHolder, ftcItemContext);
  SetGroupActive(diyHolder, diyContext);
  SetGroupActive(adoptCatView, adoptContext);
  SetGroupActive(cutSceneView, cutSceneContext);
  SetGroupActive(decorationView, decorationContext);
  SetGroupActive(skinShopView, skinShopContext);
}

}  // namespace pellucor
