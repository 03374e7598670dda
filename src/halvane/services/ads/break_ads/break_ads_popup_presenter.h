/*
 * Connects the popup's life cycle to a shared BreakAdsViewHelper, which does the actual work:
 * OnViewReady hands it the view and this presenter, BindData starts its closing rules and Dispose
 * stops them. The helper needs the presenter before BindData runs, since its timer copies that
 * reference.
 */
#pragma once
// The break-ads popup: a short notice the ad policy opens just before it
// shows an interstitial; it closes itself (BreakAdsViewHelper).

#include <memory>

#include "corbelin/screenflow/mvp/base_popup_presenter.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/services/ads/break_ads/break_ads_popup_view.h"
#include "halvane/services/ads/break_ads/break_ads_view_helper.h"

namespace halvane {

class BreakAdsPopupPresenter : public corbelin::BasePopupPresenter<BreakAdsPopupView> {
 public:
  static constexpr corbelin::PopupInfo<BreakAdsPopupPresenter> kPopupInfo{BreakAdsPopupView::kAssetKey, true, true,
                                                                          false};
  using Inject = platform::Inject<platform::SignalBus, BreakAdsViewHelper>;

  BreakAdsPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<BreakAdsViewHelper> helper)
      : BasePopupPresenter(std::move(signalBus)), helper_(std::move(helper)) {}

  platform::Task<> BindData() override { return helper_->BindData(); }
  void Dispose() override { helper_->Dispose(); }

 protected:
  void OnViewReady() override {
    BasePopupPresenter::OnViewReady();
    // The helper keeps only a weak reference, so presenter and helper don't own each other.
    // shared_from_this needs a shared_ptr owner, which doesn't exist yet during construction.
    helper_->OnViewReady(View(), std::static_pointer_cast<BreakAdsPopupPresenter>(shared_from_this()));
  }

 private:
  std::shared_ptr<BreakAdsViewHelper> helper_;
};

}  // namespace halvane
