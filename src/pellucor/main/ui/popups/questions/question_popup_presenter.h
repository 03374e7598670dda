/*
 * Supplies the quiz's own parts to the flow of the base question popup. Questions come from the
 * shared QuestionsSystem, which also keeps the running score, so the presenter stores no count
 * itself. On completion that score is read back and handed to the coin popup.
 */
#pragma once
// The quiz popup: after the last question it opens the coin popup with the
// text its group gives the score, and the score out of the questions.

#include <memory>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "pellucor/main/systems/question/questions_system.h"
#include "pellucor/main/ui/popups/questions/base_question_popup_presenter.h"
#include "platform/di/inject.h"

namespace pellucor {

class QuestionPopupPresenter : public BaseQuestionPopupPresenter {
 public:
  static constexpr corbelin::PopupInfo<QuestionPopupPresenter> kPopupInfo{"QuestionPopupView", true, false, true};
  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, platform::DiContainer, ScreenProvider,
                                  QuestionsSystem>;

  QuestionPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                         std::shared_ptr<corbelin::ILogService> logService, platform::DiContainer& container,
                         std::shared_ptr<ScreenProvider> screenProvider,
                         std::shared_ptr<QuestionsSystem> questionsSystem)
      : BaseQuestionPopupPresenter(std::move(signalBus), std::move(logService), container, std::move(screenProvider)),
        questionsSystem_(std::move(questionsSystem)) {}

  bool IsShowAllAnswerState() const override { return true; }
  std::vector<QuestionData> GetListQuestion(const std::string& groupId) override {
    return questionsSystem_->GetListQuestionData(groupId);
  }
  // Starts the count in the shared system; points are then added one at a time by CountScore and
  // read through Score() at the end.
  void StartCountScore() override { questionsSystem_->StartCountScore(); }
  void CountScore() override { questionsSystem_->CountScore(1); }
  void OnCompleted() override;

 private:
  // The parameters are values because they must outlive the call that starts this coroutine.
  platform::Task<> ShowCoinPopup(std::string groupId, int score, int count);

  std::shared_ptr<QuestionsSystem> questionsSystem_;
};

}  // namespace pellucor
