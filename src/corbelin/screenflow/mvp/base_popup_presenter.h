#pragma once
// The bases of popup presenters: BasePopupPresenter<TView> and the model form
// BasePopupPresenter<TView, TModel>. A popup opens over the current screen
// without hiding it, and adds the popup signals to the screen life cycle:
//
//   open   ScreenShowSignal, PopupShowedSignal, one wait for the end of the
//          frame (so every handler and the frame's late updates run first),
//          then the intro;
//   close  the outro, then PopupHiddenSignal, ScreenCloseSignal, Dispose;
//   hide   the view hidden, PopupHiddenSignal, Dispose.
//
// Every popup class declares its PopupInfo (view asset and display flags).

#include <memory>

#include "corbelin/screenflow/mvp/base_screen_presenter.h"
#include "platform/tasks/frame_awaiters.h"

namespace corbelin {

template <class TView, class TModel = void>
class BasePopupPresenter;

template <class TView>
class BasePopupPresenter<TView, void> : public BaseScreenPresenter<TView>, public IPopupPresenter {
 public:
  explicit BasePopupPresenter(std::shared_ptr<platform::SignalBus> signalBus)
      : BaseScreenPresenter<TView>(std::move(signalBus)) {}

  platform::Task<> OpenViewAsync() override {
    const std::shared_ptr<IScreenPresenter> self = this->shared_from_this();
    this->RequireView();
    co_await this->BindData();
    this->RequireViewStill();
    if (this->ScreenStatus() == ScreenStatus::Opened) co_return;
    this->SetScreenStatus(ScreenStatus::Opened);
    this->SignalBus().Fire(ScreenShowSignal{self});
    this->SignalBus().Fire(PopupShowedSignal{self});
    co_await platform::EndOfFrame();
    const platform::ObjectRef<TView> view = this->View();
    if (TView* shown = view.Get()) co_await shown->Open();
  }

  platform::Task<> CloseViewAsync() override {
    if (this->ScreenStatus() == ScreenStatus::Closed) co_return;
    const std::shared_ptr<IScreenPresenter> self = this->shared_from_this();
    this->SetScreenStatus(ScreenStatus::Closed);
    std::exception_ptr outroError = co_await this->PlayOutro();
    this->SignalBus().Fire(PopupHiddenSignal{self});
    this->SignalBus().Fire(ScreenCloseSignal{self});
    this->Dispose();
    if (outroError) std::rethrow_exception(outroError);
  }

  void HideView() override {
    if (this->ScreenStatus() == ScreenStatus::Hide) return;
    this->SetScreenStatus(ScreenStatus::Hide);
    if (TView* view = this->View()) view->Hide();
    std::shared_ptr<IScreenPresenter> self = this->weak_from_this().lock();
    if (self) this->SignalBus().Fire(PopupHiddenSignal{self});
    this->Dispose();
  }
};

template <class TView, class TModel>
class BasePopupPresenter : public detail::ModelPresenter<BasePopupPresenter<TView>, TModel> {
 public:
  using detail::ModelPresenter<BasePopupPresenter<TView>, TModel>::ModelPresenter;
};

}  // namespace corbelin
