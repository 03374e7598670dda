#pragma once
// The bases of item presenters. Each is made through the container (its
// constructor takes the asset library) and drives one view of type TView, an
// item view component (TViewMono or another IUIView component):
//
//   BaseUIItemPresenter<TView>                   the view and its loading
//   BaseUIItemPresenter<TView, TModel>           + BindData(model), Dispose
//   BaseUIItemPresenter<TView, TModel1, TModel2> + BindData(model1, model2)
//   BaseUIItemPoolablePresenter<TView, ...>      the same, handed out by a
//                                                MemoryPool and given back
//                                                to it by Dispose
//
// The view's template is the asset whose key is PrefabPath, by default the
// short name of TView. A view is loaded once per presenter: start one
// SetView(parent) and let it finish before starting another. A load whose
// presenter or parent is destroyed meanwhile ends as cancelled and makes no
// view.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/mvp/i_ui_item_presenter.h"
#include "corbelin/utilities/container/memory_pool.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/type_name.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/alive_flag.h"

namespace corbelin {

namespace detail {
[[noreturn]] void ThrowWrongItemView(const std::string& presenter, const std::string& viewType);
}  // namespace detail

template <class TView, class... TModels>
class BaseUIItemPresenter;

template <class TView>
class BaseUIItemPresenter<TView> : public virtual IUIItemPresenter<> {
 public:
  using Inject = platform::Inject<IGameAssets>;

  explicit BaseUIItemPresenter(std::shared_ptr<IGameAssets> gameAssets)
      : prefabPath_(platform::TypeName<TView>()), gameAssets_(std::move(gameAssets)) {}
  ~BaseUIItemPresenter() override = default;
  BaseUIItemPresenter(const BaseUIItemPresenter&) = delete;
  BaseUIItemPresenter& operator=(const BaseUIItemPresenter&) = delete;

  // The bound view, or null (none bound, or its object destroyed).
  TView* View() const { return view_.Get(); }
  // The asset key of the view's template.
  virtual const std::string& PrefabPath() const { return prefabPath_; }
  const std::shared_ptr<IGameAssets>& GameAssets() const { return gameAssets_; }

  // Loads the template (released with the active scene), instantiates it
  // under `parent` and binds its TView. Nothing when a view is bound. A
  // template without a TView binds nothing, so the next call loads again.
  virtual platform::Task<> SetView(platform::Transform* parent) {
    if (View()) co_return;
    const std::shared_ptr<const bool> alive = alive_.Token();
    const platform::ObjectRef<platform::Transform> parentRef(parent);
    platform::GameObject* original = co_await gameAssets_->LoadAssetAsync<platform::GameObject>(PrefabPath(), true, "");
    platform::ThrowIfEnded(alive, "The item presenter");
    if (parent && !parentRef) {
      throw platform::OperationCanceledError("The parent of the item view was destroyed while the view loaded");
    }
    platform::GameObject& copy = platform::Instantiate(*original, parentRef.Get(), false);
    SetView(copy.GetComponent<TView>());
  }
  // The same at the scene's root, then moved to `worldPosition`.
  platform::Task<> SetView(glm::vec3 worldPosition) {
    if (View()) co_return;
    const std::shared_ptr<const bool> alive = alive_.Token();
    platform::GameObject* original = co_await gameAssets_->LoadAssetAsync<platform::GameObject>(PrefabPath(), true, "");
    platform::ThrowIfEnded(alive, "The item presenter");
    platform::GameObject& copy = platform::Instantiate(*original, nullptr, false);
    SetView(copy.GetComponent<TView>());
    if (TView* view = View()) view->GetTransform().SetPosition(worldPosition);
  }
  // Instantiates the given template under `parent`, when no view is bound.
  void SetView(const platform::GameObject& prefabView, platform::Transform* parent) {
    if (View()) return;
    platform::GameObject& copy = platform::Instantiate(prefabView, parent, false);
    SetView(copy.GetComponent<TView>());
  }
  // Binds an existing view (null unbinds).
  virtual void SetView(TView* viewInstance) { view_ = viewInstance; }
  // Binds an existing view given through the contract: null unbinds, a view
  // of another type throws std::invalid_argument (an invalid cast).
  void SetView(IUIView* viewInstance) final {
    if (!viewInstance) {
      SetView(static_cast<TView*>(nullptr));
      return;
    }
    auto* typed = dynamic_cast<TView*>(viewInstance);
    if (!typed) detail::ThrowWrongItemView(platform::ShortTypeName(typeid(*this)), platform::TypeName<TView>());
    SetView(typed);
  }
  void SetActiveView(bool value) override {
    if (TView* view = View()) view->GetGameObject().SetActive(value);
  }

 protected:
  // For coroutines of derived presenters: false once this presenter is gone.
  std::shared_ptr<const bool> AliveToken() const { return alive_.Token(); }

 private:
  std::string prefabPath_;
  std::shared_ptr<IGameAssets> gameAssets_;
  platform::ObjectRef<TView> view_;
  platform::AliveFlag alive_;
};

// With a model: BindData(model) fills the view; Dispose (empty here) runs
// before the presenter is bound to another model and when it is dropped, to
// release what BindData subscribed.
template <class TView, class TModel>
class BaseUIItemPresenter<TView, TModel> : public BaseUIItemPresenter<TView>,
                                          public IUIItemPresenter<TView, TModel>,
                                          public platform::IDisposable {
 public:
  using BaseUIItemPresenter<TView>::BaseUIItemPresenter;
  using BaseUIItemPresenter<TView>::SetView;
  using BaseUIItemPresenter<TView>::View;

  platform::Task<> SetView(platform::Transform* parent) override { return BaseUIItemPresenter<TView>::SetView(parent); }
  void SetView(TView* viewInstance) override { BaseUIItemPresenter<TView>::SetView(viewInstance); }
  void BindData(const TModel& param) override = 0;
  void Dispose() override {}
};

template <class TView, class TModel1, class TModel2>
class BaseUIItemPresenter<TView, TModel1, TModel2> : public BaseUIItemPresenter<TView> {
 public:
  using BaseUIItemPresenter<TView>::BaseUIItemPresenter;
  virtual void BindData(const TModel1& param1, const TModel2& param2) = 0;
};

// [SECTION] Poolable forms

template <class TView, class... TModels>
class BaseUIItemPoolablePresenter;

// Handed out by a MemoryPool<BaseUIItemPoolablePresenter<TView>> whose maker
// builds the concrete presenter: spawning activates the view, Dispose gives
// the presenter back to its pool, which deactivates the view.
template <class TView>
class BaseUIItemPoolablePresenter<TView> : public BaseUIItemPresenter<TView>, public platform::IDisposable {
 public:
  using BaseUIItemPresenter<TView>::BaseUIItemPresenter;

  // The pool that spawned this presenter, or null while it is not spawned.
  IMemoryPool<BaseUIItemPoolablePresenter>* Pool() const { return pool_; }

  void OnSpawned(IMemoryPool<BaseUIItemPoolablePresenter>& pool) {
    pool_ = &pool;
    this->SetActiveView(true);
  }
  void OnDespawned() {
    pool_ = nullptr;
    this->SetActiveView(false);
  }
  // Back to the pool (which calls OnDespawned); nothing when not spawned.
  void Dispose() override {
    if (auto* pool = pool_) pool->Despawn(*this);
  }

 private:
  IMemoryPool<BaseUIItemPoolablePresenter>* pool_ = nullptr;
};

template <class TView, class TModel>
class BaseUIItemPoolablePresenter<TView, TModel> : public BaseUIItemPoolablePresenter<TView>,
                                                  public IUIItemPresenter<TView, TModel> {
 public:
  using BaseUIItemPoolablePresenter<TView>::BaseUIItemPoolablePresenter;
  using BaseUIItemPresenter<TView>::SetView;
  using BaseUIItemPresenter<TView>::View;

  platform::Task<> SetView(platform::Transform* parent) override { return BaseUIItemPresenter<TView>::SetView(parent); }
  void SetView(TView* viewInstance) override { BaseUIItemPresenter<TView>::SetView(viewInstance); }
  void BindData(const TModel& param) override = 0;
};

template <class TView, class TModel1, class TModel2>
class BaseUIItemPoolablePresenter<TView, TModel1, TModel2> : public BaseUIItemPoolablePresenter<TView> {
 public:
  using BaseUIItemPoolablePresenter<TView>::BaseUIItemPoolablePresenter;
  virtual void BindData(const TModel1& param1, const TModel2& param2) = 0;
};

}  // namespace corbelin
