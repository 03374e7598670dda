/*
 * Asks for the cat's name, offering a random one as the placeholder, and each frame puts the popup
 * holder at one of two positions, depending on whether the keyboard is visible. OnViewReady must
 * run before BindData, since it finds the placeholder text that BindData fills. Confirming selects
 * the cat, fires the state change, closes the popup and then sets up the notification.
 */
#include "pellucor/main/ui/screen/create_character/input_character_popup_presenter.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/main/gameplay/adopt_cat/states/adopt_cat_states.h"
#include "platform/core/random_name_generator.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/reactive/frame_streams.h"

namespace pellucor {

void InputCharacterPopupView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  keyboardOpenPos = corbelin::ReaimAtCopy(keyboardOpenPos, self);
  keyboardClosePos = corbelin::ReaimAtCopy(keyboardClosePos, self);
  popupHolder = corbelin::ReaimAtCopy(popupHolder, self);
  characterInputField = corbelin::ReaimAtCopy(characterInputField, self);
  confirmButton = corbelin::ReaimAtCopy(confirmButton, self);
}

InputCharacterPopupPresenter::InputCharacterPopupPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<UserLocalDataController> userLocalDataController,
    std::shared_ptr<RunTimeData> runTimeData, std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
    std::shared_ptr<MobileNotificationHandler> mobileNotificationHandler)
    : HalvaneBasePopupPresenter(std::move(signalBus)),
      userLocalDataController_(std::move(userLocalDataController)),
      runTimeData_(std::move(runTimeData)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      mobileNotificationHandler_(std::move(mobileNotificationHandler)) {}

void InputCharacterPopupPresenter::OnViewReady() {
  HalvaneBasePopupPresenter::OnViewReady();
  InputCharacterPopupView* view = View();
  if (!view) return;
  if (platform::InputField* field = view->characterInputField.Get()) {
    // Null when the placeholder is not a Text; the suggestion is then not shown, but
    // OnClickConfirm can still use it.
    placeHolderText_ = dynamic_cast<platform::Text*>(field->Placeholder());
    field->SetCharacterValidation(platform::InputField::CharacterValidation::Name);
  }
  if (platform::Button* confirm = view->confirmButton.Get()) {
    confirmClicked_ = confirm->OnClick().Subscribe([this] { OnClickConfirm(); });
  }
}

platform::Task<> InputCharacterPopupPresenter::BindData() {
  // Kept as a member because confirming an empty field uses this same name.
  suggestName_ = platform::RandomNameGenerator::GetRandomName(0);
  if (platform::Text* placeholder = placeHolderText_.Get()) placeholder->SetText(suggestName_);
  InitKeyboardOpen();
  adServiceWrapper_->ShowMREC<InputCharacterPopupPresenter>(corbelin::AdViewPosition::BottomCenter);
  return platform::Task<>::Completed();
}

void InputCharacterPopupPresenter::InitKeyboardOpen() {
  keyboardShowDisposable_ = platform::EveryUpdate().Subscribe([this](const std::int64_t&) {
    // Looked up again on each frame, as the view may be gone while the stream still runs.
    InputCharacterPopupView* view = View();
    if (!view) return;
    platform::Transform* holder = view->popupHolder.Get();
    platform::Transform* target =
        platform::TouchScreenKeyboard::Visible() ? view->keyboardOpenPos.Get() : view->keyboardClosePos.Get();
    // The target's position is read each frame, so the holder follows if the target moves. When
    // the position needed is unset, the holder stays where it is.
    if (holder && target) holder->SetPosition(target->Position());
  });
}

void InputCharacterPopupPresenter::OnClickConfirm() {
  InputCharacterPopupView* view = View();
  const platform::InputField* field = view ? view->characterInputField.Get() : nullptr;
  std::string name = field ? field->GetText() : std::string();
  // Covers both an empty field and no field at all, as each gives an empty string above.
  if (name.empty()) name = suggestName_;
  const std::shared_ptr<CatData> cat = userLocalDataController_->SelectCat(name);
  // With no cat returned only the family data is skipped; the signal, the close and the
  // notification still follow.
  if (cat) cat->FamilyData = runTimeData_->FamilyData;
  SignalBus().Fire(ChangeAdoptCatStateSignal{typeid(EndGiveNameState)});
  CloseView();
  mobileNotificationHandler_->SetupNotification();
}

void InputCharacterPopupPresenter::ResetNotification() { mobileNotificationHandler_->SetupNotification(); }

void InputCharacterPopupPresenter::Dispose() {
  HalvaneBasePopupPresenter::Dispose();
  // Ends the per-frame callback, which captures this and must not run once the presenter is gone.
  keyboardShowDisposable_.Dispose();
}

}  // namespace pellucor
