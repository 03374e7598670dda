/*
 * Closes the popup on whichever comes first, an interstitial signal or a timer. OnViewReady must
 * come before BindData, which copies presenter_ into the timer; with an empty reference the timer
 * would close nothing. The signal handlers read presenter_ when they run, while the timer keeps
 * the presenter it was started with.
 */
#include "halvane/services/ads/break_ads/break_ads_view_helper.h"

#include "corbelin_services/ads/ad_signals.h"
#include "halvane/services/ads/break_ads/break_ads_popup_presenter.h"
#include "platform/tasks/frame_awaiters.h"

namespace halvane {
namespace {

// Closes the popup after the delay unless cancelled first (quietly).
platform::Task<> CloseAfter(std::weak_ptr<BreakAdsPopupPresenter> presenter, platform::CancellationToken token,
                            double seconds) {
  try {
    co_await platform::Delay(seconds, platform::TimeKind::Scaled, token);
  } catch (const platform::OperationCanceledError&) {
    co_return;
  }
  if (auto shown = presenter.lock()) shown->CloseView();
}

}  // namespace

BreakAdsViewHelper::~BreakAdsViewHelper() {
  if (cts_) cts_->Cancel();
}

void BreakAdsViewHelper::OnViewReady(BreakAdsPopupView* view, std::weak_ptr<BreakAdsPopupPresenter> presenter) {
  view_ = view;
  presenter_ = std::move(presenter);
}

BreakAdsPopupView* BreakAdsViewHelper::View() const { return view_.Get(); }

platform::Task<> BreakAdsViewHelper::BindData() {
  // Dropping the old subscriptions first keeps a repeated opening from stacking handlers that
  // would each close the popup for one signal.
  closeOnAdSignals_.clear();
  auto& bus = *signalBus_;
  closeOnAdSignals_.push_back(bus.Subscribe<corbelin::InterstitialAdClosedSignal>([this] { ClosePresenter(); }));
  closeOnAdSignals_.push_back(
      bus.Subscribe<corbelin::InterstitialAdDisplayedFailedSignal>([this] { ClosePresenter(); }));
  closeOnAdSignals_.push_back(bus.Subscribe<corbelin::InterstitialAdDisplayedSignal>([this] { ClosePresenter(); }));
  // The previous timer is cancelled before its source is replaced, as nothing could reach it
  // afterwards. Each opening needs a new source because a cancelled one stays cancelled.
  if (cts_) cts_->Cancel();
  cts_ = std::make_shared<platform::CancellationTokenSource>();
  CloseAfter(presenter_, cts_->Token(), kAutoCloseSeconds).Forget();
  return platform::Task<>::Completed();
}

void BreakAdsViewHelper::Dispose() {
  closeOnAdSignals_.clear();
  if (cts_) cts_->Cancel();
}

void BreakAdsViewHelper::ClosePresenter() const {
  if (auto presenter = presenter_.lock()) presenter->CloseView();
}

}  // namespace halvane
