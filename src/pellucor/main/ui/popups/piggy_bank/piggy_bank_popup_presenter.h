#pragma once
// The piggy bank's popup, opened from the hub: the bank's fill, the coins in
// it out of its capacity, and two ways to empty it: the claim button pays
// what the bank holds, the ad button twice that after a rewarded ad. An
// empty bank pays nothing, and from the first tap until the bank has been
// emptied and redrawn both buttons refuse another claim.

#include <memory>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/ui/halvane_ads_button.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "pellucor/main/systems/piggy_bank/piggy_bank_system.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace pellucor {

class PiggyBankPopupView : public platform::Cloneable<PiggyBankPopupView, UIBaseView> {
 public:
  PiggyBankPopupView() = default;
  PiggyBankPopupView(const PiggyBankPopupView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::GameObject> progressDoneObj;
  platform::ObjectRef<platform::GameObject> progressNotDoneObj;
  platform::ObjectRef<platform::Button> claimButton;
  platform::ObjectRef<platform::Button> closeButton;
  platform::ObjectRef<halvane::HalvaneAdsButton> adsButton;
  platform::ObjectRef<platform::Image> progressBarFill;
  platform::ObjectRef<platform::Image> progressPiggyFill;
  platform::ObjectRef<platform::Text> amountText;
  platform::ObjectRef<platform::RectTransform> currencyFlyRect;

  platform::GameObject* ProgressDoneObj() const { return progressDoneObj.Get(); }
  platform::GameObject* ProgressNotDoneObj() const { return progressNotDoneObj.Get(); }
  platform::Button* ClaimButton() const { return claimButton.Get(); }
  platform::Button* CloseButton() const { return closeButton.Get(); }
  halvane::HalvaneAdsButton* AdsButton() const { return adsButton.Get(); }
  platform::Image* ProgressBarFill() const { return progressBarFill.Get(); }
  platform::Image* ProgressPiggyFill() const { return progressPiggyFill.Get(); }
  platform::Text* AmountText() const { return amountText.Get(); }
  platform::RectTransform* CurrencyFlyRect() const { return currencyFlyRect.Get(); }

 protected:
  void AwakeEngineEvent() override;
};

class PiggyBankPopupPresenter : public halvane::HalvaneBasePopupPresenter<PiggyBankPopupView> {
 public:
  static constexpr corbelin::PopupInfo<PiggyBankPopupPresenter> kPopupInfo{"PiggyBankPopupView", true, false, true};
  using Inject = platform::Inject<platform::SignalBus, PiggyBankSystem, halvane::HalvaneAdServiceWrapper,
                                  halvane::HalvaneInventoryDataController>;
  PiggyBankPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                          std::shared_ptr<PiggyBankSystem> piggyBankSystem,
                          std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
                          std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController);

  // Registers as a listener of the bank and shows it as it stands.
  platform::Task<> BindData() override;
  // Ends the listening.
  void Dispose() override;

  void ShowProgression();
  void ShowCompletedProgression();
  void SetActivePiggyDoneState(bool isActive);
  void OnClickClaim();
  void OnClickAds();
  void OnClickClose();
  // Empties the bank and flies `amount` coins from the popup into the balance.
  platform::Task<> OnClaim(int amount);
  // Whether a tap on a claim button pays now.
  bool CanClaim() const;

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<PiggyBankSystem> piggyBankSystem_;
  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController_;
  platform::CompositeDisposable clicks_;
  // Set at a claim's tap, cleared once the emptied bank is shown.
  bool isClaiming_ = false;
};

}  // namespace pellucor
