#pragma once
// The shared presenter of the quiz and personal-question popups: it shows
// the group's questions one after another ("<question>/<count>"), counts the
// right answers in its back end, and after the last answer closes and lets
// the kind open its result. The quiz reveals every answer of the question
// after a tap (the popup takes no touch meanwhile); the personal popup goes
// straight on. Closing with the close button ends the feed-the-cat level.
//
// A result that cannot be made once the popup has closed (no text for the
// score, no result to draw) still ends the level.

#include <memory>
#include <string>
#include <vector>

#include "halvane/ui/halvane_base_screen_presenter.h"
#include "pellucor/blueprints/question_data.h"
#include "pellucor/main/ui/popups/questions/question_popup_models.h"
#include "pellucor/main/ui/popups/questions/question_popup_view.h"
#include "platform/di/fwd.h"
#include "platform/reactive/subscription.h"
#include "platform/tasks/task.h"

namespace pellucor {

class ScreenProvider;

class BaseQuestionPopupPresenter : public halvane::HalvaneBasePopupPresenter<QuestionPopupView, QuestionPopupModel> {
  using Base = halvane::HalvaneBasePopupPresenter<QuestionPopupView, QuestionPopupModel>;

 public:
  BaseQuestionPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                             std::shared_ptr<corbelin::ILogService> logService, platform::DiContainer& container,
                             std::shared_ptr<ScreenProvider> screenProvider);

  using Base::BindData;
  platform::Task<> BindData(std::shared_ptr<QuestionPopupModel> model) override;
  void Dispose() override;

  virtual bool IsShowAllAnswerState() const = 0;
  virtual void OnChangeValue(int index);
  virtual void OnCompleted();
  virtual void OnClickClose();
  virtual std::vector<QuestionData> GetListQuestion(const std::string& groupId) = 0;
  virtual void StartCountScore() = 0;
  virtual void CountScore() = 0;

  std::vector<QuestionData> QuestionDatas;

 protected:
  void OnViewReady() override;
  // Plays "show_result" and closes the popup.
  void CompleteBase();
  // Fires the feed-the-cat end state.
  void EndLevel();
  // Runs a completion's result step; its failure ends the level.
  void RunResult(platform::Task<> result);

  const std::shared_ptr<ScreenProvider>& Provider() const { return screenProvider_; }
  const std::string& GroupId() const { return groupId_; }

 private:
  platform::Task<> ShowQuestion(int index);
  platform::Task<> OnChooseAnswer(bool isCorrect);
  platform::Task<> EndLevelOnFailure(platform::Task<> result);

  std::weak_ptr<platform::DiContainer> container_;
  std::shared_ptr<ScreenProvider> screenProvider_;
  std::string groupId_;
  platform::Subscription closeClicked_;
};

}  // namespace pellucor
