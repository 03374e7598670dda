/*
 * Turns a remote text into a bool, with an empty result for anything but the two words, so "0" is
 * not false.
 */
#include "corbelin_services/remote_config/remote_value_text.h"

namespace corbelin::remote_value_text {
std::optional<bool> ParseBool(std::string_view text) {
  const std::string_view trimmed = blueprint::TrimBlanks(text);
  if (blueprint::EqualsIgnoringAsciiCase(trimmed, "true")) return true;
  if (blueprint::EqualsIgnoringAsciiCase(trimmed, "false")) return false;
  return std::nullopt;
}

}  // namespace corbelin::remote_value_text
