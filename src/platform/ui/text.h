#pragma once
// A text label: the string a renderer draws, in the graphic's colour (dark
// grey until set, as the engine's labels start). Code above reads and writes
// the text; the front end lays it out inside the rect transform.

#include <string>
#include <utility>

#include "platform/ui/graphic.h"

namespace platform {

class Text : public Cloneable<Text, Graphic> {
 public:
  static constexpr Color kDefaultColor{0.196F, 0.196F, 0.196F, 1.0F};

  Text() { SetColor(kDefaultColor); }
  explicit Text(std::string text) : text_(std::move(text)) { SetColor(kDefaultColor); }
  Text(const Text&) = default;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace platform
