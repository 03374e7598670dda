/*
 * Runs a question popup from its first question to its result. BindData loads the group's
 * questions and hands their count to the progress item, whose two callbacks drive the rest: a
 * change of value shows the question at that index, and completion closes the popup. An answer's
 * tap goes to OnChooseAnswer, which scores it and moves the progress on by one, closing the loop.
 * Subclasses supply the questions, the score counter and the result, which they run through
 * RunResult.
 */
#include "pellucor/main/ui/popups/questions/base_question_popup_presenter.h"

#include <string>
#include <utility>

#include "corbelin/audio/audio_service.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/ftc/states/ftc_end_state.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/di/di_container.h"
#include "platform/tasks/when_all.h"

namespace pellucor {

namespace {

void PlayQuestionSound(std::string_view name) {
  if (corbelin::AudioService* audio = corbelin::AudioService::Instance()) {
    audio->PlaySound(std::string(name), false, 1.0F, 1.0F);
  }
}

}  // namespace

BaseQuestionPopupPresenter::BaseQuestionPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                                       std::shared_ptr<corbelin::ILogService> logService,
                                                       platform::DiContainer& container,
                                                       std::shared_ptr<ScreenProvider> screenProvider)
    : Base(std::move(signalBus), std::move(logService)),
      container_(container.weak_from_this()),
      screenProvider_(std::move(screenProvider)) {}

void BaseQuestionPopupPresenter::OnViewReady() {
  Base::OnViewReady();
  QuestionPopupView* view = View();
  if (!view) return;
  if (platform::Button* close = view->closeButton.Get()) {
    closeClicked_ = close->OnClick().Subscribe([this] { OnClickClose(); });
  }
}

platform::Task<> BaseQuestionPopupPresenter::BindData(std::shared_ptr<QuestionPopupModel> model) {
  // Keeps the presenter alive while the coroutine is suspended, even if the popup is let go
  // meanwhile.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  groupId_ = model->groupId;
  QuestionDatas = GetListQuestion(groupId_);
  QuestionPopupView* view = View();
  TextProgressUIItemView* progress = view ? view->textProgressUIItemView.Get() : nullptr;
  if (!progress) co_return;
  // The callbacks and the score counter are set up before Init, so a value change raised by Init
  // already finds them. The first question, too, is shown only through OnChangeValue.
  progress->ChangeCheckPointValueEvent = [this](int index) { OnChangeValue(index); };
  progress->CompletedEvent = [this] { OnCompleted(); };
  StartCountScore();
  co_await progress->Init(static_cast<int>(QuestionDatas.size()), 0);
}

void BaseQuestionPopupPresenter::OnChangeValue(int index) { ShowQuestion(index).Forget(); }

platform::Task<> BaseQuestionPopupPresenter::ShowQuestion(int index) {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  // A copy, so the question outlives a change of QuestionDatas during the waits below. at() throws
  // for an index outside the list: with 3 questions, 0 to 2 are valid.
  const QuestionData question = QuestionDatas.at(static_cast<std::size_t>(index));
  const std::shared_ptr<platform::DiContainer> container = container_.lock();
  if (!container) co_return;
  const std::shared_ptr<LocalizationSystem> localization = container->Resolve<LocalizationSystem>();
  const std::string title = co_await localization->ConvertToLocaleLanguage(question.Title);
  // Looked up only after the translation, because the view may have gone in the meantime.
  QuestionPopupView* view = View();
  if (!view) co_return;
  if (platform::Text* text = view->title.Get()) text->SetText(title);
  std::vector<QuestionItemModel> answers;
  for (const auto& [content, isCorrect] : question.Answers) {
    const bool right = isCorrect;
    answers.push_back(QuestionItemModel{content, [this, right] { OnChooseAnswer(right).Forget(); }, right});
  }
  if (QuestionListAdapter* list = view->questionListAdapter.Get()) {
    co_await list->InitItemAdapter(std::move(answers), *container);
  }
}

platform::Task<> BaseQuestionPopupPresenter::OnChooseAnswer(bool isCorrect) {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  PlayQuestionSound(isCorrect ? SoundId::CorrectAnswer : SoundId::IncorrectAnswer);
  // Scored before the progress moves, since the result opened on completion depends on the score.
  if (isCorrect) CountScore();
  if (IsShowAllAnswerState()) {
    QuestionPopupView* view = View();
    // False stops touches, so no second answer can be chosen during the reveal; the view is looked
    // up anew before touches return.
    if (view) view->SetBlockRaycast(false);
    std::vector<platform::Task<>> reveals;
    if (QuestionListAdapter* list = view ? view->questionListAdapter.Get() : nullptr) {
      for (const std::shared_ptr<QuestionItemPresenter>& item : list->GetListPresenter()) {
        reveals.push_back(item->ShowAnswer());
      }
    }
    co_await platform::WhenAll(std::move(reveals));
    if (QuestionPopupView* shown = View()) shown->SetBlockRaycast(true);
  }
  QuestionPopupView* view = View();
  if (TextProgressUIItemView* progress = view ? view->textProgressUIItemView.Get() : nullptr) {
    // Wrong answers count here too: with 3 questions, the third tap brings the progress from 2 to
    // 3.
    progress->AddCurrentProgress(1);
  }
}

void BaseQuestionPopupPresenter::CompleteBase() {
  PlayQuestionSound(SoundId::ShowResult);
  CloseView();
}

void BaseQuestionPopupPresenter::OnCompleted() { CompleteBase(); }

void BaseQuestionPopupPresenter::EndLevel() { SignalBus().Fire(ChangeFtcStateSignal{typeid(FtcEndState)}); }

void BaseQuestionPopupPresenter::OnClickClose() {
  CloseView();
  EndLevel();
}

// Nobody awaits this task, so a failure has to be handled inside EndLevelOnFailure, or the level
// would stay open.
void BaseQuestionPopupPresenter::RunResult(platform::Task<> result) { EndLevelOnFailure(std::move(result)).Forget(); }

platform::Task<> BaseQuestionPopupPresenter::EndLevelOnFailure(platform::Task<> result) {
  // Completion has already closed the popup, and EndLevel still needs this presenter's signal bus.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  std::string reason;
  bool failed = false;
  try {
    co_await result;
  } catch (const std::exception& error) {
    failed = true;
    reason = error.what();
  }
  if (!failed) co_return;
  if (const std::shared_ptr<corbelin::ILogService>& log = Logger()) {
    log->Error("The question result could not be shown: " + reason);
  }
  EndLevel();
}

void BaseQuestionPopupPresenter::Dispose() {
  Base::Dispose();
  if (QuestionPopupView* view = View()) {
    // The progress item was given callbacks that capture a raw `this`, so it is disposed along
    // with the presenter.
    if (TextProgressUIItemView* progress = view->textProgressUIItemView.Get()) progress->Dispose();
  }
}

}  // namespace pellucor
