#pragma once
// The view of the quiz and personal-question popups: the question's text,
// its answers, "<question>/<count>" and the close button.

#include "corbelin/screenflow/mvp/base_view.h"
#include "pellucor/main/ui/popups/questions/question_item.h"
#include "pellucor/main/ui/progress/text_progress_ui_item_view.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace pellucor {

class QuestionPopupView : public platform::Cloneable<QuestionPopupView, corbelin::BaseView> {
 public:
  QuestionPopupView() = default;
  QuestionPopupView(const QuestionPopupView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<TextProgressUIItemView> textProgressUIItemView;
  platform::ObjectRef<platform::Text> title;
  platform::ObjectRef<QuestionListAdapter> questionListAdapter;
  platform::ObjectRef<platform::Button> closeButton;

  // false locks the whole popup, its close button included.
  void SetBlockRaycast(bool flag);

 protected:
  void AwakeEngineEvent() override;
};

}  // namespace pellucor
