#pragma once
// A data file loaded as an asset: its name (the key) and its text (JSON, CSV
// or plain text; readers parse it).

#include <string>
#include <utility>

#include "platform/scene/object.h"

namespace platform {

class TextAsset : public Object {
 public:
  TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
  const std::string& Name() const { return name_; }
  const std::string& Text() const { return text_; }

 private:
  std::string name_;
  std::string text_;
};

}  // namespace platform
