/*
 * Fills one row of an answer list and keeps copied rows and lists pointing at their own objects.
 * The copy constructors record the object they were copied from, and the Awake methods use that
 * record to move the references into the new hierarchy. Binding localizes the text first and wires
 * the answer button after it, so a row has to be bound before its reveal means anything.
 */
#include "pellucor/main/ui/popups/questions/question_item.h"

#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/ui/scroll_rect.h"
#include "pellucor/scenes/localization/localization_system.h"

namespace pellucor {

// The references are copied as they stand and still lead into the source; copiedFrom_ is what lets
// Awake find their counterparts here.
QuestionItemView::QuestionItemView(const QuestionItemView& other)
    : Cloneable(other), text(other.text), answerButton(other.answerButton), copiedFrom_(&other.GetGameObject()) {}

void QuestionItemView::Awake() {
  // A list copies its item from a copy that never woke, whose references
  // still point into the first template: such a reference is taken from
  // this item's own children instead.
  const auto own = [this](const platform::Component* part) {
    // A null part counts as not owned, so a reference that was never set also falls through to the
    // search among the children.
    return part && (&part->GetGameObject() == &GetGameObject() || part->GetTransform().IsChildOf(GetTransform()));
  };
  text = corbelin::ReaimFromSource(text, copiedFrom_.Get(), GetGameObject());
  if (!own(text.Get())) text = GetGameObject().GetComponentInChildren<platform::Text>(true);
  answerButton = corbelin::ReaimFromSource(answerButton, copiedFrom_.Get(), GetGameObject());
  if (!own(answerButton.Get())) answerButton = GetGameObject().GetComponentInChildren<AnswerButton>(true);
}

// The model is taken by value because BindData only holds a reference to it and does not wait,
// while this coroutine still reads it after suspending.
platform::Task<> QuestionItemPresenter::Bind(QuestionItemModel model) {
  const std::shared_ptr<const bool> alive = AliveToken();
  // A local owner keeps the localization system alive through the await even if the presenter goes
  // away.
  const std::shared_ptr<LocalizationSystem> localization = localizationSystem_;
  const platform::ObjectRef<QuestionItemView> view = View();
  const std::string content = co_await localization->ConvertToLocaleLanguage(model.content);
  // This has to come before View(), which would otherwise be called on a presenter that may no
  // longer exist.
  platform::ThrowIfEnded(alive, "QuestionItemPresenter");
  QuestionItemView* shown = view.Get();
  // The holder may have been handed to another entry meanwhile.
  if (!shown || View() != shown) co_return;
  if (platform::Text* label = shown->text.Get()) label->SetText(content);
  if (AnswerButton* answer = shown->answerButton.Get()) {
    answer->BindData(model.isCorrect);
    // The handler holds its own copy of onClick, and the test inside matters because calling an
    // empty std::function throws.
    answer->SetOnClick([onClick = model.onClick] {
      if (onClick) onClick();
    });
  }
}

// With no view or no answer button this finishes at once, so a caller awaiting several rows is not
// held up by an unfilled one.
platform::Task<> QuestionItemPresenter::ShowAnswer() {
  QuestionItemView* view = View();
  AnswerButton* answer = view ? view->answerButton.Get() : nullptr;
  if (!answer) co_return;
  co_await answer->Show();
}

QuestionListAdapter::QuestionListAdapter(const QuestionListAdapter& other)
    : Cloneable(other), copiedFrom_(&other.GetGameObject()) {}

void QuestionListAdapter::Awake() {
  // The scroll view's content and the item template of a copy are the
  // copy's own.
  const platform::GameObject* source = copiedFrom_.Get();
  platform::ScrollRect* scroll = GetComponent<platform::ScrollRect>();
  const platform::ScrollRect* sourceScroll = source ? source->GetComponent<platform::ScrollRect>() : nullptr;
  // The content is read from the source's scroll view, not from this one's, and is then mapped to
  // the matching object under this copy.
  if (scroll && sourceScroll && sourceScroll->Content()) {
    const platform::ObjectRef<platform::RectTransform> content =
        corbelin::ReaimFromSource(platform::ObjectRef<platform::RectTransform>(sourceScroll->Content()), source,
                                  GetGameObject());
    scroll->SetContent(content.Get());
  }
  if (const platform::GameObject* item = Parameters().ItemPrefab()) {
    const platform::ObjectRef<platform::GameObject> own = corbelin::ReaimObjectFromSource(
        platform::ObjectRef<platform::GameObject>(const_cast<platform::GameObject*>(item)), copiedFrom_.Get(),
        GetGameObject());
    // If no counterpart is found, the prefab already in the parameters stays.
    if (own.Get()) Parameters().SetItemPrefab(own.Get());
  }
}

// Rebuilds the member on each call and returns a reference to it, so the next call changes what an
// earlier caller holds. Rows without a presenter are skipped: with four models and none at index
// 1, the result has three entries and its entry 1 belongs to model 2.
std::vector<std::shared_ptr<QuestionItemPresenter>>& QuestionListAdapter::GetListPresenter() {
  listPresenter.clear();
  for (int i = 0; i < Models().Count(); ++i) {
    if (std::shared_ptr<QuestionItemPresenter> presenter = GetPresenterAtIndex(i)) listPresenter.push_back(presenter);
  }
  return listPresenter;
}

}  // namespace pellucor
