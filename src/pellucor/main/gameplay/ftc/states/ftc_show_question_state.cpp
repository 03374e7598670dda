/*
 * Runs its entry as a forgotten task: bubble, wait, then the popup that fits the row's question
 * type. The state fires no signal of its own, so once the popup is requested the way out of the
 * level lies with the popups.
 */
#include "pellucor/main/gameplay/ftc/states/ftc_show_question_state.h"

#include <memory>
#include <string>
#include <utility>

#include "corbelin/utilities/errors.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "pellucor/blueprints/ftc_level_data_blueprint.h"
#include "pellucor/main/gameplay/ftc/cat/ftc_cat_controller.h"
#include "pellucor/main/systems/bubble_chat/bubble_chat_system.h"
#include "pellucor/main/ui/popups/questions/personal_question_popup_presenter.h"
#include "pellucor/main/ui/popups/questions/question_popup_presenter.h"
#include "pellucor/main/ui/popups/questions/yes_or_no_question_popup_presenter.h"
#include "pellucor/provider/screen_provider.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

FtcShowQuestionState::FtcShowQuestionState(std::shared_ptr<ScreenProvider> screenProvider,
                                           std::shared_ptr<FtcLevelDataBlueprint> ftcLevelDataBlueprint,
                                           std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController,
                                           std::shared_ptr<BubbleChatSystem> bubbleChatSystem,
                                           std::shared_ptr<FtcCatController> ftcCatController)
    : screenProvider_(std::move(screenProvider)),
      ftcLevelDataBlueprint_(std::move(ftcLevelDataBlueprint)),
      levelDataController_(std::move(levelDataController)),
      bubbleChatSystem_(std::move(bubbleChatSystem)),
      ftcCatController_(std::move(ftcCatController)) {}

platform::Task<> FtcShowQuestionState::EnterAsync() {
  // Taken before the wait, so that the check after it can tell whether the state has ended without
  // reading a member.
  const std::shared_ptr<const bool> alive = alive_.Token();
  const FtcLevelDataRecord& row = ftcLevelDataBlueprint_->GetDataByIdOrLast(levelDataController_->CurrentLevel());
  // Type and id are copied before the wait, so the popup does not depend on the row reference
  // staying valid, and it matches the level that was current on entry.
  const QuestionType questionType = row.QuestionType;
  const std::string questionId = row.QuestionId;
  bubbleChatSystem_->ShowBubbleChat(ftcCatController_->BubbleChatPosition(), std::string(BubbleImageId));
  co_await platform::Delay(DelayShowQuestion);
  // Must stay ahead of the member accesses below: the state may have ended during the delay, and
  // this stops the task in that case.
  platform::ThrowIfEnded(alive, "The feed-the-cat question state");
  // Clears every bubble, not just the one shown above.
  bubbleChatSystem_->HideAllBubble();
  switch (questionType) {
    case QuestionType::Question:
      // The popup's task is not awaited, so this one finishes without waiting for it. The model
      // carries only the question id.
      screenProvider_->ShowPopup<QuestionPopupPresenter>(std::make_shared<QuestionPopupModel>(questionId)).Forget();
      co_return;
    case QuestionType::YesOrNoQuestion:
      screenProvider_
          ->ShowPopup<YesOrNoQuestionPopupPresenter>(std::make_shared<YesOrNoQuestionPopupModel>(questionId))
          .Forget();
      co_return;
    // Uses the same model type as the plain question; only the presenter differs.
    case QuestionType::CharacterQuestion:
      screenProvider_->ShowPopup<PersonalQuestionPopupPresenter>(std::make_shared<QuestionPopupModel>(questionId))
          .Forget();
      co_return;
    // FtcPreProcessEndState does not send a level of this type here. If the state is entered with
    // one anyway, the bubble shows and goes, and no popup follows.
    case QuestionType::None:
      co_return;
  }
  // Each case returns, so only a value without a case gets here, and the error carries its number.
  // Leaving out a default label lets compilers warn when a new enumerator is not handled.
  throw corbelin::ArgumentOutOfRangeError("QuestionType", std::to_string(static_cast<int>(questionType)));
}

}  // namespace pellucor
