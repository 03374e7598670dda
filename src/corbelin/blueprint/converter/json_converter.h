#pragma once
// JSON cells: the cell is the JSON text of the member type (nlohmann
// from_json/to_json). Type names in the text are not honoured: an object with
// a "$type" member, at any depth, is refused, so stored text can never choose
// what gets created.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "corbelin/blueprint/converter/type_converter.h"
#include "platform/json/json_error.h"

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

// The parsed documents of one column's JSON cells during one table read, by
// cell text: a text seen before is not parsed again (tables repeat their
// JSON cells a lot). Bounded in entries and text length. One cache serves one
// read on one thread.
class JsonDocumentCache {
 public:
  // The document of `text`, as ParseJsonCell makes it (and fails).
  const nlohmann::json& Parse(std::string_view text, std::string_view memberType);

 private:
  static constexpr std::size_t kMaxEntries = 256;
  static constexpr std::size_t kMaxText = 4096;
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, nlohmann::json, Hash, std::equal_to<>> documents_;
  nlohmann::json uncached_;
};

template <JsonConvertible T>
class JsonConverter final : public TypeConverter<T> {
 public:
  T ConvertFromString(std::string_view text) const override {
    return FromDocument(detail::ParseJsonCell(text, QualifiedTypeName<T>()), text);
  }
  // The value of an already parsed cell `text`.
  T FromDocument(const nlohmann::json& json, std::string_view text) const {
    try {
      return json.get<T>();
    } catch (const nlohmann::json::exception&) {
      this->Fail(text);
    } catch (const platform::JsonError&) {  // a member reader's or an enumeration's refusal
      this->Fail(text);
    }
  }
  // ConvertFromString through `cache`.
  T ConvertFromString(std::string_view text, JsonDocumentCache& cache) const {
    return FromDocument(cache.Parse(text, QualifiedTypeName<T>()), text);
  }
  std::string ConvertToString(const T& value) const override { return nlohmann::json(value).dump(); }
};

// The registry's fallback for member types without a converter of their own:
// the cell is JSON of the type.
template <class T>
using DefaultTypeConverter = JsonConverter<T>;

}  // namespace corbelin::blueprint
