/*
 * Fills the choice popup from the top down: the popup presenter passes the model and the DI
 * container to SelectionViewOption, which sets the title and lets the grid adapter build the
 * items. An item presenter then shows its text, its picture or both and subscribes the tap that
 * runs the model's action. The Awake methods have to aim the copied references at the copy's own
 * objects before any of this data arrives.
 */
#include "pellucor/main/ui/screen/create_character/selection_popup_presenter.h"

#include <stdexcept>
#include <string>

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "pellucor/main/gameplay/cut_scene/content_references.h"

namespace pellucor {

void SelectionItemView::Awake() {
  contentText = RebindInContent(contentText, *this);
  contentImg = RebindInContent(contentImg, *this);
  button = RebindInContent(button, *this);
}

// The part that is not wanted is switched off here, while ShowContentText and ShowContentImage
// switch on their own. Both loads are started and not awaited, so the tap is bound without waiting
// for a string or a picture to arrive.
void SelectionItemPresenter::BindData(const SelectionItemModel& param) {
  model_ = param;
  switch (model_.SelectionContentType) {
    case SelectionContentType::Text:
      SetActiveImage(false);
      ShowContentText().Forget();
      break;
    case SelectionContentType::Image:
      SetActiveText(false);
      // The image is hidden even though it is wanted: ShowContentImage turns it on once the sprite
      // has loaded, so the item does not show an earlier picture meanwhile.
      SetActiveImage(false);
      ShowContentImage().Forget();
      break;
    case SelectionContentType::Both:
      SetActiveImage(false);
      ShowContentText().Forget();
      ShowContentImage().Forget();
      break;
    default:
      throw std::out_of_range("SelectionContentType " + std::to_string(static_cast<int>(model_.SelectionContentType)));
  }
  if (SelectionItemView* view = View()) {
    if (platform::Button* tap = view->button.Get()) selectClicked_ = tap->OnClick().Subscribe([this] { OnSelect(); });
  }
}

platform::Task<> SelectionItemPresenter::ShowContentText() {
  SetActiveText(true);
  // The reference is taken before the wait and resolved after it, so the code after the co_await
  // needs neither the presenter nor its view, and a text that has gone is skipped.
  const platform::ObjectRef<platform::Text> text = View() ? View()->contentText : nullptr;
  const std::string shown = co_await localizationSystem_->ConvertToLocaleLanguage(model_.Content);
  if (platform::Text* target = text.Get()) target->SetText(shown);
}

platform::Task<> SelectionItemPresenter::ShowContentImage() {
  const platform::ObjectRef<platform::Image> image = View() ? View()->contentImg : nullptr;
  auto load = GameAssets()->LoadAssetAsync<platform::Sprite>(model_.Content, true, "");
  platform::Sprite* loaded = co_await load;
  // Shares ownership with the load operation while pointing at the sprite, so the operation lives
  // as long as the image holds this pointer.
  const std::shared_ptr<const platform::Sprite> sprite(load.Operation(), loaded);
  if (platform::Image* target = image.Get()) {
    target->GetGameObject().SetActive(true);
    target->SetSprite(sprite);
  }
}

void SelectionItemPresenter::SetActiveText(bool flag) {
  if (SelectionItemView* view = View()) {
    if (platform::Text* text = view->contentText.Get()) text->GetGameObject().SetActive(flag);
  }
}

void SelectionItemPresenter::SetActiveImage(bool flag) {
  if (SelectionItemView* view = View()) {
    if (platform::Image* image = view->contentImg.Get()) image->GetGameObject().SetActive(flag);
  }
}

void SelectionItemPresenter::OnSelect() {
  if (model_.SelectAction) model_.SelectAction();
}

void SelectionItemPresenter::Dispose() {
  UIItemPresenter::Dispose();
  selectClicked_.Dispose();
}

void SelectionViewOption::Awake() {
  titleText = RebindInContent(titleText, *this);
  selectionGridAdapter = RebindInContent(selectionGridAdapter, *this);
  // The grid's scroll view points at the template's content: aim both at
  // the copy's own (the grid's first child).
  SelectionGridAdapter* grid = selectionGridAdapter.Get();
  // GetChild(0) below needs a child, so a missing or empty grid leaves the scroll view and the
  // grid parameters as they are.
  if (!grid || grid->GetTransform().ChildCount() == 0) return;
  auto* content = dynamic_cast<platform::RectTransform*>(&grid->GetTransform().GetChild(0));
  if (platform::ScrollRect* scroll = grid->GetComponent<platform::ScrollRect>()) scroll->SetContent(content);
  grid->Parameters().SetContent(content);
}

// The model is taken by value, so the coroutine keeps it alive while the grid reads its items. The
// container is only a reference: the caller has to hold it until the task ends. A null model
// leaves title and grid unchanged.
platform::Task<> SelectionViewOption::BindData(std::shared_ptr<SelectionPopupModel> model,
                                               platform::DiContainer& container) {
  if (!model) co_return;
  if (platform::Text* title = titleText.Get()) title->SetText(model->Title);
  if (SelectionGridAdapter* grid = selectionGridAdapter.Get()) {
    co_await grid->InitItemAdapter(model->SelectionItemModels, container);
  }
}

void SelectionPopupView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  selectionViewOption = corbelin::ReaimAtCopy(selectionViewOption, GetGameObject());
}

platform::Task<> SelectionPopupPresenter::BindData(std::shared_ptr<SelectionPopupModel> screenModel) {
  SelectionPopupView* view = View();
  // The locked pointer stays in this coroutine's frame, which keeps the container alive through
  // the awaited call that borrows it. If the container or the view has gone, the popup is left
  // unfilled.
  const std::shared_ptr<platform::DiContainer> container = container_.lock();
  if (!view || !container) co_return;
  if (SelectionViewOption* option = view->selectionViewOption.Get()) co_await option->BindData(screenModel, *container);
}

}  // namespace pellucor
