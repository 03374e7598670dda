#pragma once
// The engine's rich-text colour tags, "<color=#RRGGBB>text</color>", as the
// game's texts and log lines carry them.

#include <string>

namespace frontend {

// The text with its colour tags turned into terminal colours (`ansi`) or
// dropped. A tag that is not well formed stays as it is.
std::string RenderColorTags(const std::string& text, bool ansi);

// The text without its colour tags.
inline std::string StripColorTags(const std::string& text) { return RenderColorTags(text, false); }

}  // namespace frontend
