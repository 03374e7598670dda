#pragma once
// A fixed list: one pooled item view per model under `viewport`, each with
// its own presenter made through the container, no scrolling and no
// recycling while the list lives. UpdateAdapter rebinds the presenters to a
// new list of models, adding items for a longer list and returning the
// surplus ones (views to the pool, presenters disposed and dropped) for a
// shorter one, so a later growth makes fresh items.
//
// TPresenter has SetView(TView*), BindData(const TModel&) and Dispose().

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "corbelin/object_pool/object_pool_extensions.h"
#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/di/di_container.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/task.h"

namespace pellucor {

template <class TModel, class TView, class TPresenter>
class StaticListItemAdapter : public platform::Behaviour {
 public:
  // [SECTION] Scene settings
  platform::ObjectRef<platform::Transform> viewport;  // parent of the item views
  platform::ObjectRef<TView> itemTemplate;

  // Drops what is shown and makes one item per model; done on return.
  platform::Task<> InitAdapter(std::vector<TModel> listModel, platform::DiContainer& container) {
    diContainer_ = container.weak_from_this();
    ClearAllView();
    models_ = std::move(listModel);
    for (const TModel& model : models_) InitItem(model);
    isInitialize_ = true;
    return platform::Task<>::Completed();
  }

  // Once the list is initialised, binds the presenters to `listModel`.
  platform::Task<> UpdateAdapter(std::vector<TModel> listModel) {
    const platform::ObjectRef<platform::Behaviour> self(this);
    while (self && !isInitialize_) co_await platform::NextFrame();
    while (self && diContainer_.expired()) co_await platform::NextFrame();
    if (!self) co_return;
    if (listModel.size() > models_.size()) {
      models_ = std::move(listModel);
      for (std::size_t index = 0; index < models_.size(); ++index) {
        if (index >= presenters_.size()) InitItem(models_[index]);
        presenters_[index]->BindData(models_[index]);
      }
    } else if (listModel.size() < models_.size()) {
      for (std::size_t index = 0; index < listModel.size(); ++index) presenters_[index]->BindData(listModel[index]);
      for (std::size_t index = listModel.size(); index < presenters_.size(); ++index) ReleaseItem(index);
      // The surplus items are gone: a later growth makes new ones.
      views_.resize(listModel.size());
      presenters_.resize(listModel.size());
      models_ = std::move(listModel);
    } else {
      models_ = std::move(listModel);
      for (std::size_t index = 0; index < models_.size(); ++index) presenters_[index]->BindData(models_[index]);
    }
  }

  // Returns every view to the pool and disposes every presenter.
  void ClearAllView() {
    for (std::size_t index = 0; index < presenters_.size(); ++index) ReleaseItem(index);
    views_.clear();
    presenters_.clear();
  }

  const std::vector<TModel>& Models() const { return models_; }
  const std::vector<platform::ObjectRef<TView>>& Views() const { return views_; }
  const std::vector<std::shared_ptr<TPresenter>>& Presenters() const { return presenters_; }
  bool IsInitialize() const { return isInitialize_; }

 protected:
  StaticListItemAdapter() = default;
  StaticListItemAdapter(const StaticListItemAdapter& other)
      : platform::Behaviour(other),
        viewport(other.viewport),
        itemTemplate(other.itemTemplate),
        copiedFrom_(&other.GetGameObject()) {}

  // A copy's viewport and item template are its own.
  void Awake() override {
    const platform::GameObject& self = GetGameObject();
    viewport = corbelin::ReaimFromSource(viewport, copiedFrom_.Get(), self);
    itemTemplate = corbelin::ReaimFromSource(itemTemplate, copiedFrom_.Get(), self);
  }

 private:
  void InitItem(const TModel& model) {
    std::shared_ptr<platform::DiContainer> container = diContainer_.lock();
    TView* prefab = itemTemplate.Get();
    if (!container || !prefab) return;
    TView* view = corbelin::ObjectPoolExtensions::Spawn(prefab, viewport.Get());
    view->GetTransform().SetLocalScale(glm::vec3(1.0F));
    views_.emplace_back(view);
    std::shared_ptr<TPresenter> presenter = container->Instantiate<TPresenter>();
    presenter->SetView(view);
    presenter->BindData(model);
    presenters_.push_back(std::move(presenter));
  }

  void ReleaseItem(std::size_t index) {
    if (index < views_.size()) {
      if (TView* view = views_[index].Get(); view && view->GetGameObject().ActiveSelf()) {
        corbelin::ObjectPoolExtensions::Recycle(view);
      }
    }
    if (index < presenters_.size() && presenters_[index]) presenters_[index]->Dispose();
  }

  std::vector<TModel> models_;
  std::vector<platform::ObjectRef<TView>> views_;
  std::vector<std::shared_ptr<TPresenter>> presenters_;
  std::weak_ptr<platform::DiContainer> diContainer_;
  bool isInitialize_ = false;
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

}  // namespace pellucor
