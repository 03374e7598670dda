#pragma once
// One question of a question group: its text key and its answers (answer
// key to whether it is right), in the order the table lists them, which is
// the order the popups show them in. A nested row of the three question
// tables.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "corbelin/blueprint/reader/record_schema.h"

namespace pellucor {

struct QuestionData {
  std::string Title;  // localization entry of the question
  // "key:isCorrect" items of the cell, kept in their order.
  std::vector<std::pair<std::string, bool>> Answers;

  bool HasAnswer(const std::string& key) const {
    for (const auto& answer : Answers)
      if (answer.first == key) return true;
    return false;
  }
  // Whether answer `key` is right; a key the question lacks throws.
  bool AnswerOf(const std::string& key) const {
    for (const auto& answer : Answers)
      if (answer.first == key) return answer.second;
    throw std::out_of_range("The question " + Title + " has no answer " + key);
  }

  static void Describe(corbelin::blueprint::RecordSchema<QuestionData>& s) {
    s.Field("Title", &QuestionData::Title).Field("Answers", &QuestionData::Answers);
  }
};

}  // namespace pellucor
