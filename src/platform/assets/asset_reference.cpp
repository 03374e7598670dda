/*
 * Tests whether a text has the shape of a GUID, by length first and then character by character;
 * it parses no value, and upper and lower case both pass.
 */
#include "platform/assets/asset_reference.h"

#include <cctype>

namespace platform {

bool IsGuidText(std::string_view text) {
  auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  if (text.size() == 32) {
    for (char c : text) {
      if (!hex(c)) return false;
    }
    return true;
  }
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !hex(text[i])) return false;
  }
  return true;
}

}  // namespace platform
