#pragma once
// The suggestion screens offer the player one item for a rewarded ad: a
// decoration or a cat skin that a gift box of the hub picked. A watched ad
// makes the item owned and the chosen one of its category; the no-thanks
// button turns it down. Either answer is reported with
// ClaimItemSuggestionEvent; a failed ad shows the "AdsNotAvailable" notice,
// grants nothing and leaves the screen open.
//
// The two screens differ in how they show the item, in their ad placement
// and in where they go after an answer (see their presenters).

#include <memory>
#include <string>

#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin_services/analytics/i_analytic_services.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/ui/halvane_ads_button.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "pellucor/main/ui/screens/suggestion/suggestion_screen_model.h"
#include "pellucor/provider/screen_provider.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"

namespace pellucor {

class BaseSuggestionScreenView : public platform::Cloneable<BaseSuggestionScreenView, UIBaseView> {
 public:
  BaseSuggestionScreenView() = default;
  BaseSuggestionScreenView(const BaseSuggestionScreenView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes. The ad
  // button is used as a plain button: it does not wait for a ready ad.
  platform::ObjectRef<halvane::HalvaneAdsButton> adsButton;
  platform::ObjectRef<platform::Button> noThankButton;

  halvane::HalvaneAdsButton* AdsButton() const { return adsButton.Get(); }
  platform::Button* NoThankButton() const { return noThankButton.Get(); }

 protected:
  void AwakeEngineEvent() override;
};

class BaseSuggestionScreenPresenter
    : public halvane::HalvaneBaseScreenPresenter<BaseSuggestionScreenView, SuggestionScreenModel> {
 public:
  BaseSuggestionScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                std::shared_ptr<corbelin::ILogService> logService,
                                std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
                                std::shared_ptr<ScreenProvider> screenProvider,
                                std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                                std::shared_ptr<corbelin::IAnalyticServices> analyticServices);

  using HalvaneBaseScreenPresenter::BindData;
  // Shows the item (not awaited) and completes at once.
  platform::Task<> BindData(std::shared_ptr<SuggestionScreenModel> screenModel) override;
  virtual std::string AdsPlacement() const = 0;
  virtual void ShowItem() = 0;
  // Reports the claim.
  virtual void OnRewardItem();
  // Reports the refusal, then OnCloseView.
  virtual void OnDismissItem();
  virtual void OnCloseView() = 0;

  void OnClickAds();
  void OnClickNoThanks();

 protected:
  void OnViewReady() override;

  // The item row of the offered item, or null.
  const halvane::HalvaneItemRecord* ItemRecord() const;
  ScreenProvider& Provider() const { return *screenProvider_; }
  corbelin::IAnalyticServices* AnalyticServices() const { return analyticServices_.get(); }

 private:
  void OnAdsCompleted(const std::shared_ptr<SuggestionScreenModel>& offered);
  void TrackAnswer(bool isClaim);

  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<ScreenProvider> screenProvider_;
  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<corbelin::IAnalyticServices> analyticServices_;
  platform::CompositeDisposable clicks_;
};

}  // namespace pellucor
