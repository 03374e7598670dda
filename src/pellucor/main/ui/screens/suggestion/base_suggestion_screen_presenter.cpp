/*
 * Turns the two buttons of an item offer into their outcomes. The ad button requests a rewarded
 * ad, and only its completed callback grants the item, after which the virtual OnRewardItem lets a
 * subclass add its own navigation. The no-thanks button goes straight to the virtual
 * OnDismissItem, which reports and then calls OnCloseView. The screen model is read both for
 * showing the item and for reporting the answer.
 */
#include "pellucor/main/ui/screens/suggestion/base_suggestion_screen_presenter.h"

#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/custom_event_tracking/claim_item_suggestion_event.h"
#include "pellucor/extensions/static_value/static_value.h"

namespace pellucor {

void BaseSuggestionScreenView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  adsButton = corbelin::ReaimAtCopy(adsButton, self);
  noThankButton = corbelin::ReaimAtCopy(noThankButton, self);
}

BaseSuggestionScreenPresenter::BaseSuggestionScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<corbelin::ILogService> logService,
    std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper, std::shared_ptr<ScreenProvider> screenProvider,
    std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<corbelin::IAnalyticServices> analyticServices)
    : HalvaneBaseScreenPresenter(std::move(signalBus), std::move(logService)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      screenProvider_(std::move(screenProvider)),
      inventoryDataController_(std::move(inventoryDataController)),
      analyticServices_(std::move(analyticServices)) {}

void BaseSuggestionScreenPresenter::OnViewReady() {
  HalvaneBaseScreenPresenter::OnViewReady();
  BaseSuggestionScreenView* view = View();
  // Without a view nothing is wired; below, either button may also be absent on its own.
  if (!view) return;
  if (halvane::HalvaneAdsButton* ads = view->AdsButton()) clicks_.Add(ads->OnClick().Subscribe([this] { OnClickAds(); }));
  if (platform::Button* no = view->NoThankButton()) clicks_.Add(no->OnClick().Subscribe([this] { OnClickNoThanks(); }));
}

platform::Task<> BaseSuggestionScreenPresenter::BindData(std::shared_ptr<SuggestionScreenModel>) {
  ShowItem();
  return platform::Task<>::Completed();
}

// Null when there is no model, no item data, or no record on that data, so callers must test the
// result.
const halvane::HalvaneItemRecord* BaseSuggestionScreenPresenter::ItemRecord() const {
  const std::shared_ptr<SuggestionScreenModel>& model = Model();
  return model && model->ItemData ? model->ItemData->ItemBlueprintRecord : nullptr;
}

void BaseSuggestionScreenPresenter::OnClickNoThanks() { OnDismissItem(); }

void BaseSuggestionScreenPresenter::OnClickAds() {
  // Holds the model by shared pointer, so the item granted after the ad is the one offered at the
  // tap, even if the screen is bound to another model meanwhile.
  const std::shared_ptr<SuggestionScreenModel> offered = Model();
  if (!offered || !offered->ItemData) return;
  const std::weak_ptr<corbelin::IScreenPresenter> weak = weak_from_this();
  auto completed = [this, weak, offered] {
    // The ad can end after this presenter is gone, so the weak pointer is tested before any use of
    // this.
    if (!weak.expired()) OnAdsCompleted(offered);
  };
  // Nothing is granted; the screen stays open for another try or a refusal.
  auto failed = [this, weak] {
    if (!weak.expired()) screenProvider_->ShowNotify(std::string(NotifyId::AdsNotAvailable), true).Forget();
  };
  adServiceWrapper_->ShowRewardedAd(AdsPlacement(), completed, failed);
}

void BaseSuggestionScreenPresenter::OnAdsCompleted(const std::shared_ptr<SuggestionScreenModel>& offered) {
  // Ownership is set before OnRewardItem, because an override may move on to a screen that shows
  // the new item.
  inventoryDataController_->SetOwnedItemData(offered->ItemData, true);
  OnRewardItem();
}

void BaseSuggestionScreenPresenter::TrackAnswer(bool isClaim) {
  const halvane::HalvaneItemRecord* row = ItemRecord();
  // Reporting is optional: without analytics or an item record the answer still takes effect, just
  // unreported.
  if (!analyticServices_ || !row) return;
  auto answer = std::make_shared<custom_event_tracking::ClaimItemSuggestionEvent>(row->Category, isClaim);
  analyticServices_->Track(std::move(answer));
}

void BaseSuggestionScreenPresenter::OnRewardItem() { TrackAnswer(true); }

void BaseSuggestionScreenPresenter::OnDismissItem() {
  TrackAnswer(false);
  OnCloseView();
}

}  // namespace pellucor
