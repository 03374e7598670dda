#pragma once
// UTF-8 text as code points: what typed text and character limits count in.

#include <string>
#include <string_view>
#include <vector>

namespace platform::utf8 {

// The code points of `text`; a malformed byte sequence reads as U+FFFD.
std::vector<char32_t> Decode(std::string_view text);
// Appends the UTF-8 form of `codePoint` (U+FFFD for a surrogate or a value
// past U+10FFFF).
void Append(std::string& text, char32_t codePoint);
// The number of code points.
int Length(std::string_view text);
// Removes the last code point; false when the text was empty.
bool PopBack(std::string& text);

}  // namespace platform::utf8
