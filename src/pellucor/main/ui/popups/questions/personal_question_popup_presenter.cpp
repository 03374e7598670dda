/*
 * Closes the finished question popup through the base class, then draws a result for its group and
 * opens it in a second popup.
 */
#include "pellucor/main/ui/popups/questions/personal_question_popup_presenter.h"

#include "pellucor/main/ui/popups/questions/question_result_blur_popup_presenter.h"
#include "pellucor/provider/screen_provider.h"

namespace pellucor {

void PersonalQuestionPopupPresenter::OnCompleted() {
  BaseQuestionPopupPresenter::OnCompleted();
  RunResult(ShowResult(GroupId()));
}

platform::Task<> PersonalQuestionPopupPresenter::ShowResult(std::string groupId) {
  const std::shared_ptr<ScreenProvider> screens = Provider();
  // A throw here travels through the task to RunResult, which then ends the level.
  const CharacterResultData result = personalQuestionSystem_->GetRandomResult(groupId);
  co_await screens->ShowPopup<QuestionResultBlurPopupPresenter>(
      std::make_shared<QuestionResultBlurPopupModel>(result.ResultTitle, result.ResultContent));
}

}  // namespace pellucor
