/*
 * Ends the quiz by turning its score into a coin popup, after the base class has done its own
 * completion work.
 */
#include "pellucor/main/ui/popups/questions/question_popup_presenter.h"

#include <fmt/format.h>

#include "pellucor/main/ui/popups/questions/question_get_coin_popup_presenter.h"
#include "pellucor/provider/screen_provider.h"

namespace pellucor {

void QuestionPopupPresenter::OnCompleted() {
  BaseQuestionPopupPresenter::OnCompleted();
  // Group, score and count are read here and passed by value, so the coroutine needs no presenter
  // state after it suspends.
  RunResult(ShowCoinPopup(GroupId(), questionsSystem_->Score(), static_cast<int>(QuestionDatas.size())));
}

platform::Task<> QuestionPopupPresenter::ShowCoinPopup(std::string groupId, int score, int count) {
  // Both services are held locally for the same reason.
  const std::shared_ptr<QuestionsSystem> questions = questionsSystem_;
  const std::shared_ptr<ScreenProvider> screens = Provider();
  const std::string title = co_await questions->QuestionResult(groupId);
  co_await screens->ShowPopup<QuestionGetCoinPopupPresenter>(
      std::make_shared<QuestionGetCoinPopupModel>(title, fmt::format("{}/{}", score, count), groupId));
}

}  // namespace pellucor
