#pragma once
// The quiz back end ("QuestionData"): the result is the text its group
// gives the exact score.

#include <memory>
#include <string>
#include <vector>

#include "pellucor/blueprints/question_data_blueprint.h"
#include "pellucor/main/systems/question/base_question_system.h"
#include "platform/di/inject.h"
#include "platform/tasks/task.h"
#include "pellucor/scenes/localization/localization_system.h"

namespace pellucor {


class QuestionsSystem : public BaseQuestionSystem {
 public:
  using Inject = platform::Inject<QuestionDataBlueprint, LocalizationSystem>;

  QuestionsSystem(std::shared_ptr<QuestionDataBlueprint> questionDataBlueprint,
                  std::shared_ptr<LocalizationSystem> localizationSystem);

  std::vector<QuestionData> GetListQuestionData(const std::string& groupId) override;
  // The localized result of the current score; fails with
  // std::out_of_range when the group maps no text to it.
  platform::Task<std::string> QuestionResult(std::string groupId);

 private:
  std::shared_ptr<QuestionDataBlueprint> questionDataBlueprint_;
  std::shared_ptr<LocalizationSystem> localizationSystem_;
};

}  // namespace pellucor
