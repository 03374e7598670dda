/*
 * Shows a localized result beneath a blur and lets a rewarded ad uncover it. OnViewReady sets the
 * starting buttons and their handlers, BindData fills in the texts and raises the blur, and the
 * ad's callback swaps the ad button for the ok button. Both ways out go through OnClickClose,
 * which fires the state change.
 */
#include "pellucor/main/ui/popups/questions/question_result_blur_popup_presenter.h"

#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/ftc/states/ftc_end_state.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

void QuestionResultBlurPopupView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  adsButton = corbelin::ReaimAtCopy(adsButton, self);
  closeButton = corbelin::ReaimAtCopy(closeButton, self);
  okButton = corbelin::ReaimAtCopy(okButton, self);
  titleText = corbelin::ReaimAtCopy(titleText, self);
  contentText = corbelin::ReaimAtCopy(contentText, self);
  blurObj = corbelin::ReaimObjectAtCopy(blurObj, self);
}

QuestionResultBlurPopupPresenter::QuestionResultBlurPopupPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<corbelin::ILogService> logService,
    std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
    std::shared_ptr<LocalizationSystem> localizationSystem)
    : Base(std::move(signalBus), std::move(logService)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      localizationSystem_(std::move(localizationSystem)) {}

void QuestionResultBlurPopupPresenter::OnViewReady() {
  Base::OnViewReady();
  QuestionResultBlurPopupView* view = View();
  if (!view) return;
  if (platform::Button* ok = view->okButton.Get()) {
    // Ok stays hidden until the ad's callback shows it; until then the close button is the way to
    // leave.
    ok->GetGameObject().SetActive(false);
    clicks_.push_back(ok->OnClick().Subscribe([this] { OnClickClose(); }));
  }
  if (halvane::HalvaneAdsButton* ads = view->adsButton.Get()) {
    ads->GetGameObject().SetActive(true);
    // The ad button gets its service here, ahead of the placement it is given in BindData.
    ads->OnViewReady(adServiceWrapper_);
    clicks_.push_back(ads->OnClick().Subscribe([this] { OnClickAds(); }));
  }
  if (platform::Button* close = view->closeButton.Get()) {
    clicks_.push_back(close->OnClick().Subscribe([this] { OnClickClose(); }));
  }
}

// Holds a reference to itself for the whole coroutine, so members and View() stay usable after
// each await even if the popup is released elsewhere.
platform::Task<> QuestionResultBlurPopupPresenter::BindData(std::shared_ptr<QuestionResultBlurPopupModel> model) {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  const std::shared_ptr<LocalizationSystem> localization = localizationSystem_;
  // The texts are copied so that later changes to the shared model cannot alter them between the
  // two awaits.
  const QuestionResultBlurPopupModel texts = *model;
  if (QuestionResultBlurPopupView* view = View()) {
    // Done before the first await, so the placement does not have to wait for the texts.
    if (halvane::HalvaneAdsButton* ads = view->adsButton.Get()) ads->BindData(std::string(RewardPlacement::RemoveBlur));
  }
  // The yes-or-no result has no title.
  std::string title;
  if (!texts.Title.empty()) title = co_await localization->ConvertToLocaleLanguage(texts.Title);
  const std::string content = co_await localization->ConvertToLocaleLanguage(texts.Content);
  // The view is fetched again because it may have gone while the texts were being localized; the
  // pointer from before the awaits must not be reused.
  QuestionResultBlurPopupView* view = View();
  if (!view) co_return;
  // An empty title is written too, which clears whatever text the template carried.
  if (platform::Text* text = view->titleText.Get()) text->SetText(title);
  if (platform::Text* text = view->contentText.Get()) text->SetText(content);
  if (platform::GameObject* blur = view->blurObj.Get()) blur->SetActive(true);
}

void QuestionResultBlurPopupPresenter::OnClickAds() {
  // The callback holds only a weak reference, so a running ad does not keep a closed popup alive.
  // It must be checked before anything is reached through the captured this.
  const std::weak_ptr<corbelin::IScreenPresenter> weak = weak_from_this();
  adServiceWrapper_->ShowRewardedAd(std::string(RewardPlacement::RemoveBlur), [this, weak] {
    if (!weak.lock()) return;
    QuestionResultBlurPopupView* view = View();
    if (!view) return;
    // These three changes undo the starting state: blur off, ad button hidden, ok shown. Each part
    // is optional and skipped if unset.
    if (platform::GameObject* blur = view->blurObj.Get()) blur->SetActive(false);
    if (halvane::HalvaneAdsButton* ads = view->adsButton.Get()) ads->GetGameObject().SetActive(false);
    if (platform::Button* ok = view->okButton.Get()) ok->GetGameObject().SetActive(true);
  });
}

// Serves both the ok and the close button. The popup is closed before the signal goes out, so
// listeners that react to it find the close already requested.
void QuestionResultBlurPopupPresenter::OnClickClose() {
  CloseView();
  SignalBus().Fire(ChangeFtcStateSignal{typeid(FtcEndState)});
}

void QuestionResultBlurPopupPresenter::Dispose() {
  Base::Dispose();
  if (QuestionResultBlurPopupView* view = View()) {
    // The ad button has a Dispose of its own, which is called from here along with the popup's.
    if (halvane::HalvaneAdsButton* ads = view->adsButton.Get()) ads->Dispose();
  }
}

}  // namespace pellucor
