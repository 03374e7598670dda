/*
 * Fills the item popup from its model. BindData waits for the title, the item name and the sprite
 * one after another, and touches the view only when all three are there, so the popup is not left
 * half filled between the waits.
 */
#include "pellucor/main/ui/popups/unlock_item_popup_presenter.h"

#include <string>
#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

void UnlockItemPopupView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  txtTitle = corbelin::ReaimAtCopy(txtTitle, self);
  txtItemName = corbelin::ReaimAtCopy(txtItemName, self);
  imgItem = corbelin::ReaimAtCopy(imgItem, self);
  btnOk = corbelin::ReaimAtCopy(btnOk, self);
}

UnlockItemPopupPresenter::UnlockItemPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                                   std::shared_ptr<corbelin::ILogService> log,
                                                   std::shared_ptr<LocalizationSystem> localization,
                                                   std::shared_ptr<RunTimeData> runTimeData)
    : BasePopupPresenter(std::move(signalBus), std::move(log)),
      localization_(std::move(localization)),
      runTimeData_(std::move(runTimeData)) {}

platform::Task<> UnlockItemPopupPresenter::BindData(std::shared_ptr<UnlockItemModel> model) {
  // Held in the coroutine's frame, so the model outlives the waits below even if the caller lets
  // go of it.
  const std::shared_ptr<UnlockItemModel> shown = model;
  const std::string title = co_await localization_->ConvertToLocaleLanguage(shown->Title);
  const std::string itemName = co_await localization_->ConvertToLocaleLanguage(shown->ItemName);
  const RunTimeData::SpritePtr sprite = co_await runTimeData_->GetOrAddSprite(shown->ItemAddressableId);
  // Fetched after the last wait, not before the first: the view may have gone in the meantime, and
  // an earlier pointer could dangle.
  UnlockItemPopupView* view = View();
  if (!view) co_return;
  if (platform::Text* label = view->txtTitle.Get()) label->SetText(title);
  if (platform::Text* label = view->txtItemName.Get()) label->SetText(itemName);
  if (platform::Image* image = view->imgItem.Get()) image->SetSprite(sprite);
}

void UnlockItemPopupPresenter::OnViewReady() {
  BasePopupPresenter::OnViewReady();
  UnlockItemPopupView* view = View();
  if (!view) return;
  // OK has no work of its own and goes straight to the inherited CloseView.
  if (platform::Button* ok = view->btnOk.Get()) okClicked_ = ok->OnClick().Subscribe([this] { CloseView(); });
}

}  // namespace pellucor
