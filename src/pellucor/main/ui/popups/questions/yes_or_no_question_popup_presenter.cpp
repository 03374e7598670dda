/*
 * Runs a series of yes-or-no questions, driven by the checkpoint progress item. BindData loads the
 * questions and starts the progress, whose change event shows a question; an answer is marked,
 * held for a moment and then advances the progress by one. The completion event closes the popup
 * and opens the result. The handlers therefore have to be attached before the progress is
 * initialized, and the view is looked up again after each wait because it may have closed.
 */
#include "pellucor/main/ui/popups/questions/yes_or_no_question_popup_presenter.h"

#include <utility>

#include "corbelin/audio/audio_service.h"
#include "corbelin/screenflow/mvp/view_references.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/ftc/states/ftc_end_state.h"
#include "pellucor/main/systems/question/yes_or_no_question_system.h"
#include "pellucor/main/ui/popups/questions/question_result_blur_popup_presenter.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

namespace {

// These are the keys looked up with AnswerOf, so they have to match the answer keys in the
// question data exactly.
constexpr const char* kYes = "Yes";
constexpr const char* kNo = "No";

void PlayYesOrNoSound(std::string_view name) {
  // Without an audio service the sound is skipped and the question flow goes on.
  if (corbelin::AudioService* audio = corbelin::AudioService::Instance()) {
    audio->PlaySound(std::string(name), false, 1.0F, 1.0F);
  }
}

}  // namespace

void YesOrNoQuestionPopupView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  title = corbelin::ReaimAtCopy(title, self);
  yesButton = corbelin::ReaimAtCopy(yesButton, self);
  noButton = corbelin::ReaimAtCopy(noButton, self);
  closeButton = corbelin::ReaimAtCopy(closeButton, self);
  correctObj = corbelin::ReaimObjectAtCopy(correctObj, self);
  incorrectObj = corbelin::ReaimObjectAtCopy(incorrectObj, self);
  checkPointProgressUIItemView = corbelin::ReaimAtCopy(checkPointProgressUIItemView, self);
}

YesOrNoQuestionPopupPresenter::YesOrNoQuestionPopupPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<corbelin::ILogService> logService,
    std::shared_ptr<YesOrNoQuestionSystem> yesOrNoQuestionSystem, std::shared_ptr<ScreenProvider> screenProvider,
    std::shared_ptr<LocalizationSystem> localizationSystem)
    : Base(std::move(signalBus), std::move(logService)),
      yesOrNoQuestionSystem_(std::move(yesOrNoQuestionSystem)),
      screenProvider_(std::move(screenProvider)),
      localizationSystem_(std::move(localizationSystem)) {}

void YesOrNoQuestionPopupPresenter::OnViewReady() {
  Base::OnViewReady();
  // Starts from a known state whatever the template shows: both marks hidden and touch allowed.
  ResetResultObj();
  YesOrNoQuestionPopupView* view = View();
  if (!view) return;
  if (platform::Button* close = view->closeButton.Get()) {
    closeClicked_ = close->OnClick().Subscribe([this] { OnClickClose(); });
  }
}

// Undoes everything OnChooseAnswer does to the view. It is used when the view is ready, after each
// answer and on disposal, and does nothing once the view is gone.
void YesOrNoQuestionPopupPresenter::ResetResultObj() {
  YesOrNoQuestionPopupView* view = View();
  if (!view) return;
  view->OnBlockRaycast(true);
  if (platform::GameObject* correct = view->correctObj.Get()) correct->SetActive(false);
  if (platform::GameObject* incorrect = view->incorrectObj.Get()) incorrect->SetActive(false);
}

platform::Task<> YesOrNoQuestionPopupPresenter::BindData(std::shared_ptr<YesOrNoQuestionPopupModel> model) {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  // Kept as a member because the result is asked for only at the end, when the model is no longer
  // at hand.
  questionId_ = model->QuestionId;
  questionDatas = yesOrNoQuestionSystem_->GetListQuestionData(questionId_);
  YesOrNoQuestionPopupView* view = View();
  CheckPointProgressUIItemView* progress = view ? view->checkPointProgressUIItemView.Get() : nullptr;
  // Questions appear only through the progress item's events, so without that item there is
  // nothing to start.
  if (!progress) co_return;
  // Both handlers are set before Init so that an event raised during it is not lost.
  progress->ChangeCheckPointValueEvent = [this](int index) { OnCheckPointChangeValue(index); };
  progress->CompletedEvent = [this] { OnCheckPointCompleted(); };
  yesOrNoQuestionSystem_->StartCountScore();
  // Starts at 0 of the number of questions; checkpoint indexes are used directly as indexes into
  // questionDatas.
  co_await progress->Init(static_cast<int>(questionDatas.size()), 0);
}

void YesOrNoQuestionPopupPresenter::OnCheckPointChangeValue(int index) { ShowQuestion(index).Forget(); }

platform::Task<> YesOrNoQuestionPopupPresenter::ShowQuestion(int index) {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  // at() throws for an index outside the list: with three questions, 0 to 2 are valid. The
  // question is copied into shared ownership so the tap handlers can use it long after this
  // coroutine ends, whatever happens to questionDatas.
  const std::shared_ptr<const QuestionData> question =
      std::make_shared<const QuestionData>(questionDatas.at(static_cast<std::size_t>(index)));
  const std::shared_ptr<LocalizationSystem> localization = localizationSystem_;
  const std::string title = co_await localization->ConvertToLocaleLanguage(question->Title);
  YesOrNoQuestionPopupView* view = View();
  if (!view) co_return;
  if (platform::Text* text = view->title.Get()) text->SetText(title);
  // Only this question's answers: the buttons' other listeners go too.
  const auto answer = [this, question](const char* key) {
    // A question without that answer fails here, at the tap.
    OnChooseAnswer(question->AnswerOf(key)).Forget();
  };
  if (platform::Button* yes = view->yesButton.Get()) {
    // The same buttons serve every question. Without this, a tap on the second question could also
    // run the first one's handler and count or advance twice.
    yes->OnClick().RemoveAllListeners();
    yesClicked_ = yes->OnClick().Subscribe([answer] { answer(kYes); });
  }
  if (platform::Button* no = view->noButton.Get()) {
    no->OnClick().RemoveAllListeners();
    noClicked_ = no->OnClick().Subscribe([answer] { answer(kNo); });
  }
}

// The score is counted before the view is checked, so a right answer counts even if the view has
// gone.
platform::Task<> YesOrNoQuestionPopupPresenter::OnChooseAnswer(bool isCorrect) {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  PlayYesOrNoSound(isCorrect ? SoundId::CorrectAnswer : SoundId::IncorrectAnswer);
  if (isCorrect) yesOrNoQuestionSystem_->CountScore(1);
  YesOrNoQuestionPopupView* view = View();
  if (!view) co_return;
  if (platform::GameObject* mark = (isCorrect ? view->correctObj : view->incorrectObj).Get()) mark->SetActive(true);
  // Locked for the length of the delay, so a second tap cannot answer the same question again;
  // ResetResultObj unlocks it.
  view->OnBlockRaycast(false);
  co_await platform::Delay(DelayChangeQuestion);
  ResetResultObj();
  // The popup may have been closed during the delay, so the view is fetched afresh and the
  // progress moves only if it is still there.
  YesOrNoQuestionPopupView* shown = View();
  if (CheckPointProgressUIItemView* progress = shown ? shown->checkPointProgressUIItemView.Get() : nullptr) {
    // This step alone leads onward: the next question or the end comes from the progress item's
    // events, not from here.
    progress->AddCurrentProgress(1);
  }
}

void YesOrNoQuestionPopupPresenter::OnCheckPointCompleted() {
  PlayYesOrNoSound(SoundId::ShowResult);
  CloseView();
  // The id is passed by value, so the result no longer depends on the member once the popup has
  // closed.
  ShowResult(questionId_).Forget();
}

platform::Task<> YesOrNoQuestionPopupPresenter::ShowResult(std::string questionId) {
  // The popup is already closing, so this reference is what keeps the presenter, its logger and
  // its signal bus usable until the result is ready.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  const std::shared_ptr<ScreenProvider> screens = screenProvider_;
  std::string content;
  std::string reason;
  bool failed = false;
  try {
    content = co_await yesOrNoQuestionSystem_->RandomResult(questionId);
  } catch (const std::exception& error) {
    failed = true;
    // The message is copied out because what() points into the exception, which ends with the
    // handler.
    reason = error.what();
  }
  if (failed) {
    // The popup has closed: without a result the level still ends.
    if (const std::shared_ptr<corbelin::ILogService>& log = Logger()) {
      log->Error("The question result could not be shown: " + reason);
    }
    // Otherwise the player would be left with no popup and a level that never finishes, since the
    // end signal normally comes from the result popup.
    EndLevel();
    co_return;
  }
  // The empty title makes the result popup skip its title lookup; only the content is passed on.
  co_await screens->ShowPopup<QuestionResultBlurPopupPresenter>(
      std::make_shared<QuestionResultBlurPopupModel>(std::string(), content));
}

// Shared by the close button and the failed result, so both leave the level in the same way.
void YesOrNoQuestionPopupPresenter::EndLevel() { SignalBus().Fire(ChangeFtcStateSignal{typeid(FtcEndState)}); }

void YesOrNoQuestionPopupPresenter::OnClickClose() {
  CloseView();
  EndLevel();
}

void YesOrNoQuestionPopupPresenter::Dispose() {
  Base::Dispose();
  if (YesOrNoQuestionPopupView* view = View()) {
    if (CheckPointProgressUIItemView* progress = view->checkPointProgressUIItemView.Get()) progress->Dispose();
  }
  // Leaves the view with its marks hidden and touch allowed, even when disposal falls within the
  // delay after an answer.
  ResetResultObj();
}

}  // namespace pellucor
