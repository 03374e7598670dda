#pragma once
// A text label placed in the world (not on a canvas): the string a renderer
// would draw at the object's position.

#include <string>
#include <utility>

#include "platform/scene/game_object.h"

namespace platform {

class WorldText : public Cloneable<WorldText> {
 public:
  WorldText() = default;
  explicit WorldText(std::string text) : text_(std::move(text)) {}

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace platform
