/*
 * Plugs a PersonalQuestionSystem into the base presenter's question loop: questions, score and
 * result all come from that one system. The base calls StartCountScore at binding, CountScore
 * after a right answer, and OnCompleted when the progress item reports completion. The score stays
 * in the system, not here.
 */
#pragma once
// The personal-question popup: answers move straight on, and after the
// last question a result drawn by the score opens under a blur.

#include <memory>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "pellucor/main/systems/question/personal_question_system.h"
#include "pellucor/main/ui/popups/questions/base_question_popup_presenter.h"
#include "platform/di/inject.h"

namespace pellucor {

class PersonalQuestionPopupPresenter : public BaseQuestionPopupPresenter {
 public:
  static constexpr corbelin::PopupInfo<PersonalQuestionPopupPresenter> kPopupInfo{"QuestionPopupView", true, false,
                                                                                  true};
  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, platform::DiContainer, ScreenProvider,
                                  PersonalQuestionSystem>;

  PersonalQuestionPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                 std::shared_ptr<corbelin::ILogService> logService, platform::DiContainer& container,
                                 std::shared_ptr<ScreenProvider> screenProvider,
                                 std::shared_ptr<PersonalQuestionSystem> personalQuestionSystem)
      : BaseQuestionPopupPresenter(std::move(signalBus), std::move(logService), container, std::move(screenProvider)),
        personalQuestionSystem_(std::move(personalQuestionSystem)) {}

  // With false, OnChooseAnswer skips the reveal and its touch block and moves the progress on at
  // once.
  bool IsShowAllAnswerState() const override { return false; }
  std::vector<QuestionData> GetListQuestion(const std::string& groupId) override {
    return personalQuestionSystem_->GetListQuestionData(groupId);
  }
  void StartCountScore() override { personalQuestionSystem_->StartCountScore(); }
  // Adds one point per right answer; the base does not call this for wrong ones, so 2 right out of
  // 5 give 2 calls.
  void CountScore() override { personalQuestionSystem_->CountScore(1); }
  void OnCompleted() override;

 private:
  // Takes the group id by value, because the coroutine may outlive the caller's string.
  platform::Task<> ShowResult(std::string groupId);

  std::shared_ptr<PersonalQuestionSystem> personalQuestionSystem_;
};

}  // namespace pellucor
