#pragma once
// How remote texts read as values, the same on every device: numbers in the
// invariant syntax ("." as decimal point, no grouping, optional sign and
// blanks around), booleans as "true" or "false" in any letter case with
// blanks around.

#include <optional>
#include <string_view>

#include "corbelin/blueprint/converter/primitive_converters.h"

namespace corbelin::remote_value_text {

std::optional<bool> ParseBool(std::string_view text);

// None when `text` is not a number of type T (or overflows it).
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  if (!blueprint::detail::ParseNumber(text, value)) return std::nullopt;
  return value;
}

}  // namespace corbelin::remote_value_text
