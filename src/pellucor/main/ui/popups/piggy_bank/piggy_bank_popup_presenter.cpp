/*
 * Shows the bank's fill and pays it out, either as it stands or doubled after an ad. BindData
 * registers redraw callbacks with the bank under this presenter's address, and Dispose takes them
 * away again. Both claim paths pass CanClaim and end in OnClaim, which empties the bank and adds
 * the coins. isClaiming_ links the two halves: a claim sets it, and the bank's redraw callback
 * clears it once the reset is over.
 */
#include "pellucor/main/ui/popups/piggy_bank/piggy_bank_popup_presenter.h"

#include <utility>

#include <fmt/format.h>

#include "corbelin/screenflow/mvp/view_references.h"
#include "corbelin/utilities/user_data/save_change.h"
#include "pellucor/extensions/static_value/static_value.h"

namespace pellucor {

void PiggyBankPopupView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  progressDoneObj = corbelin::ReaimObjectAtCopy(progressDoneObj, self);
  progressNotDoneObj = corbelin::ReaimObjectAtCopy(progressNotDoneObj, self);
  claimButton = corbelin::ReaimAtCopy(claimButton, self);
  closeButton = corbelin::ReaimAtCopy(closeButton, self);
  adsButton = corbelin::ReaimAtCopy(adsButton, self);
  progressBarFill = corbelin::ReaimAtCopy(progressBarFill, self);
  progressPiggyFill = corbelin::ReaimAtCopy(progressPiggyFill, self);
  amountText = corbelin::ReaimAtCopy(amountText, self);
  currencyFlyRect = corbelin::ReaimAtCopy(currencyFlyRect, self);
}

PiggyBankPopupPresenter::PiggyBankPopupPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<PiggyBankSystem> piggyBankSystem,
    std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
    std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController)
    : HalvaneBasePopupPresenter(std::move(signalBus)),
      piggyBankSystem_(std::move(piggyBankSystem)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      inventoryDataController_(std::move(inventoryDataController)) {}

void PiggyBankPopupPresenter::OnViewReady() {
  HalvaneBasePopupPresenter::OnViewReady();
  PiggyBankPopupView* view = View();
  if (!view) return;
  if (halvane::HalvaneAdsButton* ads = view->AdsButton()) {
    ads->OnViewReady(adServiceWrapper_);
    clicks_.Add(ads->OnClick().Subscribe([this] { OnClickAds(); }));
  }
  if (platform::Button* close = view->CloseButton()) clicks_.Add(close->OnClick().Subscribe([this] { OnClickClose(); }));
  if (platform::Button* claim = view->ClaimButton()) clicks_.Add(claim->OnClick().Subscribe([this] { OnClickClaim(); }));
}

platform::Task<> PiggyBankPopupPresenter::BindData() {
  // `this` is the key under which Dispose removes both callbacks, and they capture it raw, so they
  // must not outlast the presenter.
  piggyBankSystem_->AddUpdateProgressionCallback(this, [this] { ShowProgression(); });
  piggyBankSystem_->AddCompletedProgressionCallback(this, [this] { ShowCompletedProgression(); });
  ShowProgression();
  return platform::Task<>::Completed();
}

void PiggyBankPopupPresenter::Dispose() {
  HalvaneBasePopupPresenter::Dispose();
  piggyBankSystem_->RemoveUpdateProgressionCallback(this);
  piggyBankSystem_->RemoveCompletedProgressionCallback(this);
}

void PiggyBankPopupPresenter::ShowProgression() {
  // The first redraw after the bank was emptied ends the claim.
  if (isClaiming_ && !piggyBankSystem_->IsResetting()) isClaiming_ = false;
  // The claim flag is settled before this check, so a missing view does not keep it set.
  PiggyBankPopupView* view = View();
  if (!view) return;
  // Only exactly 100 percent counts as done; at 99 the not-done object stays active.
  SetActivePiggyDoneState(piggyBankSystem_->ProgressionPercentCollect() == 100);
  const float fill = piggyBankSystem_->ProgressionCollectValue();
  if (platform::Image* bar = view->ProgressBarFill()) bar->SetFillAmount(fill);
  if (platform::Image* piggy = view->ProgressPiggyFill()) piggy->SetFillAmount(fill);
  if (platform::Text* amount = view->AmountText()) {
    // A bank holding 30 of 100 reads "30/100".
    amount->SetText(fmt::format("{}/{}", piggyBankSystem_->CurrentAmount(), piggyBankSystem_->GetPiggyBankCapacity()));
  }
}

void PiggyBankPopupPresenter::ShowCompletedProgression() { SetActivePiggyDoneState(true); }

void PiggyBankPopupPresenter::SetActivePiggyDoneState(bool isActive) {
  PiggyBankPopupView* view = View();
  if (!view) return;
  if (platform::GameObject* done = view->ProgressDoneObj()) done->SetActive(isActive);
  if (platform::GameObject* notDone = view->ProgressNotDoneObj()) notDone->SetActive(!isActive);
}

// isClaiming_ covers this popup's own claim, including the time an ad runs; IsResetting covers a
// reset the bank still has under way; the amount check refuses an empty bank.
bool PiggyBankPopupPresenter::CanClaim() const {
  return !isClaiming_ && !piggyBankSystem_->IsResetting() && piggyBankSystem_->CurrentAmount() > 0;
}

void PiggyBankPopupPresenter::OnClickClaim() {
  if (!CanClaim()) return;
  // The amount is passed by value because OnClaim resets the bank before it adds the coins.
  OnClaim(piggyBankSystem_->CurrentAmount()).Forget();
}

void PiggyBankPopupPresenter::OnClickAds() {
  if (!CanClaim()) return;
  // The amount is the bank's at the tap; the ad may take a while.
  const int amount = piggyBankSystem_->CurrentAmount() * 2;
  // Set before the ad is requested, so a tap on either button meanwhile fails CanClaim. With 30 in
  // the bank, 60 is fixed here for the first callback to pay; the second callback pays nothing and
  // opens the buttons again.
  isClaiming_ = true;
  const std::weak_ptr<corbelin::IScreenPresenter> weak = weak_from_this();
  adServiceWrapper_->ShowRewardedAd(
      std::string(RewardPlacement::PiggyBankClaimX2),
      [this, weak, amount] {
        // The lambda holds a raw `this`; the weak pointer tells whether it may still be used.
        if (weak.expired()) return;
        OnClaim(amount).Forget();
      },
      [this, weak] {
        if (!weak.expired()) isClaiming_ = false;
      });
}

void PiggyBankPopupPresenter::OnClickClose() { CloseView(); }

platform::Task<> PiggyBankPopupPresenter::OnClaim(int amount) {
  const std::shared_ptr<halvane::HalvaneInventoryDataController> inventory = inventoryDataController_;
  // The plain claim button sets the flag here; after an ad it is already set.
  isClaiming_ = true;
  // Declared outside the block so that the save scope ends before the wait for the coins.
  platform::Task<bool> adding;
  {
    // The emptied bank and its coins in one write when the time is known at
    // once; the coins are stored before they fly.
    corbelin::SaveChangeScope claim("the piggy bank's claim");
    piggyBankSystem_->ResetPiggyBank().Forget();
    platform::RectTransform* flyFrom = nullptr;
    if (PiggyBankPopupView* view = View()) flyFrom = view->CurrencyFlyRect();
    adding = inventory->AddCurrency(amount, std::string(halvane::HalvaneInventoryDataController::DefaultSoftCurrencyID),
                                    flyFrom, {}, 6, 10, 1.0F, 0.3F);
  }
  co_await adding;
}

}  // namespace pellucor
