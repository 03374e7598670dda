/*
 * Looks up a group's questions and turns the score counted in the base class into a localized
 * text.
 */
#include "pellucor/main/systems/question/questions_system.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "pellucor/scenes/localization/localization_system.h"

namespace pellucor {

QuestionsSystem::QuestionsSystem(std::shared_ptr<QuestionDataBlueprint> questionDataBlueprint,
                                 std::shared_ptr<LocalizationSystem> localizationSystem)
    : questionDataBlueprint_(std::move(questionDataBlueprint)), localizationSystem_(std::move(localizationSystem)) {}

std::vector<QuestionData> QuestionsSystem::GetListQuestionData(const std::string& groupId) {
  return ListQuestions(questionDataBlueprint_->GetDataById(groupId));
}

// The group id is taken by value because a coroutine may outlive its caller's string.
platform::Task<std::string> QuestionsSystem::QuestionResult(std::string groupId) {
  const QuestionDataRecord& group = questionDataBlueprint_->GetDataById(groupId);
  // An exact lookup: a score missing from the map is not moved to a neighbouring one.
  const auto found = group.ScoreToResult.find(score);
  if (found == group.ScoreToResult.end()) {
    throw std::out_of_range(fmt::format("The quiz '{}' has no result for the score {}", groupId, score));
  }
  // Score and key are read before the wait, so a StartCountScore() during the localization cannot
  // change this result.
  const std::string key = found->second;
  co_return co_await localizationSystem_->ConvertToLocaleLanguage(key);
}

}  // namespace pellucor
