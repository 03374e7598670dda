#pragma once
// The JSON cell parser's quick reader, apart from the header every converter
// includes: the parser and the fuzz target that checks it against
// nlohmann-json use it.

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace corbelin::blueprint::detail {

// ParseJsonCell's quick reader of the common simple cells alone: true when it
// read the whole text into `out`, which is then exactly what the full parser
// makes of it; false leaves the text to the full parser.
bool ReadSimpleJsonCell(std::string_view text, nlohmann::json& out);

}  // namespace corbelin::blueprint::detail
