#pragma once
// A text label: the string a renderer would draw, in the graphic's colour.
// Code above reads and writes the text; layout reads it later. Its drawn
// form is a model of glyph quads (text_mesh.h) that code may re-lay and
// push back.

#include <string>
#include <utility>

#include "platform/ui/graphic.h"
#include "platform/ui/text_mesh.h"

namespace platform {

class Text : public Cloneable<Text, Graphic> {
 public:
  Text() = default;
  explicit Text(std::string text) : text_(std::move(text)) {}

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
  std::string text_;
  float fontSize_ = 36.0F;
  bool havePropertiesChanged_ = true;
  TextInfo textInfo_;
  int vertexPushes_ = 0;
};

}  // namespace platform
