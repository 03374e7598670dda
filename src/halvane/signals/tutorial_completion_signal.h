#pragma once

#include <string>
#include <utility>

namespace halvane {

// A tutorial ended; tracked by the analytics handler.
struct TutorialCompletionSignal {
  TutorialCompletionSignal(bool success, std::string tutorialId)
      : Success(success), TutorialId(std::move(tutorialId)) {}
  bool Success;
  std::string TutorialId;
};

}  // namespace halvane
