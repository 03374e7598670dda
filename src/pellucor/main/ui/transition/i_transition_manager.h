#pragma once
// Full-screen transition overlays chosen by presenter class, one current at
// a time. Callers show one, switch the scene or the game state behind it and
// hide it (or let the state or screen that comes up hide it).

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "pellucor/extensions/addressable_id_attribute.h"
#include "pellucor/main/ui/overlay/i_overlay_ui_presenter.h"
#include "platform/di/di_container.h"
#include "platform/di/type_name.h"
#include "platform/tasks/task.h"

namespace pellucor {

// What the manager knows of one transition presenter class.
struct TransitionType {
  using Factory = std::shared_ptr<ITransitionPresenter> (*)(platform::DiContainer&);

  std::type_index type;
  std::string fullName;
  const AddressableIdAttribute* addressableId;  // null: the class declares none
  Factory create;

  template <class T>
  static const TransitionType& Of() {
    static_assert(std::is_base_of_v<ITransitionPresenter, T>, "transitions are ITransitionPresenter classes");
    static const TransitionType type{std::type_index(typeid(T)), platform::FullTypeName(typeid(T)),
                                     AddressableIdOf<T>(),
                                     [](platform::DiContainer& container) -> std::shared_ptr<ITransitionPresenter> {
                                       return container.Instantiate<T>();
                                     }};
    return type;
  }
};

class ITransitionManager {
 public:
  virtual ~ITransitionManager() = default;

  // Hides the current transition (when there is one), then places, binds and
  // plays in the transition of class TPresenter and holds it for its show
  // delay.
  template <class TPresenter>
  platform::Task<> ShowTransition() {
    return ShowTransitionCore(TransitionType::Of<TPresenter>(), nullptr);
  }
  // The same, binding `model` after the presenter was opened and before its
  // intro.
  template <class TPresenter, class TModel>
  platform::Task<> ShowTransition(std::shared_ptr<TModel> model) {
    static_assert(std::is_base_of_v<ITransitionPresenterWithModel<TModel>, TPresenter>,
                  "the presenter takes this model");
    return ShowTransitionCore(TransitionType::Of<TPresenter>(),
                              [model = std::move(model)](ITransitionPresenter& presenter) {
                                return dynamic_cast<TPresenter&>(presenter).OpenView(model);
                              });
  }
  template <class TPresenter, class TModel>
  platform::Task<> ShowTransition(TModel model) {
    return ShowTransition<TPresenter, TModel>(std::make_shared<TModel>(std::move(model)));
  }

  // After its hide delay, plays the current transition out; nothing when no
  // transition is current.
  virtual platform::Task<> HideTransition() = 0;

 protected:
  // Binds a model into the opened presenter; null for the plain form.
  using BindModel = std::function<platform::Task<>(ITransitionPresenter&)>;
  virtual platform::Task<> ShowTransitionCore(const TransitionType& type, BindModel bindModel) = 0;
};

}  // namespace pellucor
