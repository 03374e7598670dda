/*
 * Runs three popups on one pattern: a woken view re-aims its references at its own copy,
 * OnViewReady wires the buttons, and BindData fills in what is shown. The unlock and suggestion
 * popups load a sprite asynchronously and hand a callback to a rewarded ad, while the rating popup
 * keeps the chosen star count, which decides whether the store page opens. A load or an ad can
 * outlast its popup, so the code tests the view again after a load, and the ad callbacks test a
 * weak pointer before they use the presenter.
 */
#include "halvane/scenes/popups/halvane_template_popups.h"

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/mvp/view_references.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "halvane/blueprints/halvane_item_blueprint.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/scenes/game_flow/halvane_home_screen_presenters.h"
#include "halvane/scenes/game_flow/template_screen_wiring.h"
#include "platform/core/application.h"
#include "platform/sdk/store_page.h"
#include "platform/tweens/tween_shortcuts.h"

namespace halvane {

// [SECTION] Item unlock

void HalvaneItemUnlockPopupView::AwakeEngineEvent() {
  corbelin::ReaimAllAtCopy(GetGameObject(), CurrencyView, ImgItem, BtnHome, BtnGet, BtnSkip);
}

HalvaneItemUnlockPopupPresenter::HalvaneItemUnlockPopupPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<corbelin::ILogService> logService,
    std::shared_ptr<corbelin::IScreenManager> screenManager, std::shared_ptr<corbelin::IGameAssets> gameAssets,
    std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper, std::shared_ptr<HalvaneItemBlueprint> itemBlueprint,
    std::shared_ptr<HalvaneInventoryDataController> inventoryDataController)
    : HalvaneBasePopupPresenter(std::move(signalBus), std::move(logService)),
      screenManager_(std::move(screenManager)),
      gameAssets_(std::move(gameAssets)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      itemBlueprint_(std::move(itemBlueprint)),
      inventoryDataController_(std::move(inventoryDataController)) {}

void HalvaneItemUnlockPopupPresenter::OnViewReady() {
  HalvaneBasePopupPresenter::OnViewReady();
  HalvaneItemUnlockPopupView* view = View();
  if (!view) return;
  // The ad button takes its wrapper here and its placement in BindData; Dispose passes the end of
  // the popup on to it.
  if (HalvaneAdsButton* get = view->BtnGet.Get()) get->OnViewReady(adServiceWrapper_);
  // Starting from an empty list keeps a second call from piling new subscriptions on the old ones.
  clicks_.clear();
  WireButton(clicks_, view->BtnHome, [this] { OnClickHome(); });
  WireButton(clicks_, view->BtnGet, [this] { OnClickGet(); });
  WireButton(clicks_, view->BtnSkip, [this] { OnClickSkip(); });
}

platform::Task<> HalvaneItemUnlockPopupPresenter::BindData(std::shared_ptr<HalvaneItemUnlockPopupModel> model) {
  // Stored before the load starts, so OnClickGet has its item while the picture is still on its
  // way.
  itemId_ = model->ItemId;
  // Held as an ObjectRef and not a raw pointer, because the view may be destroyed during the load
  // and the test after it has to notice.
  const platform::ObjectRef<HalvaneItemUnlockPopupView> view(View());
  if (!view) co_return;
  if (HalvaneAdsButton* get = view->BtnGet.Get()) get->BindData(AdPlacement());
  const HalvaneItemRecord& row = itemBlueprint_->GetDataById(itemId_);
  // A copy in the coroutine's frame, so the load does not depend on the table row staying in
  // place.
  const std::string address = row.ImageAddress;
  const platform::Sprite* sprite = co_await gameAssets_->LoadAssetAsync<platform::Sprite>(address, true, "");
  if (!view) co_return;
  if (platform::Image* image = view->ImgItem.Get()) image->SetSprite(platform::BorrowSprite(sprite));
}

void HalvaneItemUnlockPopupPresenter::Dispose() {
  HalvaneBasePopupPresenter::Dispose();
  if (HalvaneItemUnlockPopupView* view = View()) {
    if (HalvaneAdsButton* get = view->BtnGet.Get()) get->Dispose();
  }
}

// Asks for the home screen without waiting for it to open; this handler does not call CloseView
// itself.
void HalvaneItemUnlockPopupPresenter::OnClickHome() {
  platform::Forget(screenManager_->OpenScreen<HalvaneHomeSimpleScreenPresenter>());
}

// While no ad is ready a press does nothing and the popup stays open.
void HalvaneItemUnlockPopupPresenter::OnClickGet() {
  // The button waits for the "unlock" placement; the ad itself is asked for
  // the default placement, as the ad networks were set up for it.
  if (!adServiceWrapper_->IsRewardedAdReady("")) return;
  // Copied into the callback, so the reward goes to the item shown when the ad was requested, even
  // if BindData changes itemId_ meanwhile.
  const std::string itemId = itemId_;
  // The ad may end after this popup has gone with its scene.
  adServiceWrapper_->ShowRewardedAd("", [this, weak = weak_from_this(), itemId] {
    if (!weak.lock()) return;
    inventoryDataController_->UpdateStatusItemData(itemId, Status::Owned);
    CloseView();
  });
}

void HalvaneItemUnlockPopupPresenter::OnClickSkip() { CloseView(); }

// [SECTION] Rating

void HalvaneRateGameScreenView::AwakeEngineEvent() {
  const platform::GameObject& self = GetGameObject();
  corbelin::ReaimAllAtCopy(self, TileText, YesButton, LaterButton);
  // Panel refers to a whole object and not a component, so it takes its own call. The star lists
  // are re-aimed entry by entry and keep their order, on which the star count depends.
  Panel = corbelin::ReaimObjectAtCopy(Panel, self);
  for (auto& star : StarButtons) star = corbelin::ReaimAtCopy(star, self);
  for (auto& image : StarImages) image = corbelin::ReaimAtCopy(image, self);
}

HalvaneRateGameScreenPresenter::HalvaneRateGameScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                                               platform::DiContainer& container,
                                                               std::shared_ptr<corbelin::IScreenManager> screenManager)
    : HalvaneBasePopupPresenter(std::move(signalBus)),
      storeUrl(std::string(kStorePagePrefix) + platform::Application::Instance().Identifier()),
      container_(&container),
      screenManager_(std::move(screenManager)) {}

void HalvaneRateGameScreenPresenter::OnViewReady() {
  HalvaneBasePopupPresenter::OnViewReady();
  HalvaneRateGameScreenView* view = View();
  if (!view) return;
  clicks_.clear();
  WireButton(clicks_, view->YesButton, [this] { OnClickYes(); });
  WireButton(clicks_, view->LaterButton, [this] { OnClickLater(); });
  for (std::size_t i = 0; i < view->StarButtons.size(); ++i) {
    // Index 0 stands for one star, so the button at index 4 chooses 5. The number is captured by
    // value, so each handler keeps its own.
    const int count = static_cast<int>(i) + 1;
    WireButton(clicks_, view->StarButtons[i], [this, count] { OnClickStar(count); });
  }
  if (platform::Button* yes = view->YesButton.Get()) {
    yes->GetTransform().SetLocalScale(glm::vec3(1));
    // A tween with -1 loops never ends by itself, so an earlier pulse is killed before a new one
    // drives the same scale. From the scale of 1 set above, the new one swings between 1 and 1.1.
    yesPulse_.Kill();
    yesPulse_ = platform::TweenScale(yes->GetTransform(), 1.1F, 1.0)
                    .SetEase(platform::Ease::Linear)
                    .SetLoops(-1, platform::LoopType::Yoyo);
  }
}

// Each binding starts unrated: the count is 0 and the star pictures are shrunk to nothing until
// OnClickStar grows them.
platform::Task<> HalvaneRateGameScreenPresenter::BindData() {
  lastStarCount = 0;
  if (HalvaneRateGameScreenView* view = View()) {
    for (const auto& star : view->StarImages) {
      if (platform::Image* image = star.Get()) image->GetTransform().SetLocalScale(glm::vec3(0));
    }
  }
  return platform::Task<>::Completed();
}

void HalvaneRateGameScreenPresenter::OnClickStar(int count) {
  HalvaneRateGameScreenView* view = View();
  // The upper limit is the number of star buttons: with five of them, 0 and 6 are ignored and the
  // last choice stands.
  if (!view || count < 1 || count > static_cast<int>(view->StarButtons.size())) return;
  lastStarCount = count;
  // With a count of 3 the pictures at indexes 0 to 2 grow to full size and those from 3 on shrink
  // away, so a lower second choice takes stars back.
  for (std::size_t i = 0; i < view->StarImages.size(); ++i) {
    platform::Image* image = view->StarImages[i].Get();
    if (!image) continue;
    if (static_cast<int>(i) < count) {
      platform::TweenScale(image->GetTransform(), 1.0F, 0.5).SetEase(platform::Ease::OutElastic);
    } else {
      platform::TweenScale(image->GetTransform(), 0.0F, 0.3).SetEase(platform::Ease::OutCirc);
    }
  }
}

void HalvaneRateGameScreenPresenter::OnClickYes() {
  HalvaneRateGameScreenView* view = View();
  // Full marks are measured by the buttons on the view, not by a fixed five. With five buttons, a
  // count of 4 skips the store page and only closes the popup.
  if (view && lastStarCount == static_cast<int>(view->StarButtons.size()))
    platform::sdk::StorePage::Instance().Open(platform::Application::Instance().Identifier());
  CloseView();
}

void HalvaneRateGameScreenPresenter::OnClickLater() { CloseView(); }

// [SECTION] Suggestion

void HalvaneSuggestPopupView::AwakeEngineEvent() {
  corbelin::ReaimAllAtCopy(GetGameObject(), ItemNameLabel, ItemIconImage, ButtonClaim, ButtonClose);
}

HalvaneSuggestPopupPresenter::HalvaneSuggestPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                                           std::shared_ptr<corbelin::ILogService> logService,
                                                           std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                                           std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper)
    : HalvaneBasePopupPresenter(std::move(signalBus), std::move(logService)),
      gameAssets_(std::move(gameAssets)),
      adServiceWrapper_(std::move(adServiceWrapper)) {}

void HalvaneSuggestPopupPresenter::OnViewReady() {
  HalvaneBasePopupPresenter::OnViewReady();
  HalvaneSuggestPopupView* view = View();
  if (!view) return;
  clicks_.clear();
  WireButton(clicks_, view->ButtonClaim, [this] { OnClaimButtonClicked(); });
  WireButton(clicks_, view->ButtonClose, [this] { OnCloseButtonClicked(); });
}

platform::Task<> HalvaneSuggestPopupPresenter::BindData(std::shared_ptr<HalvaneSuggestPopupModel> model) {
  PopupModel = model;
  // This call's own reference keeps its model alive through the load, even if a later BindData
  // replaces PopupModel.
  const std::shared_ptr<HalvaneSuggestPopupModel> shown = model;
  const platform::ObjectRef<HalvaneSuggestPopupView> view(View());
  if (!view) co_return;
  // The name appears at once; the icon follows when its load ends, if the view is still there.
  view->SetItemName(shown->ItemName);
  const platform::Sprite* icon = co_await gameAssets_->LoadAssetAsync<platform::Sprite>(shown->ItemIcon, true, "");
  if (view) view->SetItemIcon(platform::BorrowSprite(icon));
}

void HalvaneSuggestPopupPresenter::OnClaimButtonClicked() {
  // Unlike OnClickGet, this asks for the ad without testing first whether one is ready. The reward
  // only calls OnClaimSuccess, which does nothing unless a derived presenter overrides it.
  adServiceWrapper_->ShowRewardedAd("Suggest", [this, weak = weak_from_this()] {
    if (weak.lock()) OnClaimSuccess();
  });
}

void HalvaneSuggestPopupPresenter::OnCloseButtonClicked() { CloseView(); }

}  // namespace halvane
