/*
 * Builds the texts carried by blueprint failures.
 */
#include "corbelin/blueprint/blueprint_errors.h"

#include <fmt/format.h>

namespace corbelin::blueprint {

// The base class is initialized before the members, so `table` is formatted into the message
// before it is moved from.
BlueprintFormatError::BlueprintFormatError(std::string table, std::size_t row, std::size_t line,
                                           std::size_t column, const std::string& what)
    : BlueprintError(fmt::format("Blueprint {}: malformed CSV at row {} (line {}), column {}: {}",
                                 table, row, line, column, what)),
      table_(std::move(table)),
      row_(row),
      line_(line),
      column_(column) {}

// The closing newline lets callers append an indented "Reason:" line.
std::string ConversionFailedMessage(std::string_view text, std::string_view memberType) {
  return fmt::format("The conversion cannot be performed.\n    Text: '{}'\n    MemberType: {}\n", text,
                     memberType);
}

}  // namespace corbelin::blueprint
