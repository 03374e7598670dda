#pragma once
// What the question popups need of a question kind's back end: the
// group's questions, and the player's score in the group being asked.
// Each back end is one per main scene, so every popup of its kind shares
// the score until the next StartCountScore.

#include <string>
#include <vector>

#include "pellucor/blueprints/question_data.h"

namespace pellucor {

class BaseQuestionSystem {
 public:
  virtual ~BaseQuestionSystem() = default;

  void StartCountScore() { score = 0; }
  void CountScore(int value) { score += value; }
  int Score() const { return score; }

  // A new list of the group's questions in table order; a group the table
  // lacks fails with the table's missing-id error.
  virtual std::vector<QuestionData> GetListQuestionData(const std::string& groupId) = 0;

 protected:
  BaseQuestionSystem() = default;

  int score = 0;
};

// The questions of a group record, in table order.
template <class TRecord>
std::vector<QuestionData> ListQuestions(const TRecord& record) {
  std::vector<QuestionData> questions;
  for (const auto& entry : record.QuestionDatas) questions.push_back(entry.second);
  return questions;
}

}  // namespace pellucor
