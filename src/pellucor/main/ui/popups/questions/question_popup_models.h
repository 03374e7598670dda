#pragma once
// The models the question popups are opened with: the question group.

#include <string>
#include <utility>

namespace pellucor {

// The quiz and personal-question popups.
struct QuestionPopupModel {
  explicit QuestionPopupModel(std::string group) : groupId(std::move(group)) {}
  std::string groupId;
};

// The yes-or-no popup.
struct YesOrNoQuestionPopupModel {
  explicit YesOrNoQuestionPopupModel(std::string questionId) : QuestionId(std::move(questionId)) {}
  std::string QuestionId;
};

}  // namespace pellucor
