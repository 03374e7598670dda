#pragma once
// A text label: the string a renderer would draw. Later UI work adds layout
// and style; code above reads and writes only the text.

#include <string>
#include <utility>

#include "platform/scene/game_object.h"

namespace platform {

class Text : public Cloneable<Text> {
 public:
  Text() = default;
  explicit Text(std::string text) : text_(std::move(text)) {}

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace platform
