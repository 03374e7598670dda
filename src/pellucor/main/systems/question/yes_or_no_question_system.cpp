/*
 * Serves one question group from the blueprint: its questions as a list, and a result text drawn
 * at random from its results and then translated. Both methods look the group up again on every
 * call and keep no state between calls.
 */
#include "pellucor/main/systems/question/yes_or_no_question_system.h"

#include <utility>

#include "corbelin/utilities/extension/list_extension.h"
#include "pellucor/scenes/localization/localization_system.h"

namespace pellucor {

YesOrNoQuestionSystem::YesOrNoQuestionSystem(std::shared_ptr<YesOrNoQuestionDataBlueprint> yesOrNoQuestionDataBlueprint,
                                             std::shared_ptr<LocalizationSystem> localizationSystem)
    : yesOrNoQuestionDataBlueprint_(std::move(yesOrNoQuestionDataBlueprint)),
      localizationSystem_(std::move(localizationSystem)) {}

std::vector<QuestionData> YesOrNoQuestionSystem::GetListQuestionData(const std::string& groupId) {
  return ListQuestions(yesOrNoQuestionDataBlueprint_->GetDataById(groupId));
}

platform::Task<std::string> YesOrNoQuestionSystem::RandomResult(std::string groupId) {
  std::vector<std::string> results;
  for (const auto& entry : yesOrNoQuestionDataBlueprint_->GetDataById(groupId).ResultDatas) {
    results.push_back(entry.second.Result);
  }
  // Every entry was pushed, repeats included, so a result listed twice stands in the draw twice.
  // What is drawn is a localization key, not yet the text to show.
  const std::string key = corbelin::ListExtension::PickRandom(results);
  co_return co_await localizationSystem_->ConvertToLocaleLanguage(key);
}

}  // namespace pellucor
