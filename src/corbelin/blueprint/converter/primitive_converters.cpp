#include "corbelin/blueprint/converter/primitive_converters.h"

#include <cstdint>

namespace corbelin::blueprint {

namespace {
bool EqualsNoCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}
}  // namespace

bool BooleanConverter::ConvertFromString(std::string_view text) const {
  std::string_view trimmed = TrimBlanks(text);
  if (EqualsNoCase(trimmed, "true")) return true;
  if (EqualsNoCase(trimmed, "false")) return false;
  std::int16_t number = 0;
  if (detail::ParseNumber(trimmed, number)) {
    if (number == 1) return true;
    if (number == 0) return false;
  }
  Fail(text);
}

}  // namespace corbelin::blueprint
