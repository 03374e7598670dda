#pragma once
// BlueprintByRow: the collection of records that a row table is built on,
// also used as a record member (a sub-table) gathering the continuation rows
// below its record.
//
//   BlueprintByRow<TRecord>        the list form: records in row order.
//   BlueprintByRow<TKey, TRecord>  the keyed form: unique keys, read from the
//                                  record's key column, enumerated in
//                                  insertion order.
//
// Records live in the collection and never move while it lives (references
// stay valid as rows are added).

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "corbelin/blueprint/reader/blueprint_record_reader.h"

namespace corbelin::blueprint {

template <class... Ts>
class BlueprintByRow;

// [SECTION] list form
template <class TRecord>
class BlueprintByRow<TRecord> : public IBlueprintCollection {
 public:
  BlueprintByRow() : reader_(QualifiedTypeName<BlueprintByRow>()) {}
  BlueprintByRow(const BlueprintByRow& other) : records_(other.records_), reader_(other.reader_) {}
  BlueprintByRow& operator=(const BlueprintByRow& other) {
    records_ = other.records_;
    reader_.Forget();
    return *this;
  }
  BlueprintByRow(BlueprintByRow&&) noexcept = default;
  BlueprintByRow& operator=(BlueprintByRow&&) noexcept = default;

  void Add(const CsvRow& row) override {
    if (reader_.KeyCell(row).empty()) {
      reader_.Continue(row);
      return;
    }
    TRecord& record = records_.emplace_back();
    try {
      reader_.Fill(row, record);
    } catch (...) {
      reader_.Forget();
      records_.pop_back();
      throw;
    }
  }

  RawRows ToRawData(bool containHeader) const override {
    RawRows rows;
    for (std::size_t i = 0; i < records_.size(); ++i) {
      RawRows part = reader_.ToRawData(records_[i], containHeader && i == 0);
      for (auto& r : part) rows.push_back(std::move(r));
    }
    return rows;
  }

  void CleanUp() override {
    reader_.Forget();
    records_.clear();
  }

  std::size_t Count() const { return records_.size(); }
  bool Empty() const { return records_.empty(); }
  const TRecord& operator[](std::size_t index) const { return records_.at(index); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

 protected:
  BlueprintRecordReader<TRecord>& Reader() { return reader_; }

 private:
  std::deque<TRecord> records_;
  BlueprintRecordReader<TRecord> reader_;
};

// [SECTION] keyed form
template <class TKey, class TRecord>
class BlueprintByRow<TKey, TRecord> : public IBlueprintCollection {
 public:
  using Entry = std::pair<const TKey, TRecord>;

  BlueprintByRow() : reader_(QualifiedTypeName<BlueprintByRow>()) {}
  BlueprintByRow(const BlueprintByRow& other)
      : entries_(other.entries_), index_(other.index_), reader_(other.reader_) {}
  BlueprintByRow& operator=(const BlueprintByRow& other) {
    if (this != &other) {
      reader_.Forget();
      entries_.clear();
      for (const auto& entry : other.entries_) entries_.emplace_back(entry);
      index_ = other.index_;
    }
    return *this;
  }
  BlueprintByRow(BlueprintByRow&&) noexcept = default;
  BlueprintByRow& operator=(BlueprintByRow&&) noexcept = default;

  // A record under a new key; a repeated key fails with BlueprintReadError
  // and leaves the records read so far.
  void Add(const CsvRow& row) override {
    std::string_view keyCell = reader_.KeyCell(row);
    if (keyCell.empty()) {
      reader_.Continue(row);
      return;
    }
    TKey key = ReadKey(row, keyCell);
    if (index_.contains(key))
      throw BlueprintReadError(fmt::format("{} - {}- An item with the same key has already been added. Key: {} "
                                           "(row {}, line {})",
                                           reader_.TableName(), reader_.RequireKey(), keyCell, row.RowNumber(),
                                           row.Line()));
    Entry& entry = entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple());
    try {
      reader_.Fill(row, entry.second);
    } catch (...) {
      reader_.Forget();
      entries_.pop_back();
      throw;
    }
    index_.emplace(std::move(key), entries_.size() - 1);
  }

  RawRows ToRawData(bool containHeader) const override {
    RawRows rows;
    bool first = true;
    for (const auto& entry : entries_) {
      RawRows part = reader_.ToRawData(entry.second, containHeader && first);
      first = false;
      for (auto& r : part) rows.push_back(std::move(r));
    }
    return rows;
  }

  void CleanUp() override {
    reader_.Forget();
    index_.clear();
    entries_.clear();
  }

  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  bool ContainsKey(const TKey& key) const { return index_.contains(key); }
  // The record of `key`, or null.
  const TRecord* TryGetValue(const TKey& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  // The record of `key`; throws std::out_of_range when there is none.
  const TRecord& At(const TKey& key) const {
    if (const TRecord* record = TryGetValue(key)) return *record;
    throw std::out_of_range("The given key was not present in the dictionary.");
  }
  // (key, record) pairs in insertion order.
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 protected:
  BlueprintRecordReader<TRecord>& Reader() { return reader_; }

 private:
  TKey ReadKey(const CsvRow& row, std::string_view keyCell) {
    if (!keyConverter_) keyConverter_ = TypeConverterCache::Shared().GetConverter<TKey>();
    try {
      return keyConverter_->ConvertFromString(keyCell);
    } catch (const BlueprintError& error) {
      throw BlueprintReadError(fmt::format("{} - {}- {} (row {}, line {})", reader_.TableName(), reader_.RequireKey(),
                                           error.what(), row.RowNumber(), row.Line()));
    }
  }

  std::deque<Entry> entries_;
  std::unordered_map<TKey, std::size_t> index_;
  BlueprintRecordReader<TRecord> reader_;
  ConverterPtr<TKey> keyConverter_;
};

}  // namespace corbelin::blueprint
