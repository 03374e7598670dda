#pragma once
// Three of the template's ready-made popups (the settings popup has its own
// file): an item-unlock popup that gives an item for a rewarded ad, a
// five-star rating prompt that sends players who give every star to the
// app's store page, and an item-suggestion popup that offers an item for a
// rewarded ad. Each asks for the blurred background and closes on a tap
// outside.

#include <memory>
#include <string>
#include <vector>

#include "corbelin/screenflow/mvp/base_view.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/ui/halvane_ads_button.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "halvane/ui/halvane_currency_view.h"
#include "platform/reactive/subscription.h"
#include "platform/tweens/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "halvane/scenes/game_flow/template_screen_wiring.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/blueprints/halvane_item_blueprint.h"
#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"


namespace halvane {


// [SECTION] Item unlock

class HalvaneItemUnlockPopupView : public platform::Cloneable<HalvaneItemUnlockPopupView, corbelin::BaseView> {
 public:
  platform::ObjectRef<HalvaneCurrencyView> CurrencyView;
  platform::ObjectRef<platform::Image> ImgItem;
  platform::ObjectRef<platform::Button> BtnHome;
  platform::ObjectRef<HalvaneAdsButton> BtnGet;
  platform::ObjectRef<platform::Button> BtnSkip;

 protected:
  void AwakeEngineEvent() override;
};

struct HalvaneItemUnlockPopupModel {
  explicit HalvaneItemUnlockPopupModel(std::string itemId) : ItemId(std::move(itemId)) {}
  std::string ItemId;
};

class HalvaneItemUnlockPopupPresenter
    : public HalvaneBasePopupPresenter<HalvaneItemUnlockPopupView, HalvaneItemUnlockPopupModel> {
 public:
  static constexpr corbelin::PopupInfo<HalvaneItemUnlockPopupPresenter> kPopupInfo{"HalvaneItemUnlockPopupView", true,
                                                                                  true, false};
  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, corbelin::IScreenManager,
                                  corbelin::IGameAssets, HalvaneAdServiceWrapper, HalvaneItemBlueprint,
                                  HalvaneInventoryDataController>;

  HalvaneItemUnlockPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                  std::shared_ptr<corbelin::ILogService> logService,
                                  std::shared_ptr<corbelin::IScreenManager> screenManager,
                                  std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                  std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper,
                                  std::shared_ptr<HalvaneItemBlueprint> itemBlueprint,
                                  std::shared_ptr<HalvaneInventoryDataController> inventoryDataController);

  using HalvaneBasePopupPresenter::BindData;
  // Throws the table's error when the item table has no row for the id.
  platform::Task<> BindData(std::shared_ptr<HalvaneItemUnlockPopupModel> model) override;
  void Dispose() override;

  virtual std::string AdPlacement() const { return "unlock"; }
  virtual void OnClickHome();
  // Shows a rewarded ad when one is ready for the default placement; the
  // reward makes the item Owned and closes the popup.
  virtual void OnClickGet();
  virtual void OnClickSkip();

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<HalvaneItemBlueprint> itemBlueprint_;
  std::shared_ptr<HalvaneInventoryDataController> inventoryDataController_;
  std::string itemId_;
  std::vector<platform::Subscription> clicks_;
};

// [SECTION] Rating

class HalvaneRateGameScreenView : public platform::Cloneable<HalvaneRateGameScreenView, corbelin::BaseView> {
 public:
  HalvaneRateGameScreenView() = default;
  HalvaneRateGameScreenView(const HalvaneRateGameScreenView&) = default;

  platform::ObjectRef<platform::Text> TileText;
  std::vector<platform::ObjectRef<platform::Button>> StarButtons;
  std::vector<platform::ObjectRef<platform::Image>> StarImages;  // one per star
  platform::ObjectRef<platform::Button> YesButton;
  platform::ObjectRef<platform::Button> LaterButton;
  platform::ObjectRef<platform::GameObject> Panel;

 protected:
  void AwakeEngineEvent() override;
};

class HalvaneRateGameScreenPresenter : public HalvaneBasePopupPresenter<HalvaneRateGameScreenView> {
 public:
  static constexpr corbelin::PopupInfo<HalvaneRateGameScreenPresenter> kPopupInfo{"HalvaneRateGameScreenView", true,
                                                                                 true, false};
  using Inject = platform::Inject<platform::SignalBus, platform::DiContainer, corbelin::IScreenManager>;
  // The store page of an app is this prefix and the app's identifier.
  static constexpr const char* kStorePagePrefix = "market://details?id=";

  HalvaneRateGameScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus, platform::DiContainer& container,
                                 std::shared_ptr<corbelin::IScreenManager> screenManager);

  platform::Task<> BindData() override;

  virtual void OnClickLater();
  // Opens the store page only when every star was chosen; closes the popup.
  virtual void OnClickYes();
  // Chooses `count` stars; a count outside the star buttons is ignored.
  void OnClickStar(int count);

  const std::string& StoreUrl() const { return storeUrl; }
  int LastStarCount() const { return lastStarCount; }

 protected:
  void OnViewReady() override;

 private:
  std::string storeUrl;
  int lastStarCount = 0;
  platform::DiContainer* container_;                      // held, not used
  std::shared_ptr<corbelin::IScreenManager> screenManager_;  // held, not used
  platform::Tween yesPulse_;
  std::vector<platform::Subscription> clicks_;
};

// [SECTION] Suggestion

class HalvaneSuggestPopupView : public platform::Cloneable<HalvaneSuggestPopupView, corbelin::BaseView> {
 public:
  platform::ObjectRef<platform::Text> ItemNameLabel;
  platform::ObjectRef<platform::Image> ItemIconImage;
  platform::ObjectRef<platform::Button> ButtonClaim;
  platform::ObjectRef<platform::Button> ButtonClose;

  std::string ItemName() const { return ItemNameLabel ? ItemNameLabel->GetText() : std::string(); }
  void SetItemName(std::string name) {
    if (platform::Text* label = ItemNameLabel.Get()) label->SetText(std::move(name));
  }
  void SetItemIcon(std::shared_ptr<const platform::Sprite> icon) {
    if (platform::Image* image = ItemIconImage.Get()) image->SetSprite(std::move(icon));
  }

 protected:
  void AwakeEngineEvent() override;
};

struct HalvaneSuggestPopupModel {
  std::string ItemID;
  std::string ItemIcon;  // asset key
  std::string ItemName;
};

class HalvaneSuggestPopupPresenter : public HalvaneBasePopupPresenter<HalvaneSuggestPopupView, HalvaneSuggestPopupModel> {
 public:
  static constexpr corbelin::PopupInfo<HalvaneSuggestPopupPresenter> kPopupInfo{"HalvaneSuggestPopupView", true, true,
                                                                               false};
  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, corbelin::IGameAssets,
                                  HalvaneAdServiceWrapper>;

  HalvaneSuggestPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                               std::shared_ptr<corbelin::ILogService> logService,
                               std::shared_ptr<corbelin::IGameAssets> gameAssets,
                               std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper);

  using HalvaneBasePopupPresenter::BindData;
  platform::Task<> BindData(std::shared_ptr<HalvaneSuggestPopupModel> model) override;

  virtual void OnCloseButtonClicked();
  virtual void OnClaimButtonClicked();
  virtual void OnClaimSuccess() {}

  std::shared_ptr<HalvaneSuggestPopupModel> PopupModel;

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper_;
  std::vector<platform::Subscription> clicks_;
};

}  // namespace halvane
