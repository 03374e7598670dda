#pragma once
// The two bases of blueprint tables and their common contract.
//
// GenericBlueprintReaderByRow<TKey, TRecord>: one record per data row, keyed
//   by the record's key column; GetDataById (and the indexer) of a missing
//   key throws "Blueprint {0} doesn't contain Id {1}".
// GenericBlueprintReaderByCol<TSheet>: a parameter sheet whose data rows name
//   a member of the sheet in cell 0 and give its value in cell 1. TSheet is
//   the sheet class itself (it derives from this base) and lists its members
//   with a static Describe(RecordSchema<TSheet>&).
//
// DeserializeFromCsv runs synchronously on the caller's thread; the loader
// runs each table on a worker thread of its own. Tables are not locked: fill
// each from one thread, read them only after the load has completed.

#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include <fmt/format.h>

#include "corbelin/blueprint/csv/csv_reader.h"
#include "corbelin/blueprint/reader/blueprint_by_row.h"
#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"

namespace corbelin::blueprint {

// One blueprint table.
class IGenericBlueprintReader {
 public:
  virtual ~IGenericBlueprintReader() = default;
  // Reads the whole CSV text of the table. Throws a BlueprintError on
  // malformed text, a missing column, a cell that does not convert or a
  // repeated key; what was read before the failure stays.
  virtual void DeserializeFromCsv(std::string_view rawCsv) = 0;
  // The qualified name of the concrete table class.
  std::string_view TableTypeName() const { return QualifiedTypeName(typeid(*this)); }
};

// [SECTION] row tables
template <class TKey, class TRecord>
class GenericBlueprintReaderByRow : public BlueprintByRow<TKey, TRecord>, public IGenericBlueprintReader {
 public:
  // Empties the table and fills it from the text, rows in file order.
  void DeserializeFromCsv(std::string_view rawCsv) override {
    this->CleanUp();
    std::string_view tableName = TableTypeName();
    this->Reader().SetTableName(tableName);
    CsvReader csv(rawCsv, std::string(ShortTypeName(tableName)));
    if (!csv.ReadHeader()) return;
    // At most one record per line: records are not moved while the table grows.
    this->Reserve(CountLines(rawCsv));
    this->BeginBulkAdd();
    try {
      while (csv.Read()) this->Add(csv.Row());
    } catch (...) {
      this->EndBulkAdd();
      throw;
    }
    this->EndBulkAdd();
  }

  // The record of `id`; throws BlueprintInvalidDataError when there is none.
  virtual const TRecord& GetDataById(const TKey& id) const {
    if (const TRecord* record = this->TryGetValue(id)) return *record;
    throw BlueprintInvalidDataError(fmt::format("Blueprint {} doesn't contain Id {}", ShortTypeName(TableTypeName()),
                                                TypeConverterCache::Shared().GetConverter<TKey>()->ConvertToString(id)));
  }
  // GetDataById, through the virtual call.
  const TRecord& operator[](const TKey& id) const { return GetDataById(id); }

  // The table as rows of cells, header first.
  virtual RawRows SerializeToRawData() const { return this->ToRawData(true); }
};

// [SECTION] parameter sheets
template <class TSheet>
class GenericBlueprintReaderByCol : public IGenericBlueprintReader {
 public:
  // Sets the sheet's members named in cell 0 of each data row from cell 1;
  // the header row is never applied and rows naming no member are skipped.
  // Members not named keep their values.
  void DeserializeFromCsv(std::string_view rawCsv) override {
    const auto& schema = RecordSchema<TSheet>::Get();
    std::string_view tableName = TableTypeName();
    CsvReader csv(rawCsv, std::string(ShortTypeName(tableName)));
    if (!csv.ReadHeader()) return;
    TypeConverterCache& cache = TypeConverterCache::Shared();
    std::unordered_map<std::string_view, std::pair<const IMember<TSheet>*, std::shared_ptr<const ITypeConverter>>>
        members;
    for (auto* member : schema.Plain()) members.emplace(member->MemberName(), std::pair{member, nullptr});
    auto& sheet = static_cast<TSheet&>(*this);
    while (csv.Read()) {
      const CsvRow& row = csv.Row();
      auto it = members.find(row.Cell(0));
      if (it == members.end()) continue;
      auto& [member, converter] = it->second;
      if (!converter) converter = member->ResolveConverter(cache);
      try {
        member->SetValue(row.Cell(1), sheet, *converter);
      } catch (const BlueprintError& error) {
        throw BlueprintReadError(fmt::format("{} - {}- {} (row {}, line {})", tableName, member->MemberName(),
                                             error.what(), row.RowNumber(), row.Line()));
      }
    }
  }
};

}  // namespace corbelin::blueprint
