#pragma once
// The cat asks a question: a question-mark bubble over its head for two
// seconds, then the popup of the level's question kind with the level's
// question group. The popup, or the result popup after it, ends the level.

#include <memory>
#include <string_view>

#include "pellucor/main/gameplay/ftc/i_ftc_state.h"
#include "platform/di/inject.h"
#include "platform/tasks/alive_flag.h"
#include "platform/tasks/task.h"
#include "pellucor/provider/screen_provider.h"
#include "pellucor/blueprints/ftc_level_data_blueprint.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "pellucor/main/systems/bubble_chat/bubble_chat_system.h"
#include "pellucor/main/gameplay/ftc/cat/ftc_cat_controller.h"

namespace pellucor {

enum class QuestionType : std::int32_t;

class FtcShowQuestionState : public IFtcState {
 public:
  using Inject = platform::Inject<ScreenProvider, FtcLevelDataBlueprint, halvane::HalvaneLevelDataController,
                                  BubbleChatSystem, FtcCatController>;

  static constexpr std::string_view BubbleImageId = "question_mark";
  static constexpr double DelayShowQuestion = 2.0;

  FtcShowQuestionState(std::shared_ptr<ScreenProvider> screenProvider,
                       std::shared_ptr<FtcLevelDataBlueprint> ftcLevelDataBlueprint,
                       std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController,
                       std::shared_ptr<BubbleChatSystem> bubbleChatSystem,
                       std::shared_ptr<FtcCatController> ftcCatController);

  void Enter() override { EnterAsync().Forget(); }
  void Exit() override {}

 private:
  platform::Task<> EnterAsync();

  std::shared_ptr<ScreenProvider> screenProvider_;
  std::shared_ptr<FtcLevelDataBlueprint> ftcLevelDataBlueprint_;
  std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController_;
  std::shared_ptr<BubbleChatSystem> bubbleChatSystem_;
  std::shared_ptr<FtcCatController> ftcCatController_;
  platform::AliveFlag alive_;
};

}  // namespace pellucor
