/*
 * Reads a group's questions and results from the blueprint and lets the shared score choose the
 * result pool.
 */
#include "pellucor/main/systems/question/personal_question_system.h"

#include "corbelin/utilities/extension/list_extension.h"

namespace pellucor {

std::vector<QuestionData> PersonalQuestionSystem::GetListQuestionData(const std::string& groupId) {
  return ListQuestions(characterQuestionDataBlueprint_->GetDataById(groupId));
}

CharacterResultData PersonalQuestionSystem::GetRandomResult(const std::string& groupId) {
  // Kept as a double so odd counts split evenly: of 5 questions half is 2.5, so score 2 draws from
  // the correct results and 3 from the others.
  const double half = static_cast<double>(GetListQuestionData(groupId).size()) * 0.5;
  const bool fromCorrect = static_cast<double>(score) < half;
  std::vector<CharacterResultData> pool;
  for (const auto& entry : characterQuestionDataBlueprint_->GetDataById(groupId).ResultDatas) {
    if (entry.second.IsCorrect == fromCorrect) pool.push_back(entry.second);
  }
  return corbelin::ListExtension::PickRandom(pool);
}

}  // namespace pellucor
