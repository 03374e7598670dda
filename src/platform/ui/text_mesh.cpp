#include "platform/ui/text_mesh.h"

namespace platform {
namespace {

// The next code point of `text` from `at`, moving `at` past it.
char32_t NextCodePoint(const std::string& text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 && lead < 0xF0 ? 2 : lead >= 0xC0 && lead < 0xE0 ? 1 : 0;
  if (extra == 0 || at + static_cast<std::size_t>(extra) >= text.size()) {
    ++at;
    return lead;
  }
  char32_t code = lead & (0x3FU >> extra);
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) {
      ++at;
      return lead;  // not a sequence: the byte alone
    }
    code = (code << 6) | (next & 0x3FU);
  }
  at += static_cast<std::size_t>(extra) + 1;
  return code;
}

}  // namespace

TextInfo LayOutGlyphQuads(const std::string& text, float fontSize) {
  TextInfo info;
  info.meshInfo.resize(1);
  const float advance = 0.5F * fontSize;
  const float ascender = 0.8F * fontSize;
  const float descender = -0.2F * fontSize;
  const float lineHeight = 1.2F * fontSize;
  auto& vertices = info.meshInfo[0].vertices;
  int line = 0;
  float x = 0.0F;
  info.lineInfo.push_back({0, 0, {0, descender, 0}, {0, ascender, 0}});
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = NextCodePoint(text, at);
    const float base = -lineHeight * static_cast<float>(line);
    TextCharacterInfo character;
    character.character = c;
    character.isVisible = c != U' ' && c != U'\n' && c != U'\t' && c != U'\r';
    character.vertexIndex = static_cast<int>(vertices.size());
    character.baseLine = base;
    character.lineNumber = line;
    vertices.insert(vertices.end(), {{x, base + descender, 0},
                                     {x, base + ascender, 0},
                                     {x + advance, base + ascender, 0},
                                     {x + advance, base + descender, 0}});
    info.characterInfo.push_back(character);
    TextLineInfo& current = info.lineInfo.back();
    ++current.characterCount;
    if (c == U'\n') {
      ++line;
      x = 0.0F;
      const float next = -lineHeight * static_cast<float>(line);
      info.lineInfo.push_back({static_cast<int>(info.characterInfo.size()), 0, {0, next + descender, 0},
                               {0, next + ascender, 0}});
    } else {
      x += advance;
      current.lineExtentsMax.x = x;
    }
  }
  info.characterCount = static_cast<int>(info.characterInfo.size());
  info.lineCount = static_cast<int>(info.lineInfo.size());
  return info;
}

Bounds VertexBounds(const TextInfo& info) {
  bool any = false;
  Bounds bounds;
  for (const TextMeshInfo& mesh : info.meshInfo) {
    for (const glm::vec3& v : mesh.vertices) {
      if (!any) {
        bounds = {v, glm::vec3(0.0F)};
        any = true;
      }
      bounds.Encapsulate(v);
    }
  }
  return bounds;
}

}  // namespace platform
