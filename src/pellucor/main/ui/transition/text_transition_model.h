#pragma once
// What the text curtain shows: a title and a content line, as given (no
// localization lookup).

#include <string>
#include <utility>

namespace pellucor {

struct TextTransitionModel {
  TextTransitionModel() = default;
  TextTransitionModel(std::string titleText, std::string contentText)
      : title(std::move(titleText)), content(std::move(contentText)) {}

  std::string title;
  std::string content;
};

}  // namespace pellucor
