#pragma once
// A new best score of a key for the current period of one type.

#include <string>
#include <utility>

#include "halvane/high_score/high_score_type.h"

namespace halvane {

struct NewHighScoreSignal {
  NewHighScoreSignal(std::string key, HighScoreType type, int oldHighScore, int newHighScore)
      : Key(std::move(key)), Type(type), OldHighScore(oldHighScore), NewHighScore(newHighScore) {}

  std::string Key;
  HighScoreType Type;
  int OldHighScore;
  int NewHighScore;
};

}  // namespace halvane
