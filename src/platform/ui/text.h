#pragma once
// A text label: the string a renderer would draw, in the graphic's colour.
// Code above reads and writes the text; layout reads it later.

#include <string>
#include <utility>

#include "platform/ui/graphic.h"

namespace platform {

class Text : public Cloneable<Text, Graphic> {
 public:
  Text() = default;
  explicit Text(std::string text) : text_(std::move(text)) {}

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace platform
