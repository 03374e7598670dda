/*
 * Runs one byte string through three readers of JSON cells and throws when they disagree.
 * nlohmann-json sets the standard: its parse and the search for a "$type" key decide whether the
 * cell is acceptable. The quick reader may decline a text, but what it reads must be acceptable
 * and equal to the full document. The cell parser must accept exactly the acceptable texts, and
 * its result is compared with the quick reader's when both have one.
 */
#include "json_cell_fuzz_entry.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "corbelin/blueprint/blueprint_errors.h"
#include "corbelin/blueprint/converter/json_cell_detail.h"
#include "corbelin/blueprint/converter/json_converter.h"

namespace corbelin::blueprint::fuzz {
namespace {

// Equal values of equal JSON types, down to integer signedness and the sign
// of zero (nlohmann's == holds 1 == 1.0 and 1 == 1u).
bool Same(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case nlohmann::json::value_t::object: {
      if (a.size() != b.size()) return false;
      for (const auto& [key, value] : a.items()) {
        // With equal sizes, finding each key of a in b is enough to show that the key sets match.
        const auto other = b.find(key);
        if (other == b.end() || !Same(value, *other)) return false;
      }
      return true;
    }
    case nlohmann::json::value_t::array: {
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i) {
        if (!Same(a[i], b[i])) return false;
      }
      return true;
    }
    case nlohmann::json::value_t::number_float: {
      const double x = a.get<double>();
      const double y = b.get<double>();
      return x == y && std::signbit(x) == std::signbit(y);
    }
    default:
      return a == b;
  }
}

// Walked without recursion: the full parser takes documents of any depth.
bool HoldsTypeKey(const nlohmann::json& document) {
  // The stack holds pointers into the document, which stays unchanged during the walk.
  std::vector<const nlohmann::json*> pending{&document};
  while (!pending.empty()) {
    const nlohmann::json* node = pending.back();
    pending.pop_back();
    if (node->is_object()) {
      if (node->contains("$type")) return true;
      for (const auto& item : node->items()) pending.push_back(&item.value());
    } else if (node->is_array()) {
      for (const auto& item : *node) pending.push_back(&item);
    }
  }
  return false;
}

[[noreturn]] void Disagree(std::string_view what, std::string_view text) {
  // The cell as a JSON string in ASCII, so any bytes show in the message.
  const std::string quoted =
      nlohmann::json(std::string(text)).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  throw JsonCellDisagreement(std::string(what) + " for the cell " + quoted);
}

}  // namespace

void RunJsonCell(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Without exceptions a text that fails to parse yields a discarded value, tested in the next
  // line.
  const nlohmann::json full = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  const bool fullReads = !full.is_discarded();
  // {"$type":1} parses but holds the key, so accepted is false: the quick reader must decline it
  // and the cell parser must throw.
  const bool accepted = fullReads && !HoldsTypeKey(full);

  nlohmann::json quick;
  const bool quickReads = detail::ReadSimpleJsonCell(text, quick);
  if (quickReads) {
    if (!fullReads) Disagree("the quick reader reads what nlohmann-json refuses", text);
    if (!accepted) Disagree("the quick reader reads a \"$type\" key", text);
    if (!Same(quick, full)) Disagree("the quick reader reads another document than nlohmann-json", text);
  }

  bool parsed = false;
  nlohmann::json cell;
  // A ConversionError is the one permitted way to refuse a cell; any other exception leaves this
  // function and counts as a failure in its own right.
  try {
    cell = detail::ParseJsonCell(text, "Fuzz.Cell");
    parsed = true;
  } catch (const ConversionError&) {
  }
  if (parsed != accepted) {
    Disagree(parsed ? "the cell parser accepts what it must refuse" : "the cell parser refuses valid JSON", text);
  }
  if (parsed && quickReads && !Same(cell, quick)) Disagree("the cell parser's document differs", text);
}

}  // namespace corbelin::blueprint::fuzz
