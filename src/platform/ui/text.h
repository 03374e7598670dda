#pragma once
// A text label: the string a renderer draws, in the graphic's colour (dark
// grey until set, as the engine's labels start). Code above reads and writes
// the text; layout reads its preferred size. Its drawn form is a model of
// glyph quads (text_mesh.h) that code may re-lay and push back.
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
#include "platform/ui/text_mesh.h"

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
  void SetText(std::string text) {
    text_ = std::move(text);
    havePropertiesChanged_ = true;
  }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) {
    fontSize_ = size;
    havePropertiesChanged_ = true;
  }

  float PreferredWidth() const override { return Measure().x; }
  float PreferredHeight() const override { return Measure().y; }

  // Replaces the measurer of every label (null: back to the estimate).
  static void SetMeasurer(Measurer measurer);

  // [SECTION] Drawn form
  // True after a change of the text or the size until the mesh is rebuilt.
  bool HavePropertiesChanged() const { return havePropertiesChanged_; }
  // Lays the glyph quads out afresh from the text (dropping vertex changes).
  void ForceMeshUpdate() {
    textInfo_ = LayOutGlyphQuads(text_, fontSize_);
    havePropertiesChanged_ = false;
  }
  // The glyph quads as last laid out; their vertices may be changed in place.
  TextInfo& GetTextInfo() { return textInfo_; }
  // The box of the glyph quads as laid out.
  Bounds TextBounds() const { return VertexBounds(textInfo_); }
  // Hands changed vertices to the renderer; counts the pushes.
  void UpdateVertexData() { ++vertexPushes_; }
  int VertexPushCount() const { return vertexPushes_; }

 private:
  glm::vec2 Measure() const;

  std::string text_;
  float fontSize_ = 14.0F;
  bool havePropertiesChanged_ = true;
  TextInfo textInfo_;
  int vertexPushes_ = 0;
};

}  // namespace platform
