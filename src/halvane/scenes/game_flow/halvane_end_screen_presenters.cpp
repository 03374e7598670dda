/*
 * Runs the end-of-level screens: attaches their buttons, starts their sound, ads and progress
 * display, and takes the ad parts down again on Dispose. In each presenter OnViewReady does the
 * wiring, and BindData starts what the player sees and hears. The win screen also launches a
 * separate unlock animation, which reads the item from the inventory and writes its new status
 * back. That status becomes in progress straight away below 1, but owned only once the animation
 * has completed. On the alternative screens, rewarded ad callbacks first check that the presenter
 * still exists and then call a hook that subclasses can fill.
 */
#include "halvane/scenes/game_flow/halvane_end_screen_presenters.h"

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "corbelin/utilities/utils/composite_format.h"
#include "halvane/blueprints/halvane_item_blueprint.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/scenes/game_flow/halvane_home_screen_presenters.h"
#include "halvane/scenes/game_flow/template_screen_wiring.h"
#include "halvane/services/halvane_sound_services.h"
#include "platform/tweens/tween_shortcuts.h"

namespace halvane {

// [SECTION] Lose

HalvaneLoseScreenPresenter::HalvaneLoseScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                                       std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper,
                                                       std::shared_ptr<HalvaneSoundServices> soundServices,
                                                       std::shared_ptr<corbelin::IScreenManager> screenManager,
                                                       platform::DiContainer& container)
    : HalvaneBaseScreenPresenter(std::move(signalBus)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      soundServices_(std::move(soundServices)),
      screenManager_(std::move(screenManager)),
      container_(&container) {}

void HalvaneLoseScreenPresenter::OnViewReady() {
  HalvaneBaseScreenPresenter::OnViewReady();
  HalvaneLoseScreenView* view = View();
  if (!view) return;
  // The button gets the ad service here; BindData later hands it only the placement name.
  if (HalvaneAdsButton* skip = view->SkipButton.Get()) skip->OnViewReady(adServiceWrapper_);
  // Emptied before wiring, so the list holds the subscriptions of one pass and not those of an
  // earlier call as well.
  clicks_.clear();
  WireButton(clicks_, view->HomeButton, [this] { OnClickHome(); });
  WireButton(clicks_, view->ReplayButton, [this] { OnClickReplay(); });
  WireButton(clicks_, view->SkipButton, [this] { OnClickSkip(); });
  InjectCurrencyView(*container_, view->CurrencyView);
}

platform::Task<> HalvaneLoseScreenPresenter::BindData() {
  if (HalvaneLoseScreenView* view = View()) {
    if (HalvaneAdsButton* skip = view->SkipButton.Get()) skip->BindData(AdPlacement());
  }
  soundServices_->PlaySoundLose();
  return platform::Task<>::Completed();
}

void HalvaneLoseScreenPresenter::Dispose() {
  HalvaneBaseScreenPresenter::Dispose();
  if (HalvaneLoseScreenView* view = View()) {
    if (HalvaneAdsButton* skip = view->SkipButton.Get()) skip->Dispose();
  }
}

void HalvaneLoseScreenPresenter::OnClickHome() {
  // The handler cannot wait for a task, so the opening of the screen is started and left to finish
  // by itself.
  platform::Forget(screenManager_->OpenScreen<HalvaneHomeSimpleScreenPresenter>());
}

// [SECTION] Win

HalvaneWinScreenPresenter::HalvaneWinScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<corbelin::ILogService> logService,
    std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper, std::shared_ptr<HalvaneSoundServices> soundServices,
    std::shared_ptr<HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<corbelin::IGameAssets> gameAssets, std::shared_ptr<corbelin::IScreenManager> screenManager,
    platform::DiContainer& container)
    : HalvaneBaseScreenPresenter(std::move(signalBus), std::move(logService)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      soundServices_(std::move(soundServices)),
      inventoryDataController_(std::move(inventoryDataController)),
      gameAssets_(std::move(gameAssets)),
      screenManager_(std::move(screenManager)),
      container_(&container) {}

void HalvaneWinScreenPresenter::OnViewReady() {
  HalvaneBaseScreenPresenter::OnViewReady();
  HalvaneWinScreenView* view = View();
  if (!view) return;
  if (HalvaneAdsButton* ads = view->btnAds.Get()) ads->OnViewReady(adServiceWrapper_);
  clicks_.clear();
  WireButton(clicks_, view->btnHome, [this] { OnClickHome(); });
  WireButton(clicks_, view->btnReplay, [this] { OnClickReplay(); });
  WireButton(clicks_, view->btnNext, [this] { OnClickNext(); });
  WireButton(clicks_, view->btnAds, [this] { OnClickAds(); });
  InjectCurrencyView(*container_, view->currencyView);
}

platform::Task<> HalvaneWinScreenPresenter::BindData(std::shared_ptr<HalvaneWinScreenModel> model) {
  const std::shared_ptr<HalvaneWinScreenModel> shown = model;
  HalvaneWinScreenView* view = View();
  if (!view) co_return;
  if (HalvaneAdsButton* ads = view->btnAds.Get()) ads->BindData(AdPlacement());
  // Not awaited: the sound, glow and stars below do not wait for the sprite load inside it.
  platform::Forget(ItemUnlockProgress(shown->ItemId, shown->ItemUnlockLastValue, shown->ItemUnlockNewValue));
  soundServices_->PlaySoundWin();
  if (view->useLightGlow) {
    if (platform::Image* glow = view->imgLightGlow.Get()) {
      // One pass turns the glow by 360 degrees in 5 seconds and Yoyo plays the next pass
      // backwards. With -1 loops it has no end of its own, so the tween is kept in a member for
      // Dispose to kill.
      tweenSpin = platform::TweenLocalRotate(glow->GetTransform(), {0, 0, -360}, kGlowTurnSeconds,
                                             platform::RotateMode::FullAngles)
                      .SetEase(platform::Ease::Linear)
                      .SetLoops(-1, platform::LoopType::Yoyo);
    }
  }
  if (view->useStarRate) {
    // The one awaited part, so with stars in use the returned task completes only after
    // SetStarRate has.
    if (HalvaneStarRateView* stars = view->starRateView.Get()) co_await stars->SetStarRate(shown->StarRate);
  }
}

platform::Task<> HalvaneWinScreenPresenter::ItemUnlockProgress(std::string itemId, float lastValue, float newValue) {
  // Nobody awaits this coroutine, so it holds its own presenter alive; members are still used
  // after the sprite load.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  // Kept as a reference that can be tested again, because the view may be destroyed while the
  // coroutine is suspended.
  const platform::ObjectRef<HalvaneWinScreenView> view(View());
  if (!view) co_return;
  // Held until every part has joined, so the parts start together.
  platform::Sequence sequence = platform::NewSequence();
  sequence.Pause();
  if (view->useItemUnlockProgressText) {
    if (platform::Text* label = view->txtItemUnlockProgress.Get()) {
      const platform::ObjectRef<platform::Text> text(label);
      // Turns a fraction into a whole percentage: 0.35 is shown as "35%". The tween calls it on
      // later frames, so it looks the label up each time and does nothing once the label is gone.
      auto show = [text](float value) {
        if (platform::Text* t = text.Get()) t->SetText(corbelin::FormatComposite("{0:N0}%", value * 100.0F));
      };
      // Puts the starting value on screen now, since the sequence stays paused until the image
      // part has loaded its sprite.
      show(lastValue);
      sequence.Join(platform::TweenValue(lastValue, newValue, kProgressSeconds, show).SetEase(platform::Ease::Linear));
    }
  }
  if (view->useItemUnlockProgressImage) {
    std::shared_ptr<HalvaneItemData> item = inventoryDataController_->GetItemData(itemId, Status::Locked);
    const std::string address = item->ItemBlueprintRecord ? item->ItemBlueprintRecord->ImageAddress : std::string();
    const platform::Sprite* sprite = co_await gameAssets_->LoadAssetAsync<platform::Sprite>(address, true, "");
    // The load may have outlasted the view. Leaving here also means that the sequence is not
    // played and the item status is not touched.
    if (!view) co_return;
    if (platform::Image* background = view->imgItemUnlockProgressBackground.Get())
      background->SetSprite(platform::BorrowSprite(sprite));
    if (platform::Image* fill = view->imgItemUnlockProgress.Get()) {
      fill->SetSprite(platform::BorrowSprite(sprite));
      // The tween is given only an end value, so the fill has to stand at lastValue before it is
      // created.
      fill->SetFillAmount(lastValue);
      sequence.Join(platform::TweenFillAmount(*fill, newValue, kProgressSeconds).SetEase(platform::Ease::Linear));
    }
  }
  if (view->useItemUnlockProgressSlider) {
    if (platform::Slider* slider = view->sliderItemUnlockProgress.Get()) {
      // Shows the old progress at once, as the sequence starts only at the end of this method.
      slider->SetValue(lastValue);
      const platform::ObjectRef<platform::Slider> target(slider);
      sequence.Join(platform::TweenValue(lastValue, newValue, kProgressSeconds, [target](float value) {
                      if (platform::Slider* s = target.Get()) s->SetValue(value);
                    }).SetEase(platform::Ease::Linear));
    }
  }
  // Going from 0.4 to 0.6 marks the item in progress right away, before the animation plays. Going
  // from 0.8 to 1.0 takes the other branch, where the item becomes owned only after the 0.5 second
  // sequence has completed.
  if (newValue < 1.0F) {
    inventoryDataController_->UpdateStatusItemData(itemId, Status::InProgress);
  } else {
    // A weak pointer lets the presenter go while the sequence is still running; OnItemUnlock is
    // then not called. The cast is needed because shared_from_this returns the base presenter
    // type.
    const std::weak_ptr<HalvaneWinScreenPresenter> weak =
        std::static_pointer_cast<HalvaneWinScreenPresenter>(shared_from_this());
    sequence.OnComplete([weak, itemId] {
      if (auto self = weak.lock()) self->OnItemUnlock(itemId);
    });
  }
  // Started last, after the completion handler is set and every enabled part has joined.
  sequence.Play();
}

void HalvaneWinScreenPresenter::OnItemUnlock(const std::string& itemId) {
  inventoryDataController_->UpdateStatusItemData(itemId, Status::Owned);
}

void HalvaneWinScreenPresenter::Dispose() {
  HalvaneBaseScreenPresenter::Dispose();
  if (HalvaneWinScreenView* view = View()) {
    if (HalvaneAdsButton* ads = view->btnAds.Get()) ads->Dispose();
  }
  // Outside the view check, so the endless glow tween is ended even when the view has already
  // gone.
  tweenSpin.Kill();
}

void HalvaneWinScreenPresenter::OnClickHome() {
  platform::Forget(screenManager_->OpenScreen<HalvaneHomeSimpleScreenPresenter>());
}
void HalvaneWinScreenPresenter::OnClickReplay() {
  platform::Forget(screenManager_->OpenScreen<HalvaneHomeSimpleScreenPresenter>());
}
void HalvaneWinScreenPresenter::OnClickNext() {
  platform::Forget(screenManager_->OpenScreen<HalvaneHomeSimpleScreenPresenter>());
}
void HalvaneWinScreenPresenter::OnClickAds() { adServiceWrapper_->ShowRewardedAd(AdPlacement(), [] {}); }

// [SECTION] Alternative end screens

void HalvaneLoseOp2Presenter::OnViewReady() {
  // Must come before the wiring below: the base empties clicks_ and then adds the next button, so
  // a subscription added earlier would be lost.
  BaseEndGameScreenPresenter::OnViewReady();
  if (HalvaneLoseOP2Screen* view = View()) WireButton(clicks_, view->btnContinue, [this] { OnContinue(); });
}

platform::Task<> HalvaneLoseOp2Presenter::BindData() {
  // Dispose hides the ad again and has to name the same position.
  adServiceWrapper_->ShowMREC<HalvaneLoseOp2Presenter>(corbelin::AdViewPosition::Centered);
  soundServices_->PlaySoundLose();
  return platform::Task<>::Completed();
}

void HalvaneLoseOp2Presenter::Dispose() { adServiceWrapper_->HideMREC(corbelin::AdViewPosition::Centered); }

void HalvaneLoseOp2Presenter::OnContinue() {
  // The ad may end after this screen has gone with its scene.
  adServiceWrapper_->ShowRewardedAd("Lose_Continue", [this, weak = weak_from_this()] {
    if (weak.lock()) AfterWatchAd();
  });
}

void HalVaneWinOp2ScreenPresenter::OnViewReady() {
  // The base clears the shared click list, so the reward button is wired only after it returns.
  BaseEndGameScreenPresenter::OnViewReady();
  HalvaneWinOP2Screen* view = View();
  if (!view) return;
  WireButton(clicks_, view->btnX2Reward, [this] { OnX2Reward(); });
  InjectCurrencyView(*container_, view->currencyView);
}

platform::Task<> HalVaneWinOp2ScreenPresenter::BindData() {
  adServiceWrapper_->ShowMREC<HalVaneWinOp2ScreenPresenter>(corbelin::AdViewPosition::Centered);
  soundServices_->PlaySoundWin();
  // The banner gives way while this screen is open; Dispose brings it back.
  adServiceWrapper_->HideBannerAd();
  return platform::Task<>::Completed();
}

void HalVaneWinOp2ScreenPresenter::Dispose() {
  // Reverses BindData in full: the centred ad goes and the banner returns.
  adServiceWrapper_->HideMREC(corbelin::AdViewPosition::Centered);
  adServiceWrapper_->ShowBannerAd(320, 50);
}

void HalVaneWinOp2ScreenPresenter::OnX2Reward() {
  // The ad can outlast the screen, so the callback goes on to the hook only if the weak reference
  // still locks.
  adServiceWrapper_->ShowRewardedAd("x2Reward", [this, weak = weak_from_this()] {
    if (weak.lock()) AfterWatchAdsX2Reward();
  });
}

}  // namespace halvane
