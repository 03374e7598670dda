#pragma once
// GameQueueActionContext: what callers inject to line things up on a screen.
// Each Add* builds an action, appends it to its location's queue and returns
// it, so the caller can go on with SetDelay, SetDependActions or SetPriority
// in the same frame. Popup actions without an id get "ShowScreen_" and the
// presenter's type name; without a location they run on the screen that is
// active when they are queued (with no screen active: while none is).
//
//   context.AddScreenToQueueAction<RewardPopupPresenter>(RewardModel{5});
//   context.AddScreenToQueueAction<BadgePopupPresenter, HomeScreenView>("badge");

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "corbelin/screenflow/mvp/ui_view.h"
#include "corbelin/screenflow/queue_action/base_queue_action.h"
#include "corbelin/screenflow/queue_action/game_queue_action_services.h"
#include "corbelin/screenflow/queue_action/play_director_queue_action.h"
#include "corbelin/screenflow/queue_action/play_tween_queue_action.h"
#include "corbelin/screenflow/queue_action/show_popup_queue_action.h"
#include "corbelin/screenflow/screen_helper.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "platform/di/inject.h"
#include "platform/di/type_name.h"

namespace corbelin {

class GameQueueActionContext {
 public:
  using Inject = platform::Inject<GameQueueActionServices, IScreenManager>;

  GameQueueActionContext(std::shared_ptr<GameQueueActionServices> services, std::shared_ptr<IScreenManager> screenManager)
      : gameQueueActionServices_(std::move(services)), screenManager_(std::move(screenManager)) {}

  // [SECTION] Popups and screens

  // Opens TPresenter without a model.
  template <class TPresenter>
  std::shared_ptr<IGameQueueAction> AddScreenToQueueAction(const std::string& actionId = {},
                                                           const std::string& location = {}) {
    return Queue(std::make_shared<ShowPopupQueueAction<TPresenter>>(screenManager_, DefaultId<TPresenter>(actionId),
                                                                    GetCurrentLocation(location)));
  }
  // Opens TPresenter with `model` (carried as the action's state).
  template <class TPresenter, class TModel>
    requires(!std::derived_from<TModel, IUIView>)
  std::shared_ptr<IGameQueueAction> AddScreenToQueueAction(std::shared_ptr<TModel> model,
                                                           const std::string& actionId = {},
                                                           const std::string& location = {}) {
    auto action = std::make_shared<ShowPopupQueueAction<TPresenter, TModel>>(
        screenManager_, DefaultId<TPresenter>(actionId), GetCurrentLocation(location));
    action->SetState(std::move(model));
    return Queue(std::move(action));
  }
  template <class TPresenter, class TModel>
    requires(!std::derived_from<std::remove_cvref_t<TModel>, IUIView>)
  std::shared_ptr<IGameQueueAction> AddScreenToQueueAction(TModel model, const std::string& actionId = {},
                                                           const std::string& location = {}) {
    return AddScreenToQueueAction<TPresenter, TModel>(std::make_shared<TModel>(std::move(model)), actionId, location);
  }
  // Opens TPresenter on the screen whose view is TLocationView in the current scene.
  template <class TPresenter, class TLocationView>
    requires std::derived_from<TLocationView, IUIView>
  std::shared_ptr<IGameQueueAction> AddScreenToQueueAction(const std::string& actionId = {}) {
    return AddScreenToQueueAction<TPresenter>(actionId, ScreenHelper::GetScreenId<TLocationView>());
  }
  template <class TPresenter, class TModel, class TLocationView>
    requires std::derived_from<TLocationView, IUIView>
  std::shared_ptr<IGameQueueAction> AddScreenToQueueAction(std::shared_ptr<TModel> model,
                                                           const std::string& actionId = {}) {
    return AddScreenToQueueAction<TPresenter, TModel>(std::move(model), actionId,
                                                      ScreenHelper::GetScreenId<TLocationView>());
  }

  // [SECTION] Timelines, tweens and callbacks (id and location as given)

  // T: PlayDirectorQueueAction or a subclass made from the same arguments.
  template <class T = PlayDirectorQueueAction>
    requires std::derived_from<T, PlayDirectorQueueAction>
  std::shared_ptr<IGameQueueAction> AddDirectorToQueueAction(platform::ObjectRef<platform::PlayableDirector> director,
                                                             const std::string& actionId, const std::string& location) {
    return Queue(std::make_shared<T>(director, actionId, location));
  }
  // T: PlayTweenQueueAction or a subclass made from the same arguments.
  template <class T = PlayTweenQueueAction>
    requires std::derived_from<T, PlayTweenQueueAction>
  std::shared_ptr<IGameQueueAction> AddTweenToQueueAction(platform::Tween tween, const std::string& actionId,
                                                          const std::string& location) {
    return Queue(std::make_shared<T>(std::move(tween), actionId, location));
  }
  // A plain action whose start runs `callback` with it; with
  // `autoHandleComplete` it then completes at once, else the callback's owner
  // calls Complete on it later.
  std::shared_ptr<IGameQueueAction> AddCommonActionToQueueAction(std::function<void(IGameQueueAction&)> callback,
                                                                 const std::string& actionId,
                                                                 const std::string& location,
                                                                 bool autoHandleComplete = true);

  // Moves a queued action to position `priority` of its queue; the end when
  // `priority` is at or beyond the count.
  std::shared_ptr<IGameQueueAction> SetPriority(const std::shared_ptr<IGameQueueAction>& action, int priority);

  // `location` when given, else the id of the current active screen ("" with none).
  std::string GetCurrentLocation(const std::string& location) const;

 private:
  template <class TPresenter>
  static std::string DefaultId(const std::string& actionId) {
    return actionId.empty() ? "ShowScreen_" + platform::TypeName<TPresenter>() : actionId;
  }
  std::shared_ptr<IGameQueueAction> Queue(std::shared_ptr<IGameQueueAction> action) {
    gameQueueActionServices_->Append(action);
    return action;
  }

  std::shared_ptr<GameQueueActionServices> gameQueueActionServices_;
  std::shared_ptr<IScreenManager> screenManager_;
};

}  // namespace corbelin
