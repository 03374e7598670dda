#include "corbelin/blueprint/converter/json_converter.h"

#include <vector>

#include <fmt/format.h>

namespace corbelin::blueprint::detail {

nlohmann::json ParseJsonCell(std::string_view text, std::string_view memberType) {
  nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) throw ConversionError(ConversionFailedMessage(text, memberType));
  // Walk without recursion: a deep document must not exhaust the stack.
  std::vector<const nlohmann::json*> pending{&json};
  while (!pending.empty()) {
    const nlohmann::json* node = pending.back();
    pending.pop_back();
    if (node->is_object()) {
      if (node->contains("$type"))
        throw ConversionError(fmt::format("{}    Reason: \"$type\" is not accepted in a blueprint cell\n",
                                          ConversionFailedMessage(text, memberType)));
      for (const auto& item : node->items()) pending.push_back(&item.value());
    } else if (node->is_array()) {
      for (const auto& item : *node) pending.push_back(&item);
    }
  }
  return json;
}

}  // namespace corbelin::blueprint::detail
