#pragma once
// BlueprintRecordReader<TRecord>: turns CSV rows into records of TRecord by
// column name (see RecordSchema), and writes records back as rows.
//
// A row whose key cell is empty is a continuation row: it makes no record and
// is handed to the sub-tables of the record read last, so nested lists gather
// the rows below their record. A table without the key column of a sub-table
// or nested member leaves that member empty (with one warning per table
// read); the table itself still needs its own key column. Records are filled in place: the reader
// remembers the last record it filled (until the next one, or Forget()), so
// that record must not move while continuation rows are read (moving the
// collection that owns it, buffer and all, is fine).
//
// One reader is used by one thread at a time; readers of different tables run
// on different threads at once.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "corbelin/blueprint/blueprint_errors.h"
#include "corbelin/blueprint/converter/custom_type_converter.h"
#include "corbelin/blueprint/reader/record_schema.h"
#include "platform/core/log_console.h"

namespace corbelin::blueprint {

template <class TRecord>
class BlueprintRecordReader {
 public:
  // Records read whole by their own row converter (custom_type_converter.h).
  static constexpr bool kReadsWholeRows = HasCustomTypeConverter<TRecord>;

  // `tableName` (the qualified name of the table type) is used in messages and
  // must outlive the reader.
  explicit BlueprintRecordReader(std::string_view tableName = QualifiedTypeName<TRecord>())
      : schema_(&RecordSchema<TRecord>::Get()), table_(tableName) {
    if (!schema_->NestedMembers().empty()) {
      nested_.reserve(schema_->NestedMembers().size());
      for (auto* member : schema_->NestedMembers()) nested_.push_back(member->MakeNestedReader());
    }
  }

  // Copies start with no last record; moves keep it.
  BlueprintRecordReader(const BlueprintRecordReader& other) : BlueprintRecordReader(other.table_) {}
  BlueprintRecordReader& operator=(const BlueprintRecordReader& other) {
    table_ = other.table_;
    Forget();
    return *this;
  }
  BlueprintRecordReader(BlueprintRecordReader&&) noexcept = default;
  BlueprintRecordReader& operator=(BlueprintRecordReader&&) noexcept = default;

  void SetTableName(std::string_view tableName) { table_ = tableName; }
  std::string_view TableName() const { return table_; }
  const std::string& RequireKey() const { return schema_->RequireKey(); }
  std::size_t PlainCount() const { return schema_->Plain().size(); }

  // True when `header` has the key column.
  bool HasKeyColumn(const CsvHeader& header) const { return Bind(header).keyColumn >= 0; }

  // The key cell of `row`. A table without the key column fails with
  // FieldDontExistInBlueprint.
  std::string_view KeyCell(const CsvRow& row) const {
    const Binding& binding = Bind(row.Header());
    if (binding.keyColumn < 0) ThrowMissing(RequireKey(), row);
    return row.Cell(static_cast<std::size_t>(binding.keyColumn));
  }

  // When the key cell of `row` is filled, fills `record` (a new, default
  // record) from the row and returns true; otherwise hands the row to the
  // sub-tables of the last record and returns false.
  bool GetRecord(const CsvRow& row, TRecord& record) {
    if constexpr (kReadsWholeRows) {
      Fill(row, record);
      return true;
    }
    if (KeyCell(row).empty()) {
      Continue(row);
      return false;
    }
    Fill(row, record);
    return true;
  }

  // Fills `record` from `row` without looking at the key cell; it becomes the
  // last record.
  void Fill(const CsvRow& row, TRecord& record) {
    if constexpr (kReadsWholeRows) {
      // The row converter reads the whole row; nothing else happens.
      last_ = nullptr;
      record = RowConverter().ConvertFromCsv(row);
      return;
    }
    const Binding& binding = Bind(row.Header());
    const auto& plain = schema_->Plain();
    for (std::size_t i = 0; i < plain.size(); ++i) {
      int column = binding.columns[i];
      if (column < 0) ThrowMissing(plain[i]->MemberName(), row);
      std::string_view cell = row.Cell(static_cast<std::size_t>(column));
      try {
        binding.readers[i].Read(cell, record);
      } catch (const BlueprintError& error) {
        throw BlueprintReadError(fmt::format("{} - {}- {} (row {}, line {})", table_, plain[i]->MemberName(),
                                             error.what(), row.RowNumber(), row.Line()));
      }
    }
    last_ = nullptr;
    for (auto* member : schema_->SubTables()) member->SubTable(record).CleanUp();
    last_ = &record;
    const auto& nestedMembers = schema_->NestedMembers();
    for (std::size_t i = 0; i < nested_.size(); ++i) {
      if (!nested_[i]->HasKeyColumn(row.Header())) {
        WarnMissingKey(binding.warnedNested, i, *nestedMembers[i], nested_[i]->KeyColumn(), row);
      }
      nested_[i]->Read(row, record);
    }
    // The record's own row may hold its first sub-record.
    AddToSubTables(row, record, true);
  }

  // Hands a continuation row to the sub-tables of the last record; without a
  // last record the row is dropped.
  void Continue(const CsvRow& row) {
    if (last_) AddToSubTables(row, *last_, false);
  }

  // Forgets the last record (it was removed or moved away).
  void Forget() {
    last_ = nullptr;
    for (auto& nested : nested_) nested->Forget();
  }

  // The rows of `record`: the header (plain member names, when asked), then
  // one data row; nested members add their columns, sub-tables add rows
  // below, padded with empty cells.
  RawRows ToRawData(const TRecord& record, bool containHeader) const {
    RawRows rows;
    if constexpr (kReadsWholeRows) {
      // One cell: the row converter's text of the record.
      if (containHeader) rows.push_back({RequireKey()});
      rows.push_back({RowConverter().ConvertToString(record)});
      return rows;
    }
    TypeConverterCache& cache = TypeConverterCache::Shared();
    if (containHeader) {
      auto& header = rows.emplace_back();
      for (auto* member : schema_->Plain()) header.push_back(member->MemberName());
    }
    auto& data = rows.emplace_back();
    for (auto* member : schema_->Plain()) data.push_back(member->GetValue(record, *member->ResolveConverter(cache)));
    std::size_t columnCount = schema_->Plain().size();
    auto append = [&](const RawRows& part) {
      for (std::size_t i = 0; i < part.size(); ++i) {
        if (i >= rows.size()) rows.emplace_back(columnCount, std::string());
        rows[i].insert(rows[i].end(), part[i].begin(), part[i].end());
      }
    };
    for (const auto& nested : nested_) {
      columnCount += nested->PlainCount();
      append(nested->ToRawData(record, containHeader));
    }
    for (auto* member : schema_->SubTables()) append(member->SubTable(record).ToRawData(containHeader));
    return rows;
  }

 private:
  const ICustomTypeConverter<TRecord>& RowConverter() const {
    const ICustomTypeConverter<TRecord>* converter =
        TRecord::CustomTypeConverter().template TypeConverter<TRecord>();
    if (!converter) {
      throw std::logic_error("The row converter of " + std::string(QualifiedTypeName<TRecord>()) +
                             " does not read records of that type");
    }
    return *converter;
  }

  // What one header means for TRecord: the column of each plain member and
  // its converter, worked out once per table read.
  struct Binding {
    int keyColumn = -1;
    std::vector<int> columns;
    std::vector<std::shared_ptr<const ITypeConverter>> converters;
    std::vector<CellReader<TRecord>> readers;
    // Which sub-table and nested members were reported for a missing key
    // column in this table read.
    mutable std::vector<bool> warnedSubTables;
    mutable std::vector<bool> warnedNested;
  };

  // Offers `row` to the record's sub-tables that the table has a key column
  // for; the others stay empty.
  void AddToSubTables(const CsvRow& row, TRecord& record, bool warn) {
    const auto& subTables = schema_->SubTables();
    if (subTables.empty()) return;
    const Binding& binding = Bind(row.Header());
    for (std::size_t i = 0; i < subTables.size(); ++i) {
      IBlueprintCollection& subTable = subTables[i]->SubTable(record);
      if (subTable.HasKeyColumn(row.Header())) {
        subTable.Add(row);
      } else if (warn) {
        WarnMissingKey(binding.warnedSubTables, i, *subTables[i], subTable.KeyColumn(), row);
      }
    }
  }

  void WarnMissingKey(std::vector<bool>& warned, std::size_t index, const IMember<TRecord>& member,
                      const std::string& key, const CsvRow& row) const {
    if (warned.size() <= index) warned.resize(index + 1, false);
    if (warned[index]) return;
    warned[index] = true;
    platform::LogConsole::Instance().Warning(
        fmt::format("{} - {}- The key column '{}' does not exist in the header of {}; {} stays empty", table_,
                    member.MemberName(), key, row.TableName(), member.MemberName()));
  }

  const Binding& Bind(const CsvHeader& header) const {
    return header.template Cached<Binding>(schema_, [&] {
      auto binding = std::make_unique<Binding>();
      TypeConverterCache& cache = TypeConverterCache::Shared();
      binding->keyColumn = header.IndexOf(RequireKey());
      for (auto* member : schema_->Plain()) {
        binding->columns.push_back(header.IndexOf(member->MemberName()));
        binding->converters.push_back(member->ResolveConverter(cache));
        binding->readers.push_back(member->MakeCellReader(*binding->converters.back()));
      }
      return binding.release();
    });
  }

  [[noreturn]] void ThrowMissing(const std::string& member, const CsvRow& row) const {
    throw FieldDontExistInBlueprint(fmt::format("{} - {}- Field with name '{}' does not exist in the header of {}",
                                                table_, member, member, row.TableName()));
  }

  const RecordSchema<TRecord>* schema_;
  std::string_view table_;
  TRecord* last_ = nullptr;
  std::vector<std::unique_ptr<INestedReader<TRecord>>> nested_;
};

// [SECTION] nested members
namespace detail {
template <class TParent, class M>
class NestedReader final : public INestedReader<TParent> {
  static constexpr bool kOptional = IsStdOptional<M>::value;
  using R = std::conditional_t<kOptional, typename OptionalValue<M>::type, M>;

 public:
  explicit NestedReader(M TParent::*member) : member_(member), reader_(QualifiedTypeName<R>()) {}
  void Read(const CsvRow& row, TParent& parent) override {
    M& slot = parent.*member_;
    if (!reader_.HasKeyColumn(row.Header())) {
      slot = M{};
      return;
    }
    if (reader_.KeyCell(row).empty()) {
      // An empty nested key leaves the member empty.
      reader_.Continue(row);
      slot = M{};
      return;
    }
    if constexpr (kOptional) reader_.Fill(row, slot.emplace());
    else reader_.Fill(row, slot = R{});
  }
  void Forget() override { reader_.Forget(); }
  std::size_t PlainCount() const override { return reader_.PlainCount(); }
  const std::string& KeyColumn() const override { return reader_.RequireKey(); }
  bool HasKeyColumn(const CsvHeader& header) const override { return reader_.HasKeyColumn(header); }
  RawRows ToRawData(const TParent& parent, bool containHeader) const override {
    const M& slot = parent.*member_;
    if constexpr (kOptional) {
      if (!slot) {
        const auto& plain = RecordSchema<R>::Get().Plain();
        RawRows rows;
        if (containHeader) {
          auto& header = rows.emplace_back();
          for (auto* member : plain) header.push_back(member->MemberName());
        }
        rows.emplace_back(plain.size(), std::string());
        return rows;
      }
      return reader_.ToRawData(*slot, containHeader);
    } else {
      return reader_.ToRawData(slot, containHeader);
    }
  }

 private:
  M TParent::*member_;
  BlueprintRecordReader<R> reader_;
};

template <class TRecord, class M>
std::unique_ptr<INestedReader<TRecord>> NestedMember<TRecord, M>::MakeNestedReader() const {
  return std::make_unique<NestedReader<TRecord, M>>(member_);
}
}  // namespace detail

}  // namespace corbelin::blueprint
