#pragma once
// The bases of screen presenters: BaseScreenPresenter<TView> and the model
// form BaseScreenPresenter<TView, TModel>.
//
// They own the life cycle: binding the view and forming the screen id,
// opening, closing, hiding and destroying, each guarded by ScreenStatus, and
// firing ScreenShowSignal and ScreenCloseSignal, from which the screen manager
// keeps its stack. Close and hide change the status before anything is
// awaited; open changes it after BindData and before the intro, so repeated
// calls are harmless. Dispose runs after every close and hide and before a
// destroy: overrides release what the last open subscribed and tolerate
// repeated calls.
//
// Subclasses fill in BindData (the model form: BindData(model)) and the hooks;
// one that overrides OnViewReady calls the base. Presenters are made by the
// container (constructor: the signal bus; the log service is injected after
// construction through Construct) and owned by std::shared_ptr. A model
// presenter that overrides BindData(model) adds `using Base::BindData;` (the
// two forms share a name).

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "corbelin/screenflow/mvp/screen_presenter.h"
#include "corbelin/screenflow/screen_helper.h"
#include "corbelin/screenflow/signals/screen_signals.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/loop/frame_loop.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace corbelin {

namespace detail {
// The simple name of an object's runtime class.
std::string RuntimeClassName(const IScreenPresenter& presenter);
// The line logged for a null parent.
void LogNullParent(ILogService* logger, const std::string& screenId);
[[noreturn]] void ThrowWrongView(const IScreenPresenter& presenter, const std::string& viewType);
[[noreturn]] void ThrowNoView(const IScreenPresenter& presenter);
// An open whose view was destroyed while it waited (its scene ended) ends as
// cancelled.
[[noreturn]] void ThrowViewDestroyedWhileOpening(const IScreenPresenter& presenter);
}  // namespace detail

template <class TView, class TModel = void>
class BaseScreenPresenter;

template <class TView>
class BaseScreenPresenter<TView, void> : public IScreenPresenter {
 public:
  using InjectMethod = platform::Inject<ILogService>;

  explicit BaseScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus) : signalBus_(std::move(signalBus)) {}
  ~BaseScreenPresenter() override = default;
  BaseScreenPresenter(const BaseScreenPresenter&) = delete;
  BaseScreenPresenter& operator=(const BaseScreenPresenter&) = delete;

  // The container's injection after construction.
  void Construct(std::shared_ptr<ILogService> logger) { logger_ = std::move(logger); }

  const std::string& ScreenId() const final { return screenId_; }
  bool IsClosePrevious() const override { return isClosePrevious_; }
  virtual void SetIsClosePrevious(bool value) { isClosePrevious_ = value; }
  corbelin::ScreenStatus ScreenStatus() const final { return screenStatus_; }

  // Once, right after the container made the presenter. Empty here.
  void Initialize() override {}

  // Binds `viewInstance` (a TView, or null to unbind) and forms the screen id.
  // OnViewReady runs at once when the view is ready, else in the first
  // frame's update step in which it is. Another view type throws
  // std::invalid_argument and keeps no view.
  void SetView(IUIView* viewInstance) final {
    readyPoll_.Reset();
    viewDestroyed_.Dispose();
    TView* typed = dynamic_cast<TView*>(viewInstance);
    if (viewInstance && !typed) {
      view_ = nullptr;
      detail::ThrowWrongView(*this, platform::TypeName<TView>());
    }
    view_ = typed;
    screenId_ = ScreenHelper::GetScreenId<TView>();
    if (!typed) return;
    if (typed->IsReadyToUse()) {
      OnViewReady();
      return;
    }
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    if (!loop) return;
    readyPoll_ = loop->Add(platform::FramePhase::Update, [this] {
      TView* view = view_.Get();
      if (!view) {
        readyPoll_.Reset();
      } else if (view->IsReadyToUse()) {
        readyPoll_.Reset();
        OnViewReady();
      }
    });
  }

  void SetViewParent(platform::ObjectRef<platform::Transform> parent) final {
    platform::Transform* target = parent.Get();
    if (!target) {
      detail::LogNullParent(logger_.get(), screenId_);
      return;
    }
    if (TView* view = view_.Get()) {
      if (platform::RectTransform* rect = view->RectTransform()) rect->SetParent(target, true);
    }
  }
  platform::Transform* GetViewParent() const final {
    platform::Transform* current = CurrentTransform();
    return current ? current->Parent() : nullptr;
  }
  platform::Transform* CurrentTransform() const final {
    TView* view = view_.Get();
    return view ? view->RectTransform() : nullptr;
  }
  int ViewSiblingIndex() const final {
    platform::Transform* current = CurrentTransform();
    return current ? current->GetSiblingIndex() : -1;
  }
  void SetViewSiblingIndex(int index) final {
    if (platform::Transform* current = CurrentTransform()) current->SetSiblingIndex(index);
  }

  // BindData; then, unless already opened: Opened, ScreenShowSignal, the
  // view's intro. A presenter without a view fails with std::logic_error
  // before anything runs; one whose view is destroyed during BindData ends
  // as cancelled there.
  platform::Task<> OpenViewAsync() override {
    const std::shared_ptr<IScreenPresenter> self = shared_from_this();
    RequireView();
    co_await BindData();
    RequireViewStill();
    if (screenStatus_ == ScreenStatus::Opened) co_return;
    screenStatus_ = ScreenStatus::Opened;
    signalBus_->Fire(ScreenShowSignal{self});
    const platform::ObjectRef<TView> view = view_;
    if (TView* shown = view.Get()) co_await shown->Open();
  }

  // Unless already closed: Closed, the outro, ScreenCloseSignal, Dispose.
  // A failed outro still fires the signal and disposes, then fails the close.
  platform::Task<> CloseViewAsync() override {
    if (screenStatus_ == ScreenStatus::Closed) co_return;
    const std::shared_ptr<IScreenPresenter> self = shared_from_this();
    screenStatus_ = ScreenStatus::Closed;
    std::exception_ptr outroError = co_await PlayOutro();
    signalBus_->Fire(ScreenCloseSignal{self});
    Dispose();
    if (outroError) std::rethrow_exception(outroError);
  }

  void CloseView() override { CloseViewAsync().Forget(); }

  // Unless already hidden: Hide, the view hidden at once, Dispose.
  void HideView() override {
    if (screenStatus_ == ScreenStatus::Hide) return;
    screenStatus_ = ScreenStatus::Hide;
    if (TView* view = view_.Get()) view->Hide();
    Dispose();
  }

  // Unless already destroyed: Destroyed; then, when the view still exists,
  // Dispose and the view's object destroyed (ScreenSelfDestroyedSignal follows).
  void DestroyView() override {
    if (screenStatus_ == ScreenStatus::Destroyed) return;
    screenStatus_ = ScreenStatus::Destroyed;
    TView* view = view_.Get();
    if (!view || view->GetGameObject().IsDestroyRequested()) return;
    Dispose();
    view->DestroySelf();
  }

  void OnOverlap() override {}
  void Dispose() override {}

  // The bound view, or null (none bound, or its object destroyed).
  TView* View() const { return view_.Get(); }

 protected:
  // Runs once per bound view when it is ready; the base listens for the
  // view's destruction.
  virtual void OnViewReady() {
    if (TView* view = view_.Get()) {
      viewDestroyed_ = view->ViewDidDestroy().Subscribe([this] { OnViewDestroyed(); });
    }
  }
  // Fires ScreenSelfDestroyedSignal with this presenter.
  virtual void OnViewDestroyed() {
    std::shared_ptr<IScreenPresenter> self = weak_from_this().lock();
    if (self) signalBus_->Fire(ScreenSelfDestroyedSignal{self});
  }

  platform::SignalBus& SignalBus() const { return *signalBus_; }
  const std::shared_ptr<ILogService>& Logger() const { return logger_; }
  void SetLogger(std::shared_ptr<ILogService> logger) { logger_ = std::move(logger); }
  // For the popup base, which shares this life cycle.
  void SetScreenStatus(corbelin::ScreenStatus status) { screenStatus_ = status; }
  void RequireView() const {
    if (!view_) detail::ThrowNoView(*this);
  }
  // After a wait of an open that started with a view.
  void RequireViewStill() const {
    if (!view_) detail::ThrowViewDestroyedWhileOpening(*this);
  }
  // Plays the view's outro (when there is a view); the outro's failure, or null.
  platform::Task<std::exception_ptr> PlayOutro() {
    const platform::ObjectRef<TView> view = view_;
    std::exception_ptr failure;
    if (TView* closing = view.Get()) {
      try {
        co_await closing->Close();
      } catch (...) {
        failure = std::current_exception();
      }
    }
    co_return failure;
  }

 private:
  std::string screenId_;
  bool isClosePrevious_ = false;
  corbelin::ScreenStatus screenStatus_ = ScreenStatus::Closed;
  platform::ObjectRef<TView> view_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<ILogService> logger_;
  platform::FrameRegistration readyPoll_;
  platform::Subscription viewDestroyed_;
};

namespace detail {

void WarnNoModel(ILogService* logger, const IScreenPresenter& presenter);

// The model form over a view-form base (screen or popup).
template <class Base, class TModel>
class ModelPresenter : public Base, public IScreenPresenterWithModel<TModel> {
 public:
  ModelPresenter(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<ILogService> logService)
      : Base(std::move(signalBus)) {
    this->SetLogger(std::move(logService));
  }

  // The last non-null model given to OpenView.
  const std::shared_ptr<TModel>& Model() const { return model_; }

  // The model form binds through BindData(model); this one does nothing.
  platform::Task<> BindData() override { return platform::Task<>::Completed(); }
  // Fills the view from the model; runs at the start of every open that has one.
  virtual platform::Task<> BindData(std::shared_ptr<TModel> screenModel) = 0;

  platform::Task<> OpenView(std::shared_ptr<TModel> model) override {
    if (model) model_ = std::move(model);
    co_await this->OpenViewAsync();
  }

  // BindData(model), or a warning "<class> don't have Model!!!" without one;
  // then the view form's open.
  platform::Task<> OpenViewAsync() override {
    const std::shared_ptr<IScreenPresenter> self = this->shared_from_this();
    this->RequireView();
    if (!model_) {
      WarnNoModel(this->Logger().get(), *this);
    } else {
      const std::shared_ptr<TModel> model = model_;
      co_await BindData(model);
      this->RequireViewStill();
    }
    co_await Base::OpenViewAsync();
  }

 private:
  std::shared_ptr<TModel> model_;
};

}  // namespace detail

template <class TView, class TModel>
class BaseScreenPresenter : public detail::ModelPresenter<BaseScreenPresenter<TView>, TModel> {
 public:
  using detail::ModelPresenter<BaseScreenPresenter<TView>, TModel>::ModelPresenter;
};

}  // namespace corbelin
