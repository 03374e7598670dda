/*
 * Shows a finished quiz's result and offers two ways on. BindData keeps the group id, translates
 * the title and fills the texts; OnViewReady connects the buttons. Taking the coins closes the
 * popup, pays and then fires the end state, while the ad path closes the popup and opens a new
 * quiz for the same group without firing it. Both paths copy what they need beforehand, since they
 * carry on after the popup has closed.
 */
#include "pellucor/main/ui/popups/questions/question_get_coin_popup_presenter.h"

#include <string>
#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/ftc/states/ftc_end_state.h"
#include "pellucor/main/ui/popups/questions/question_popup_presenter.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

namespace {
constexpr int kMinFlyingCoins = 6;
constexpr int kMaxFlyingCoins = 10;
constexpr float kFlySeconds = 1.0F;
constexpr float kFlyPunch = 0.3F;
}  // namespace

void QuestionGetCoinPopupView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  titleText = corbelin::ReaimAtCopy(titleText, self);
  resultText = corbelin::ReaimAtCopy(resultText, self);
  coinText = corbelin::ReaimAtCopy(coinText, self);
  tryAgainAdsButton = corbelin::ReaimAtCopy(tryAgainAdsButton, self);
  getCoinButton = corbelin::ReaimAtCopy(getCoinButton, self);
}

QuestionGetCoinPopupPresenter::QuestionGetCoinPopupPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<corbelin::ILogService> logService,
    std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper, std::shared_ptr<ScreenProvider> screenProvider,
    std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<LocalizationSystem> localizationSystem)
    : Base(std::move(signalBus), std::move(logService)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      screenProvider_(std::move(screenProvider)),
      inventoryDataController_(std::move(inventoryDataController)),
      localizationSystem_(std::move(localizationSystem)) {}

void QuestionGetCoinPopupPresenter::OnViewReady() {
  Base::OnViewReady();
  QuestionGetCoinPopupView* view = View();
  if (!view) return;
  if (halvane::HalvaneAdsButton* tryAgain = view->tryAgainAdsButton.Get()) {
    tryAgain->OnViewReady(adServiceWrapper_);
    tryAgainClicked_ = tryAgain->OnClick().Subscribe([this] { OnClickTryAgain(); });
  }
  if (platform::Button* getCoin = view->getCoinButton.Get()) {
    getCoinClicked_ = getCoin->OnClick().Subscribe([this] { OnClickGetCoin().Forget(); });
    // The coins fly from the button itself. The cast gives null if its transform is not a
    // RectTransform.
    spawnFlyCurrencyRect = dynamic_cast<platform::RectTransform*>(&getCoin->GetTransform());
  }
}

platform::Task<> QuestionGetCoinPopupPresenter::BindData(std::shared_ptr<QuestionGetCoinPopupModel> model) {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  // Each binding allows one new payment.
  coinTaken_ = false;
  questionGroupId_ = model->QuestionGroupId;
  const std::string result = model->Result;
  const std::shared_ptr<LocalizationSystem> localization = localizationSystem_;
  // All texts wait for the translation, so they change together; until then the view shows what it
  // had before. The view is looked up only afterwards, as it may have gone.
  const std::string title = co_await localization->ConvertToLocaleLanguage(model->Title);
  QuestionGetCoinPopupView* view = View();
  if (!view) co_return;
  if (platform::Text* text = view->titleText.Get()) text->SetText(title);
  if (platform::Text* text = view->resultText.Get()) text->SetText(result);
  if (platform::Text* text = view->coinText.Get()) text->SetText(std::to_string(CoinToAdd));
  if (halvane::HalvaneAdsButton* tryAgain = view->tryAgainAdsButton.Get()) {
    // The same placement name is passed to ShowRewardedAd in OnClickTryAgain.
    tryAgain->BindData(std::string(RewardPlacement::TryAgainQuestion));
  }
}

platform::Task<> QuestionGetCoinPopupPresenter::OnClickGetCoin() {
  // A second tap while the first is being paid pays nothing.
  if (coinTaken_) co_return;
  // Set before the first wait, so a tap that arrives while the popup is closing already finds it.
  coinTaken_ = true;
  // Holds the presenter through closing and payment, because SignalBus() is still needed at the
  // end.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  const std::shared_ptr<halvane::HalvaneInventoryDataController> inventory = inventoryDataController_;
  const platform::ObjectRef<platform::RectTransform> start = spawnFlyCurrencyRect;
  co_await CloseViewAsync();
  // The end state below is fired only when this task has finished.
  co_await inventory->AddCurrency(CoinToAdd, std::string(halvane::HalvaneInventoryDataController::DefaultSoftCurrencyID),
                                  start, {}, kMinFlyingCoins, kMaxFlyingCoins, kFlySeconds, kFlyPunch);
  SignalBus().Fire(ChangeFtcStateSignal{typeid(FtcEndState)});
}

void QuestionGetCoinPopupPresenter::OnClickTryAgain() {
  // Weak, so a pending ad does not keep the popup alive. The screen provider and the group id are
  // copied into the callback, so the quiz opens even if the popup has gone by then.
  const std::weak_ptr<corbelin::IScreenPresenter> weak = weak_from_this();
  const std::shared_ptr<ScreenProvider> screens = screenProvider_;
  const std::string groupId = questionGroupId_;
  adServiceWrapper_->ShowRewardedAd(std::string(RewardPlacement::TryAgainQuestion), [weak, screens, groupId] {
    if (const std::shared_ptr<corbelin::IScreenPresenter> self = weak.lock()) self->CloseView();
    screens->ShowPopup<QuestionPopupPresenter>(std::make_shared<QuestionPopupModel>(groupId)).Forget();
  });
}

void QuestionGetCoinPopupPresenter::Dispose() {
  Base::Dispose();
  if (QuestionGetCoinPopupView* view = View()) {
    // Pairs with the button's own OnViewReady call, made when this view became ready.
    if (halvane::HalvaneAdsButton* tryAgain = view->tryAgainAdsButton.Get()) tryAgain->Dispose();
  }
}

}  // namespace pellucor
