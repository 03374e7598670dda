#pragma once
// Maps keyed by integers or enumerations, stored as JSON objects keyed by
// the decimal text of the key ({"3": ..., "-1": ...}). nlohmann-json would
// write such maps as arrays of pairs.

#include <charconv>
#include <concepts>
#include <string>
#include <system_error>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/json/json_error.h"

namespace platform {

template <class K>
concept DecimalKey = (std::integral<K> && !std::same_as<K, bool>) || std::is_enum_v<K>;

template <class Map>
concept DecimalKeyedMap = DecimalKey<typename Map::key_type> && requires { typename Map::mapped_type; };

namespace json_detail {
template <class K>
using KeyNumber = typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>,
                                              std::type_identity<K>>::type;
}  // namespace json_detail

// The map as an object keyed by decimal keys; values through nlohmann.
template <DecimalKeyedMap Map>
nlohmann::json WriteDecimalKeyed(const Map& map) {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : map) {
    const auto number = static_cast<json_detail::KeyNumber<typename Map::key_type>>(key);
    json[std::to_string(+number)] = value;  // + keeps char-sized keys numeric
  }
  return json;
}

// Reads an object written by WriteDecimalKeyed. Throws JsonError when the
// JSON is not an object or a key is not a whole decimal number that fits.
template <DecimalKeyedMap Map>
Map ReadDecimalKeyed(const nlohmann::json& json) {
  using Key = typename Map::key_type;
  using Number = json_detail::KeyNumber<Key>;
  if (!json.is_object()) {
    throw JsonError(std::string("a map with decimal keys must be a JSON object, not ") +
                    json.type_name());
  }
  Map map;
  for (const auto& [text, value] : json.items()) {
    Number number{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || ptr != end) {
      throw JsonError("map key \"" + text + "\" is not a decimal number in range");
    }
    map.insert_or_assign(static_cast<Key>(number), value.template get<typename Map::mapped_type>());
  }
  return map;
}

}  // namespace platform
