#pragma once
// What the break-ads popup does on each opening: it closes as soon as the
// interstitial it announces is displayed, fails or closes, and by itself
// after kAutoCloseSeconds of game time (never while the time scale is 0).
// One app-wide helper serves the popup of whichever scene is current.

#include <memory>
#include <vector>

#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/scene/object.h"
#include "platform/tasks/cancellation.h"
#include "platform/tasks/task.h"

namespace halvane {

class BreakAdsPopupPresenter;
class BreakAdsPopupView;

class BreakAdsViewHelper {
 public:
  using Inject = platform::Inject<platform::SignalSink>;

  static constexpr double kAutoCloseSeconds = 2.0;

  explicit BreakAdsViewHelper(std::shared_ptr<platform::SignalSink> signalBus) : signalBus_(std::move(signalBus)) {}
  virtual ~BreakAdsViewHelper();
  BreakAdsViewHelper(const BreakAdsViewHelper&) = delete;
  BreakAdsViewHelper& operator=(const BreakAdsViewHelper&) = delete;

  // Keeps the popup's view and presenter; nothing else.
  virtual void OnViewReady(BreakAdsPopupView* view, std::weak_ptr<BreakAdsPopupPresenter> presenter);
  // Subscribes the close to the interstitial's displayed, failed and closed
  // signals and starts the automatic close, cancelling a pending one.
  // Completes at once.
  virtual platform::Task<> BindData();
  // Unsubscribes and cancels the pending automatic close.
  virtual void Dispose();

  BreakAdsPopupView* View() const;
  std::shared_ptr<BreakAdsPopupPresenter> Presenter() const { return presenter_.lock(); }
  const std::shared_ptr<platform::CancellationTokenSource>& Cts() const { return cts_; }

 private:
  void ClosePresenter() const;

  std::shared_ptr<platform::SignalSink> signalBus_;
  platform::ObjectRef<BreakAdsPopupView> view_;
  std::weak_ptr<BreakAdsPopupPresenter> presenter_;
  std::shared_ptr<platform::CancellationTokenSource> cts_;
  std::vector<platform::SignalSubscription> closeOnAdSignals_;
};

}  // namespace halvane
