#pragma once
// The yes-or-no popup: each question is answered with the yes or the no
// button; the answer's mark shows for a second (the popup takes no touch
// meanwhile), then the next question. After the last one a result of the
// group, drawn at random, opens under a blur. Closing with the close
// button ends the feed-the-cat level; so does a result that cannot be made.

#include <memory>
#include <string>
#include <vector>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "pellucor/blueprints/question_data.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "pellucor/main/ui/popups/questions/question_popup_models.h"
#include "pellucor/main/ui/progress/check_point_progress_ui_item_view.h"
#include "platform/di/inject.h"
#include "platform/reactive/subscription.h"
#include "platform/tasks/task.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/main/systems/question/yes_or_no_question_system.h"
#include "pellucor/scenes/localization/localization_system.h"

namespace pellucor {


class YesOrNoQuestionPopupView : public platform::Cloneable<YesOrNoQuestionPopupView, UIBaseView> {
 public:
  YesOrNoQuestionPopupView() = default;
  YesOrNoQuestionPopupView(const YesOrNoQuestionPopupView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::Text> title;
  platform::ObjectRef<platform::Button> yesButton;
  platform::ObjectRef<platform::Button> noButton;
  platform::ObjectRef<platform::Button> closeButton;
  platform::ObjectRef<platform::GameObject> correctObj;
  platform::ObjectRef<platform::GameObject> incorrectObj;
  platform::ObjectRef<CheckPointProgressUIItemView> checkPointProgressUIItemView;

  // false locks the whole popup, its close button included.
  void OnBlockRaycast(bool flag) { BlockRaycast(flag); }

 protected:
  void AwakeEngineEvent() override;
};

class YesOrNoQuestionPopupPresenter
    : public halvane::HalvaneBasePopupPresenter<YesOrNoQuestionPopupView, YesOrNoQuestionPopupModel> {
  using Base = halvane::HalvaneBasePopupPresenter<YesOrNoQuestionPopupView, YesOrNoQuestionPopupModel>;

 public:
  static constexpr corbelin::PopupInfo<YesOrNoQuestionPopupPresenter> kPopupInfo{"YesOrNoQuestionPopupView", false,
                                                                                 false, true};
  static constexpr double DelayChangeQuestion = 1.0;
  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, YesOrNoQuestionSystem, ScreenProvider,
                                  LocalizationSystem>;

  YesOrNoQuestionPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                std::shared_ptr<corbelin::ILogService> logService,
                                std::shared_ptr<YesOrNoQuestionSystem> yesOrNoQuestionSystem,
                                std::shared_ptr<ScreenProvider> screenProvider,
                                std::shared_ptr<LocalizationSystem> localizationSystem);

  using Base::BindData;
  platform::Task<> BindData(std::shared_ptr<YesOrNoQuestionPopupModel> model) override;
  void Dispose() override;

  void ResetResultObj();
  void OnCheckPointChangeValue(int index);
  void OnCheckPointCompleted();
  void OnClickClose();

  std::vector<QuestionData> questionDatas;

 protected:
  void OnViewReady() override;

 private:
  platform::Task<> ShowQuestion(int index);
  platform::Task<> OnChooseAnswer(bool isCorrect);
  platform::Task<> ShowResult(std::string questionId);
  void EndLevel();

  std::shared_ptr<YesOrNoQuestionSystem> yesOrNoQuestionSystem_;
  std::shared_ptr<ScreenProvider> screenProvider_;
  std::shared_ptr<LocalizationSystem> localizationSystem_;
  std::string questionId_;
  platform::Subscription closeClicked_;
  platform::Subscription yesClicked_;
  platform::Subscription noClicked_;
};

}  // namespace pellucor
