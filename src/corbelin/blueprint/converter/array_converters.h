#pragma once
// Converters of arrays (an array may be absent: std::optional<std::vector<E>>)
// and of read-only collections.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "corbelin/blueprint/converter/composite_converters.h"
#include "corbelin/blueprint/converter/json_converter.h"
#include "corbelin/utilities/extension/read_only_collection.h"

namespace corbelin::blueprint {

// An array: an empty
// cell is none, else every piece is one item; written as JSON (none as the
// empty cell).
template <class E>
class ArrayGenericConverter final : public TypeConverter<std::optional<std::vector<E>>> {
 public:
  ArrayGenericConverter(ConverterPtr<E> element, char delimiter) : element_(std::move(element)), delimiter_(delimiter) {}
  std::optional<std::vector<E>> ConvertFromString(std::string_view text) const override {
    if (text.empty()) return std::nullopt;
    std::vector<E> items;
    SplitCell(text, delimiter_, [&](std::string_view piece) { items.push_back(element_.FromString(piece)); });
    return items;
  }
  std::string ConvertToString(const std::optional<std::vector<E>>& value) const override {
    if (!value) return {};
    if constexpr (JsonConvertible<std::vector<E>>) {
      return nlohmann::json(*value).dump();
    } else {
      // Items without a JSON form: as the list writes them.
      std::string out;
      for (std::size_t i = 0; i < value->size(); ++i) {
        if (i) out += delimiter_;
        out += element_->ConvertToString((*value)[i]);
      }
      return out;
    }
  }

 private:
  ElementConverter<E> element_;
  char delimiter_;
};

// A read-only collection: read as the list is; it cannot be written.
template <class E>
class ReadonlyCollectionConverter final : public TypeConverter<ReadOnlyCollection<E>> {
 public:
  explicit ReadonlyCollectionConverter(ConverterPtr<std::vector<E>> list) : list_(std::move(list)) {}
  ReadOnlyCollection<E> ConvertFromString(std::string_view text) const override {
    return ReadOnlyCollection<E>(list_->ConvertFromString(text));
  }
  std::string ConvertToString(const ReadOnlyCollection<E>&) const override {
    throw std::logic_error("The method or operation is not implemented.");
  }

 private:
  ConverterPtr<std::vector<E>> list_;
};

}  // namespace corbelin::blueprint
