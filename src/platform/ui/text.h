#pragma once
// A text label: the string a renderer draws, in the graphic's colour (dark
// grey until set, as the engine's labels start). Code above reads and writes
// the text; layout reads its preferred size.
//
// The preferred size comes from the text measurer: without a font renderer,
// a line is as wide as half the font size per character and as tall as 1.2
// times the font size; a front end with real fonts installs its own.

#include <functional>
#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "platform/ui/graphic.h"
#include "platform/ui/layout/layout_element.h"

namespace platform {

class Text : public Cloneable<Text, Graphic>, public ILayoutElement {
 public:
  // The width and height the label's text takes at its font size.
  using Measurer = std::function<glm::vec2(const Text&)>;

  static constexpr Color kDefaultColor{0.196F, 0.196F, 0.196F, 1.0F};

  Text() { SetColor(kDefaultColor); }
  explicit Text(std::string text) : text_(std::move(text)) { SetColor(kDefaultColor); }
  Text(const Text&) = default;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }

  float PreferredWidth() const override { return Measure().x; }
  float PreferredHeight() const override { return Measure().y; }

  // Replaces the measurer of every label (null: back to the estimate).
  static void SetMeasurer(Measurer measurer);

 private:
  glm::vec2 Measure() const;

  std::string text_;
  float fontSize_ = 14.0F;
};

}  // namespace platform
