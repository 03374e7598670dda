#pragma once
// The drawn form of a text label as a simple model of glyph quads, enough
// for code that re-lays characters (text on a curve): per character its
// quad's four vertices, its baseline and line; per line its extents.
//
// Layout: every character is a quad 0.5 * fontSize wide; a line reaches
// 0.8 * fontSize above its baseline and 0.2 * fontSize below it; lines are
// 1.2 * fontSize apart, the first one's baseline at y = 0, each line starting
// at x = 0. A quad's vertices run bottom left, top left, top right, bottom
// right. Spaces and line breaks take their place but are not visible.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/bounds.h"

namespace platform {

struct TextCharacterInfo {
  char32_t character = 0;
  bool isVisible = false;
  int vertexIndex = 0;             // first of its four vertices in its mesh
  int materialReferenceIndex = 0;  // which mesh holds them (one font: 0)
  float baseLine = 0.0F;
  int lineNumber = 0;
};

struct TextLineInfo {
  int firstCharacterIndex = 0;
  int characterCount = 0;
  // Relative to nothing: the line's box in the text's space.
  glm::vec3 lineExtentsMin{0.0F};
  glm::vec3 lineExtentsMax{0.0F};
};

struct TextMeshInfo {
  std::vector<glm::vec3> vertices;
};

struct TextInfo {
  int characterCount = 0;
  int lineCount = 0;
  std::vector<TextCharacterInfo> characterInfo;
  std::vector<TextLineInfo> lineInfo;
  std::vector<TextMeshInfo> meshInfo;  // one per material
};

// The glyph quads of `text` (UTF-8; an invalid byte counts as one
// character) at `fontSize`.
TextInfo LayOutGlyphQuads(const std::string& text, float fontSize);
// The box of every vertex of every mesh; empty at the origin without any.
Bounds VertexBounds(const TextInfo& info);

}  // namespace platform
