/*
 * Writes the current step and the total into a label and reports each step through the base's
 * events.
 */
#include "pellucor/main/ui/progress/text_progress_ui_item_view.h"

#include <fmt/format.h>

#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

TextProgressUIItemView::TextProgressUIItemView(const TextProgressUIItemView& other)
    : Cloneable(other), text(other.text), totalCheckPoint(other.totalCheckPoint), copiedFrom_(&other.GetGameObject()) {}

void TextProgressUIItemView::Awake() { text = corbelin::ReaimFromSource(text, copiedFrom_.Get(), GetGameObject()); }

platform::Task<> TextProgressUIItemView::Init(int total, int checkPoint) {
  co_await ProgressUIItem::Init(total, checkPoint);
  // Must be set before SetProgress(1), which both prints the total and tests for completion
  // against it.
  totalCheckPoint = total;
  SetProgress(1);
}

void TextProgressUIItemView::SetProgress(int checkPoint) {
  ProgressUIItem::SetProgress(checkPoint);
  // With a total of 3, step 3 shows 3/3 and reports index 2; step 4 only completes.
  if (checkPoint == totalCheckPoint + 1) {
    OnCompletedEvent();
    return;
  }
  if (platform::Text* label = text.Get()) label->SetText(fmt::format("{0}/{1}", checkPoint, totalCheckPoint));
  OnChangeCheckPointValueEvent(checkPoint - 1);
}

}  // namespace pellucor
