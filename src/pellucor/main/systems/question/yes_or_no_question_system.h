#pragma once
// The yes-or-no back end ("YesOrNoQuestionData"): the result is one of the
// group's results drawn at random; the score does not choose it.

#include <memory>
#include <string>
#include <vector>

#include "pellucor/blueprints/yes_or_no_question_data_blueprint.h"
#include "pellucor/main/systems/question/base_question_system.h"
#include "platform/di/inject.h"
#include "platform/tasks/task.h"
#include "pellucor/scenes/localization/localization_system.h"

namespace pellucor {


class YesOrNoQuestionSystem : public BaseQuestionSystem {
 public:
  using Inject = platform::Inject<YesOrNoQuestionDataBlueprint, LocalizationSystem>;

  YesOrNoQuestionSystem(std::shared_ptr<YesOrNoQuestionDataBlueprint> yesOrNoQuestionDataBlueprint,
                        std::shared_ptr<LocalizationSystem> localizationSystem);

  std::vector<QuestionData> GetListQuestionData(const std::string& groupId) override;
  // A group without results fails with the random pick's error.
  platform::Task<std::string> RandomResult(std::string groupId);

 private:
  std::shared_ptr<YesOrNoQuestionDataBlueprint> yesOrNoQuestionDataBlueprint_;
  std::shared_ptr<LocalizationSystem> localizationSystem_;
};

}  // namespace pellucor
