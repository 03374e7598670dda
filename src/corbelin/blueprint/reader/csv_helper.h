#pragma once
// CsvHelper: the small cell-access operations all readers share, and the
// shared converter registry.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include <fmt/format.h>

#include "corbelin/blueprint/converter/type_converter_cache.h"
#include "corbelin/blueprint/csv/csv_reader.h"

namespace corbelin::blueprint {

class CsvHelper {
 public:
  // The one converter registry of every table reader.
  static TypeConverterCache& TypeConverters() { return TypeConverterCache::Shared(); }
  static void RegisterTypeConverter(std::type_index type, std::shared_ptr<const ITypeConverter> converter) {
    TypeConverters().AddConverter(type, std::move(converter));
  }
  template <class T>
  static ConverterPtr<T> GetTypeConverter() {
    return TypeConverters().GetConverter<T>();
  }

  // The cell of the named column. A missing column writes the error log line
  // "GetField - {name}:{reason}" and gives the empty string.
  static std::string_view GetField(const CsvRow& row, std::string_view name);

  // The cell at `index` converted to T.
  template <class T>
  static T GetField(const CsvRow& row, std::size_t index) {
    return GetTypeConverter<T>()->ConvertFromString(row.Cell(index));
  }
  // The cell of the named column converted to T; a missing column throws
  // FieldDontExistInBlueprint.
  template <class T>
  static T GetField(const CsvRow& row, std::string_view name) {
    int index = row.Header().IndexOf(name);
    if (index < 0)
      throw FieldDontExistInBlueprint(
          fmt::format("{} - {}- Field with name '{}' does not exist", row.TableName(), name, name));
    return GetField<T>(row, static_cast<std::size_t>(index));
  }
};

}  // namespace corbelin::blueprint
