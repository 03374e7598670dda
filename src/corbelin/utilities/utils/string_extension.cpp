/*
 * Trims ASCII white space and converts UTF-8 text to snake case. ToSnakeCase takes one character
 * at a time off the front: DecodeUtf8 reads it, the shared letter-case object classifies and
 * lowers it, and AppendUtf8 encodes it again only if it changed. That object is created on first
 * use and is only read afterwards.
 */
#include "corbelin/utilities/utils/string_extension.h"

#include <clocale>
#include <cstdint>
#include <optional>

#include <locale.h>
#include <wctype.h>

namespace corbelin {

std::string StringExtension::Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kSpace);
  // Empty or all-space text ends here, so the search from the back is sure to find a character.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kSpace);
  return std::string(text.substr(first, last - first + 1));
}

namespace {

struct Decoded {
  char32_t codePoint;
  std::size_t length;  // bytes used
};

// One well-formed UTF-8 character at the start of `text`, or nothing.
std::optional<Decoded> DecodeUtf8(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // The first byte is read without a length check, so `text` must not be empty; the loop in
  // ToSnakeCase guarantees that.
  const unsigned char lead = byte(0);
  if (lead < 0x80) return Decoded{lead, 1};
  std::size_t length = 0;
  char32_t cp = 0;
  if ((lead & 0xE0U) == 0xC0U) {
    length = 2;
    cp = lead & 0x1FU;
  } else if ((lead & 0xF0U) == 0xE0U) {
    length = 3;
    cp = lead & 0x0FU;
  } else if ((lead & 0xF8U) == 0xF0U) {
    length = 4;
    cp = lead & 0x07U;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0U) != 0x80U) return std::nullopt;
    // Each continuation byte adds six bits. For the bytes C3 89 the lead leaves 3, and (3 << 6) |
    // 9 = 201, which is U+00C9.
    cp = (cp << 6) | (byte(i) & 0x3FU);
  }
  // Indexed by length: the smallest code point that needs that many bytes. It refuses overlong
  // forms such as C0 80, which would decode to 0 in two bytes.
  static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return Decoded{cp, length};
}

// The inverse of DecodeUtf8; it does not check its input. U+00E9 becomes C3 A9: 0xE9 >> 6 is 3 and
// the low six bits are 0x29.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0U | (cp >> 6));
    out += static_cast<char>(0x80U | (cp & 0x3FU));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0U | (cp >> 12));
    out += static_cast<char>(0x80U | ((cp >> 6) & 0x3FU));
    out += static_cast<char>(0x80U | (cp & 0x3FU));
  } else {
    out += static_cast<char>(0xF0U | (cp >> 18));
    out += static_cast<char>(0x80U | ((cp >> 12) & 0x3FU));
    out += static_cast<char>(0x80U | ((cp >> 6) & 0x3FU));
    out += static_cast<char>(0x80U | (cp & 0x3FU));
  }
}

// Unicode letter case from the C library's tables for the C.UTF-8 locale
// (the same on every device, whatever language it is set to); only ASCII
// where that locale is missing.
class SnakeCaseLetterCase {
 public:
  // A separate locale object leaves the process-wide locale untouched. It is null when the locale
  // cannot be created, which both methods test for.
  SnakeCaseLetterCase() : locale_(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {}
  ~SnakeCaseLetterCase() {
    if (locale_) freelocale(locale_);
  }
  // The destructor frees the locale, so a copy would free it a second time.
  SnakeCaseLetterCase(const SnakeCaseLetterCase&) = delete;
  SnakeCaseLetterCase& operator=(const SnakeCaseLetterCase&) = delete;

  bool IsUpper(char32_t c) const {
    if (!locale_) return c >= U'A' && c <= U'Z';
    return iswupper_l(static_cast<wint_t>(c), locale_) != 0;
  }
  char32_t Lower(char32_t c) const {
    if (!locale_) return c >= U'A' && c <= U'Z' ? c + 0x20 : c;
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), locale_));
  }

 private:
  locale_t locale_;
};

const SnakeCaseLetterCase& SnakeCaseLetters() {
  static const SnakeCaseLetterCase letterCase;
  return letterCase;
}

}  // namespace

std::string StringExtension::ToSnakeCase(std::string_view text) {
  std::string result;
  // Room for one added underscore per four bytes; this is only a capacity guess, and the string
  // grows if it needs more.
  result.reserve(text.size() + text.size() / 4);
  std::size_t position = 0;  // in characters
  const SnakeCaseLetterCase& letterCase = SnakeCaseLetters();
  while (!text.empty()) {
    const std::optional<Decoded> decoded = DecodeUtf8(text);
    if (!decoded) {  // a malformed byte passes through as it is
      result += text.front();
      text.remove_prefix(1);
      // A malformed byte counts as a character, so an upper-case letter right after it still gets
      // its underscore.
      ++position;
      continue;
    }
    const char32_t c = decoded->codePoint;
    // Only the letter itself and its position count, not its neighbours, so a run of capitals is
    // split at every letter: "HTTP" becomes "h_t_t_p".
    if (position > 0 && letterCase.IsUpper(c)) result += '_';
    const char32_t lower = letterCase.Lower(c);
    if (lower == c) {
      result.append(text.substr(0, decoded->length));
    } else {
      AppendUtf8(result, lower);
    }
    text.remove_prefix(decoded->length);
    ++position;
  }
  return result;
}

}  // namespace corbelin
