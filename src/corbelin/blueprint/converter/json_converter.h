#pragma once
// JSON cells: the cell is the JSON text of the member type (nlohmann
// from_json/to_json). Type names in the text are not honoured: an object with
// a "$type" member, at any depth, is refused, so stored text can never choose
// what gets created.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "corbelin/blueprint/converter/type_converter.h"

namespace corbelin::blueprint {

// True when T can be read from and written to JSON.
template <class T>
concept JsonConvertible = std::is_default_constructible_v<T> && requires(const nlohmann::json& j, T& value) {
  nlohmann::adl_serializer<T>::from_json(j, value);
  nlohmann::adl_serializer<T>::to_json(std::declval<nlohmann::json&>(), value);
};

namespace detail {
// Parses a JSON cell; throws ConversionError (naming `memberType`) for text
// that is not JSON or that holds "$type".
nlohmann::json ParseJsonCell(std::string_view text, std::string_view memberType);
}  // namespace detail

template <JsonConvertible T>
class JsonConverter final : public TypeConverter<T> {
 public:
  T ConvertFromString(std::string_view text) const override {
    nlohmann::json json = detail::ParseJsonCell(text, QualifiedTypeName<T>());
    try {
      return json.get<T>();
    } catch (const nlohmann::json::exception&) {
      this->Fail(text);
    }
  }
  std::string ConvertToString(const T& value) const override { return nlohmann::json(value).dump(); }
};

}  // namespace corbelin::blueprint
