#include "corbelin/blueprint/converter/primitive_converters.h"

#include <cstdint>

namespace corbelin::blueprint {

bool BooleanConverter::ConvertFromString(std::string_view text) const {
  std::string_view trimmed = TrimBlanks(text);
  if (EqualsIgnoringAsciiCase(trimmed, "true")) return true;
  if (EqualsIgnoringAsciiCase(trimmed, "false")) return false;
  std::int16_t number = 0;
  if (detail::ParseNumber(trimmed, number)) {
    if (number == 1) return true;
    if (number == 0) return false;
  }
  Fail(text);
}

}  // namespace corbelin::blueprint
