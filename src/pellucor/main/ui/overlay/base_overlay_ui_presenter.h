#pragma once
// The bases of overlay presenters: BaseOverlayUIPresenter<TView> and the
// model form BaseOverlayUIPresenter<TView, TModel>. Every operation forwards
// to the view or to BindData; one that forwards to an absent view (none set,
// or destroyed) fails with std::logic_error.

#include <memory>
#include <type_traits>
#include <utility>

#include "corbelin/utilities/errors.h"
#include "pellucor/main/ui/overlay/base_overlay_ui_view.h"
#include "pellucor/main/ui/overlay/i_overlay_ui_presenter.h"
#include "platform/di/type_name.h"
#include "platform/scene/object.h"

namespace pellucor {

namespace detail {

// The view handling every overlay presenter base shares, over the presenter
// contract `Contract`.
template <class TView, class Contract>
class OverlayPresenterCore : public Contract {
 public:
  // The bound view, or null.
  TView* View() const { return view_.Get(); }

  void SetViewParent(platform::Transform* parent) override { view_->SetViewParent(parent); }

  // A view of another class throws corbelin::InvalidCastError and keeps the
  // view bound before.
  void SetView(IOverlayUIView* view) override {
    if (!view) {
      view_ = nullptr;
      return;
    }
    auto* typed = dynamic_cast<TView*>(view);
    if (!typed) throw corbelin::InvalidCastError(platform::ShortTypeName(typeid(*view)), platform::TypeName<TView>());
    view_ = typed;
  }

  platform::Task<> OpenView() override { return BindData(); }
  platform::Task<> ShowView() override { return view_->Show(); }
  platform::Task<> HideView() override { return view_->Hide(); }

  // Fills the view from the presenter's state.
  virtual platform::Task<> BindData() = 0;
  void Dispose() override {}

 private:
  platform::ObjectRef<TView> view_;
};

// The model half of the model forms: keeps the last model given to OpenView.
template <class Base, class TModel, class ModelContract>
class OverlayModelPresenter : public Base, public ModelContract {
 public:
  using Base::OpenView;

  const std::shared_ptr<TModel>& Model() const { return model_; }

  // Keeps `model`, then binds it.
  platform::Task<> OpenView(std::shared_ptr<TModel> model) override {
    model_ = std::move(model);
    return BindData(model_);
  }

  // The model forms bind through BindData(model); this one does nothing.
  platform::Task<> BindData() final { return platform::Task<>::Completed(); }
  virtual platform::Task<> BindData(std::shared_ptr<TModel> model) = 0;

 private:
  std::shared_ptr<TModel> model_;
};

}  // namespace detail

template <class TView, class TModel = void>
class BaseOverlayUIPresenter;

template <class TView>
class BaseOverlayUIPresenter<TView, void> : public detail::OverlayPresenterCore<TView, IOverlayUIPresenter> {
  static_assert(std::is_base_of_v<BaseOverlayUIView, TView>, "overlay views derive from BaseOverlayUIView");
};

template <class TView, class TModel>
class BaseOverlayUIPresenter
    : public detail::OverlayModelPresenter<BaseOverlayUIPresenter<TView>, TModel,
                                           IOverlayUIPresenterWithModel<TModel>> {};

}  // namespace pellucor
