/*
 * Shows the ending a cut scene reached, pays its reward and moves the cut scene on. OnViewReady
 * wires the Next button and the slider once; BindData resets the per-opening flags and shows the
 * picture, confetti, sound and ad. Next and the slider both end in MoveToNextState, which records
 * the life points before it fires the state change. Two flags order this: rewardStarted_ holds
 * back Next while a reward runs, and movedOn_ lets the move happen once per binding.
 */
#include "pellucor/main/ui/screen/cut_scene/end_cut_scene_screen_presenter.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/extensions/extension_methods.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/cut_scene/states/cutscene_states.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/ui/canvas_group.h"

namespace pellucor {

void EndCutSceneScreenView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  badEndObj = corbelin::ReaimObjectAtCopy(badEndObj, self);
  goodEndObj = corbelin::ReaimObjectAtCopy(goodEndObj, self);
  hybridEndObj = corbelin::ReaimObjectAtCopy(hybridEndObj, self);
  currencySliderItem = corbelin::ReaimAtCopy(currencySliderItem, self);
  currencyView = corbelin::ReaimAtCopy(currencyView, self);
  nextButton = corbelin::ReaimAtCopy(nextButton, self);
  defaultCurencyRewardTxt = corbelin::ReaimAtCopy(defaultCurencyRewardTxt, self);
  confettiPos = corbelin::ReaimAtCopy(confettiPos, self);
}

// Turning touches on is immediate and ends the call. Turning them off starts a wait that compares
// closings_ before and after: with 0 at the start and one Close meanwhile, 0 differs from 1 and
// the view stays untouchable.
platform::Task<> EndCutSceneScreenView::SetBlockRaycast(bool isBlock) {
  // The view can go away during the wait, so it is reached through this reference afterwards and
  // not through this.
  const platform::ObjectRef<EndCutSceneScreenView> self(this);
  BlockRaycast(isBlock);
  if (isBlock) co_return;
  const int closings = closings_;
  co_await platform::Delay(2.0, platform::TimeKind::Scaled);
  EndCutSceneScreenView* view = self.Get();
  if (view && view->closings_ == closings) view->BlockRaycast(true);
}

platform::Task<> EndCutSceneScreenView::Close() {
  // This is a plain function and no coroutine, so the count rises at the call itself, before the
  // base class starts closing. A pending SetBlockRaycast therefore sees the closing even if the
  // close takes time.
  ++closings_;
  return UIBaseView::Close();
}

EndCutSceneScreenPresenter::EndCutSceneScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<corbelin::ILogService> logService,
    std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServices, std::shared_ptr<SpawnVfxSystem> spawnVfxSystem,
    std::shared_ptr<UserLocalDataController> userLocalDataController,
    std::shared_ptr<UpdateCatStatHandler> updateCatStatHandler,
    std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint,
    std::shared_ptr<TransitionManager> transitionManager,
    std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController, platform::DiContainer& container,
    std::shared_ptr<corbelin::IAudioService> audioService)
    : HalvaneBaseScreenPresenter(std::move(signalBus), std::move(logService)),
      adServices_(std::move(adServices)),
      spawnVfxSystem_(std::move(spawnVfxSystem)),
      userLocalDataController_(std::move(userLocalDataController)),
      updateCatStatHandler_(std::move(updateCatStatHandler)),
      gameplayMiscParamBlueprint_(std::move(gameplayMiscParamBlueprint)),
      transitionManager_(std::move(transitionManager)),
      inventoryDataController_(std::move(inventoryDataController)),
      container_(container.weak_from_this()),
      audioService_(std::move(audioService)) {}

void EndCutSceneScreenPresenter::OnViewReady() {
  HalvaneBaseScreenPresenter::OnViewReady();
  EndCutSceneScreenView* view = View();
  if (!view) return;
  InitCurrencySliderItem();
  if (platform::Button* next = view->nextButton.Get()) {
    nextClicked_ = next->OnClick().Subscribe([this] { OnClickNext(); });
    // Kept for NextAsync, which passes it to AddCurrency along with the coins. The cast is
    // unchecked and relies on the button being a UI object with a RectTransform; without a button
    // rect_ stays null.
    rect_ = &static_cast<platform::RectTransform&>(next->GetTransform());
  }
  if (halvane::HalvaneCurrencyView* currency = view->currencyView.Get()) {
    // The currency view is part of the prefab copy and is not built by the container, so its
    // dependencies are injected by hand here.
    if (const std::shared_ptr<platform::DiContainer> container = container_.lock()) container->Inject(*currency);
  }
}

// Hands the slider its services, the base reward of 50 and the currency, then the callbacks. They
// capture this presenter and ask for the view when they run, so a view that has gone by then is
// skipped.
void EndCutSceneScreenPresenter::InitCurrencySliderItem() {
  EndCutSceneScreenView* view = View();
  CurrencySliderItem* slider = view ? view->currencySliderItem.Get() : nullptr;
  if (!slider) return;
  slider->OnViewReady(adServices_, inventoryDataController_, DefaultRewardValue, CurrencyId);
  slider->AddCallback(MakeUICallback([this] { MoveToNextState(); }));
  slider->AddCallback(MakeUICallback([this] {
    if (EndCutSceneScreenView* shown = View()) shown->SetBlockRaycast(false).Forget();
  }));
  slider->SetRewardFailCallback([this] {
    // The slider's ad did not pay: Next may pay instead.
    rewardStarted_ = false;
    ExtensionMethods::OnRewardedFail({}, [this] {
      if (EndCutSceneScreenView* shown = View()) shown->SetBlockRaycast(true).Forget();
    });
  });
  // The slider's reward is under way from the tap on its ad button.
  if (halvane::HalvaneAdsButton* adButton = slider->adsRewardButton.Get()) {
    sliderClicked_ = adButton->OnClick().Subscribe([this] { rewardStarted_ = true; });
  }
}

// The flags are reset first, so a reused presenter can pay and move on again. This is no
// coroutine: an exception from ShowCutSceneOption goes straight to the caller, before the slider
// is bound or the ad shown. A null model counts as the Good ending.
platform::Task<> EndCutSceneScreenPresenter::BindData(std::shared_ptr<EndCutSceneScreenModel> screenModel) {
  rewardStarted_ = false;
  movedOn_ = false;
  ShowCutSceneOption(screenModel ? *screenModel : EndCutSceneScreenModel());
  if (EndCutSceneScreenView* view = View()) {
    view->BlockRaycast(true);
    if (CurrencySliderItem* slider = view->currencySliderItem.Get()) {
      slider->BindData(std::string(RewardPlacement::CurrencySlider));
    }
    if (platform::Text* reward = view->defaultCurencyRewardTxt.Get()) {
      reward->SetText(fmt::format("{0}", DefaultRewardValue));
    }
  }
  adServices_->ShowMREC<EndCutSceneScreenPresenter>(corbelin::AdViewPosition::BottomCenter);
  return platform::Task<>::Completed();
}

void EndCutSceneScreenPresenter::ShowCutSceneOption(const EndCutSceneScreenModel& model) {
  const CutSceneOption option = model.CutSceneOption;
  // Checked before anything is touched, so a bad value leaves the pictures, the confetti and the
  // sound alone.
  if (option != CutSceneOption::Good && option != CutSceneOption::Bad && option != CutSceneOption::Hybrid) {
    throw std::out_of_range("CutSceneOption " + std::to_string(static_cast<int>(option)));
  }
  EndCutSceneScreenView* view = View();
  if (!view) return;
  // All three objects are set each time, so the picture of an earlier ending goes off. For Hybrid,
  // bad and good get false and hybrid gets true.
  if (platform::GameObject* bad = view->badEndObj.Get()) bad->SetActive(option == CutSceneOption::Bad);
  if (platform::GameObject* good = view->goodEndObj.Get()) good->SetActive(option == CutSceneOption::Good);
  if (platform::GameObject* hybrid = view->hybridEndObj.Get()) hybrid->SetActive(option == CutSceneOption::Hybrid);
  // Confetti does not depend on the option: it is spawned for Bad as well, as long as the marker
  // exists.
  if (platform::Transform* confetti = view->confettiPos.Get()) {
    spawnVfxSystem_->SpawnOverlayVfx(std::string(VfxId::Confetti), confetti->Position());
  }
  // Hybrid has no sound of its own and shares the one for Good.
  audioService_->PlaySound(std::string(option == CutSceneOption::Bad ? SoundId::BadCat : SoundId::GoodCat), false,
                           1.0F, 1.0F);
}

// Falls back to Good without a model, as BindData does, so the life points match the picture
// shown.
pellucor::CutSceneOption EndCutSceneScreenPresenter::Option() const {
  return Model() ? Model()->CutSceneOption : CutSceneOption::Good;
}

void EndCutSceneScreenPresenter::OnClickNext() {
  if (rewardStarted_) return;
  // Set before the coroutine starts, so a second tap is turned away while the coins are still
  // being added.
  rewardStarted_ = true;
  NextAsync().Forget();
}

platform::Task<> EndCutSceneScreenPresenter::NextAsync() {
  // Keeps the presenter alive until the coins are added, because MoveToNextState is called on it
  // afterwards.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  // Not awaited: the two-second touch block runs beside the coin reward and does not delay it.
  if (EndCutSceneScreenView* view = View()) view->SetBlockRaycast(false).Forget();
  co_await inventoryDataController_->AddCurrency(DefaultRewardValue, CurrencyId, rect_, {}, 6, 10, 1.0F, 0.3F);
  MoveToNextState();
}

// Reached from NextAsync and from the slider's callback; whichever comes first does the work and
// the other returns. The flag goes up before the signal, so a call made from within the signal's
// handlers also returns. The life points are added before the signal, so the next state starts
// with them in place.
void EndCutSceneScreenPresenter::MoveToNextState() {
  if (movedOn_) return;
  movedOn_ = true;
  OnAddLifeStat();
  SignalBus().Fire(ChangeCutSceneStateSignal{typeid(AfterEndCutsceneState)});
}

// Uses one option for both records, so the cat's life points and the handler's last ending agree.
// The handler gets the option before its update is allowed, so the option is already current when
// the flag goes up.
void EndCutSceneScreenPresenter::OnAddLifeStat() {
  const CutSceneOption option = Option();
  userLocalDataController_->AddLifeStatToCurrentCat(static_cast<float>(gameplayMiscParamBlueprint_->LifeStatToAdd),
                                                    option);
  updateCatStatHandler_->SetLastCutSceneOption(option);
  updateCatStatHandler_->SetCanUpdateTovrelleStat(true);
}

void EndCutSceneScreenPresenter::Dispose() {
  HalvaneBaseScreenPresenter::Dispose();
  if (EndCutSceneScreenView* view = View()) {
    // The slider holds callbacks that capture this presenter, so it is disposed together with it.
    if (CurrencySliderItem* slider = view->currencySliderItem.Get()) slider->Dispose();
  }
}

}  // namespace pellucor
