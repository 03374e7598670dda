#pragma once
// One question of a question group: its text key and its answers (answer
// key to whether it is right). A nested row of the three question tables.

#include <map>
#include <string>

#include "corbelin/blueprint/reader/record_schema.h"

namespace pellucor {

struct QuestionData {
  std::string Title;  // localization entry of the question
  std::map<std::string, bool> Answers;

  static void Describe(corbelin::blueprint::RecordSchema<QuestionData>& s) {
    s.Field("Title", &QuestionData::Title).Field("Answers", &QuestionData::Answers);
  }
};

}  // namespace pellucor
