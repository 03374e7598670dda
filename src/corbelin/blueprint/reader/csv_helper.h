#pragma once
// CsvHelper: the small cell-access operations all readers share, and the
// shared converter registry.

#include <memory>
#include <string>
#include <string_view>
#include <functional>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "corbelin/blueprint/converter/type_converter_cache.h"
#include "corbelin/blueprint/csv/csv_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace corbelin::blueprint {

// One member of a record type as the member cache lists it: its name, its
// declared type and how it is read (a column, a sub-table, a nested record).
struct MemberInfo {
  std::string MemberName;
  std::type_index MemberType = typeid(void);
  MemberKind Kind = MemberKind::Plain;
  template <class A>
  bool IsDefined() const {
    if constexpr (std::is_same_v<A, NestedBlueprintAttribute>) return Kind == MemberKind::Nested;
    else return false;
  }
};

// The member lists of record types, each built once (from the type's
// RecordSchema) and then served from here. Safe for concurrent use.
class MemberInfosCache {
 public:
  using Members = std::vector<MemberInfo>;
  // The list of `type`, built by `build` on the first request only.
  const Members& GetOrAdd(std::type_index type, const std::function<Members()>& build);
  std::size_t Count() const;

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::type_index, std::unique_ptr<const Members>> lists_;
};

class CsvHelper {
 public:
  static MemberInfosCache& MemberInfos();
  // The members of T in declaration order (fields, then properties).
  template <class T>
  static const MemberInfosCache::Members& GetAllFieldAndProperties() {
    return MemberInfos().GetOrAdd(typeid(T), [] {
      MemberInfosCache::Members members;
      for (const auto& member : RecordSchema<T>::Get().Members())
        members.push_back({member->MemberName(), member->MemberType(), member->Kind()});
      return members;
    });
  }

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
