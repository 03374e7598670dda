#pragma once
// The personal-question back end ("CharacterQuestionData"): the result is
// drawn at random from one of the group's two pools. A score below half of
// the group's questions draws from the results marked correct, a score of
// half or more from the others.

#include <memory>
#include <string>
#include <vector>

#include "pellucor/blueprints/character_question_data_blueprint.h"
#include "pellucor/main/systems/question/base_question_system.h"
#include "platform/di/inject.h"

namespace pellucor {

class PersonalQuestionSystem : public BaseQuestionSystem {
 public:
  using Inject = platform::Inject<CharacterQuestionDataBlueprint>;

  explicit PersonalQuestionSystem(std::shared_ptr<CharacterQuestionDataBlueprint> characterQuestionDataBlueprint)
      : characterQuestionDataBlueprint_(std::move(characterQuestionDataBlueprint)) {}

  std::vector<QuestionData> GetListQuestionData(const std::string& groupId) override;
  // An empty pool fails with the random pick's error.
  CharacterResultData GetRandomResult(const std::string& groupId);

 private:
  std::shared_ptr<CharacterQuestionDataBlueprint> characterQuestionDataBlueprint_;
};

}  // namespace pellucor
